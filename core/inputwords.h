#pragma once

#include "core/controlid.h"

#include <array>
#include <span>
#include <string_view>

// The command line's words for the inputs, which a page's link uses too.

// A word for an option button.
struct Choice {
    std::string_view name;
    Ctl option;
};

inline constexpr std::array<Choice, 2> RadioChoices{{{"130", Ctl::optZMR130}, {"270", Ctl::optZMR270}}};
// "custom" names the custom battery in the output; on the command line it is given as its capacity.
inline constexpr std::array<Choice, 3> BatteryChoices{
    {{"alkaline", Ctl::optAlkaline}, {"nicd", Ctl::optNiCd}, {"custom", Ctl::optCustom}}};
inline constexpr std::array<Choice, 2> OperationChoices{
    {{"auto-off", Ctl::optTurnoff}, {"intercom", Ctl::optIntercom}}};

// An input that fills a numeric entry: its name, the entry, its key in
// the json and csv output, the name of its value in the help and its unit.
struct EntryOption {
    std::string_view name;
    Ctl entry;
    std::string_view key;
    std::string_view valueName;
    std::string_view unit;
};

// The five usage entries in the window's order, then the custom battery capacity.
inline constexpr std::array<EntryOption, 6> EntryOptions{{
    {"uses-per-day", Ctl::txtTimesDay, "uses_per_day", "N", ""},
    {"response-time", Ctl::txtRespondTime, "response_time_s", "S", " seconds"},
    {"transmissions-per-use", Ctl::txtTXperUse, "transmissions_per_use", "N", ""},
    {"transmission-length", Ctl::txtAvgTXTime, "transmission_length_s", "S", " seconds"},
    {"message-length", Ctl::txtAvgRXTime, "message_length_s", "S", " seconds"},
    {"battery", Ctl::txtCustom, "custom_capacity_mah", "MAH", " mAH"},
}};

inline constexpr const EntryOption &CustomBattery = EntryOptions.back();
// The five usage entries alone.
inline constexpr std::span<const EntryOption> UsageOptions{EntryOptions.data(), EntryOptions.size() - 1};

// The option of that name, or nullptr.
constexpr const EntryOption *FindEntryOption(std::string_view name)
{
    for (const EntryOption &o : EntryOptions)
        if (o.name == name)
            return &o;
    return nullptr;
}
