#pragma once

#include "core/calcstate.h"
#include "core/controlevents.h"
#include "core/controlid.h"

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// One numeric entry, the one row every face reads: the field it feeds, the limits its check on
// leaving accepts, where the focus goes after the over-a-day message, how many characters it
// takes at most, its start text, its word on the command line and in a link, its key in the
// json and csv output, the name of its value in the help, its label in a chart and its unit.
struct EntryRow {
    Ctl id;
    float CalcState::*field;
    float low;
    float high;
    bool backToEntryOnError;
    int maxLength;
    const char *start;
    std::string_view word;
    std::string_view key;
    std::string_view valueName;
    std::string_view label;
    std::string_view unit;
};

// The five usage entries in the window's order, then the custom battery capacity.
// The window's tooltips ("1 - 100 times per day", "1000 - 100,000 mAH") name other limits than
// these checks use: that difference is the calculator's own, and both stay as they are.
// clang-format off
inline constexpr std::array<EntryRow, 6> Entries{{
    {Ctl::txtTimesDay, &CalcState::TimesDay, 0, 100, true, 3, "10", "uses-per-day", "uses_per_day", "N", "Uses per day", ""},
    {Ctl::txtRespondTime, &CalcState::RespondTime, 1, 255, true, 3, "10", "response-time", "response_time_s", "S", "Response time", "seconds"},
    {Ctl::txtTXperUse, &CalcState::TXperUse, 1, 20, true, 2, "2", "transmissions-per-use", "transmissions_per_use", "N", "Transmissions per use", ""},
    {Ctl::txtAvgTXTime, &CalcState::AvgTXTime, 1, 255, true, 3, "5", "transmission-length", "transmission_length_s", "S", "Transmission length", "seconds"},
    {Ctl::txtAvgRXTime, &CalcState::AvgRXTime, 1, 255, true, 3, "2", "message-length", "message_length_s", "S", "Response message length", "seconds"},
    {Ctl::txtCustom, &CalcState::Capacity, 100, 100000, false, 6, "10000", "battery", "custom_capacity_mah", "MAH", "Battery capacity", "mAH"},
}};
// clang-format on

inline constexpr const EntryRow &CustomCapacity = Entries.back();
// The five usage entries alone.
inline constexpr std::span<const EntryRow> UsageEntries{Entries.data(), Entries.size() - 1};

// The entry's row, or nullptr for a control that is no numeric entry.
constexpr const EntryRow *FindEntry(Ctl id)
{
    for (const EntryRow &e : Entries)
        if (e.id == id)
            return &e;
    return nullptr;
}

// The entry's row for its word on the command line or in a link, or nullptr.
constexpr const EntryRow *FindEntryWord(std::string_view word)
{
    for (const EntryRow &e : Entries)
        if (e.word == word)
            return &e;
    return nullptr;
}

// The unit as it follows a number in a sentence: " seconds", or nothing.
inline std::string UnitAfterNumber(const EntryRow &e)
{
    std::string out;
    if (!e.unit.empty()) {
        out += ' ';
        out += e.unit;
    }
    return out;
}

// Whether the entry takes that many characters: the one check of its greatest length, which limits
// typing and pasting; text the handlers write stays whole.
constexpr bool FitsLength(Ctl entry, std::size_t length)
{
    const EntryRow *e = FindEntry(entry);
    return e && length <= static_cast<std::size_t>(e->maxLength);
}

// Whether a key the entry's key filter answered with passed goes into the entry, which keeps kept
// characters besides its selection: a discarded key does not, Backspace always does, and a
// character only while the entry has room for it.
constexpr bool KeyGoesIn(Ctl entry, int passed, std::size_t kept)
{
    return passed != Key::Discarded && (passed == Key::Backspace || FitsLength(entry, kept + 1));
}

// What an entry makes of a text put into it whole (pasted, dropped or composed).
enum class EntryInput {
    Refused,
    // Digits, with blanks only around them, that fit the entry.
    Number,
    // Blanks alone: the entry is emptied, and gets its previous value back when it is left.
    Blank,
};
EntryInput ReadEntryInput(Ctl entry, std::string_view text);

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
