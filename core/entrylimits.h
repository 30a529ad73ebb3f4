#pragma once

#include "core/calcstate.h"
#include "core/controlid.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// One numeric entry: the field it feeds, the limits its check on leaving accepts, where the
// focus goes after the over-a-day message, and how many characters it takes at most.
struct EntryLimits {
    Ctl id;
    float CalcState::*field;
    float low;
    float high;
    bool backToEntryOnError;
    int maxLength;
};

// The six numeric entries and their limits: the one table every face reads.
// The window's tooltips ("1 - 100 times per day", "1000 - 100,000 mAH") name other limits than
// these checks use: that difference is the calculator's own, and both stay as they are.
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

// Whether the entry takes that many characters: the one check of its greatest length, which limits
// typing and pasting; text the handlers write stays whole.
constexpr bool FitsLength(Ctl entry, std::size_t length)
{
    const EntryLimits *e = FindEntry(entry);
    return e && length <= static_cast<std::size_t>(e->maxLength);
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
