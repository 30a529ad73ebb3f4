#pragma once

#include "core/calcstate.h"
#include "core/controlid.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

// One numeric entry: the field it feeds, the limits its check on leaving accepts, where the
// focus goes after the over-a-day message, and how many characters it holds.
struct EntryLimits {
    Ctl id;
    float CalcState::*field;
    float low;
    float high;
    bool backToEntryOnError;
    int maxLength;
};

// The six numeric entries and their limits: the one table the window and the command line read.
inline constexpr std::array<EntryLimits, 6> Entries{{
    {Ctl::txtTimesDay, &CalcState::TimesDay, 0, 100, true, 3},
    {Ctl::txtRespondTime, &CalcState::RespondTime, 1, 255, true, 3},
    {Ctl::txtTXperUse, &CalcState::TXperUse, 1, 20, true, 2},
    {Ctl::txtAvgTXTime, &CalcState::AvgTXTime, 1, 255, true, 3},
    {Ctl::txtAvgRXTime, &CalcState::AvgRXTime, 1, 255, true, 3},
    {Ctl::txtCustom, &CalcState::Capacity, 100, 100000, false, 6},
}};

// The entry's row, or nullptr for a control that is no numeric entry.
constexpr const EntryLimits *FindEntry(Ctl id)
{
    for (const EntryLimits &e : Entries)
        if (e.id == id)
            return &e;
    return nullptr;
}

inline constexpr const char *LimitTitle = "Entered value is outside of limits";

// Whether the check on leaving an entry refuses value: both limits themselves are accepted.
constexpr bool OutsideLimits(float value, float low, float high)
{
    return value > high || value < low;
}

// The text of the message that refuses a value outside low to high.
std::string LimitMessage(float low, float high, std::string_view separator);

// Digits without their leading zeros ("0" stays), or nothing for a text that is not all digits
// as the entries' key filter lets them in.
std::optional<std::string> DigitsOnly(std::string_view text);

// The text an entry takes for a value given from outside the window (the command line, a link):
// a whole number that fits the entry and lies within its limits, without leading zeros. Nothing
// for any other value.
std::optional<std::string> AcceptedText(Ctl entry, std::string_view value);
