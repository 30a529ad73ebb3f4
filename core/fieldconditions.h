#pragma once

#include "core/controlid.h"

#include <array>
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

// What a battery gives in the field: the share of its rating it holds in the cold, and the charge
// it loses by itself each month, as the tables below set them out.
struct BatteryConditions {
    Ctl option;
    // Capacity available, percent of the rating, at -20, 0 and 20 °C.
    std::array<int, 3> sharePercent;
    // Self-discharge the entry starts with, hundredths of a percent of the remaining charge a month.
    int selfDischargeHundredths;
    // False for the custom battery, which the tables know nothing about.
    bool hasFigures;
};

// Alkaline and NiCd D cells, then the custom battery (counted at 100 %, no self-discharge).
inline constexpr std::array<BatteryConditions, 3> BatteryConditionTable{{
    {Ctl::optAlkaline, {40, 80, 100}, 25, true},
    {Ctl::optNiCd, {50, 90, 100}, 1500, true},
    {Ctl::optCustom, {100, 100, 100}, 0, false},
}};

// The row of a battery option; the custom battery's for any other control.
const BatteryConditions &ConditionsOf(Ctl battery);

// The share of the rating, percent, at temperatureC: linear between the rows of -20, 0 and 20 °C,
// the 20 °C row from there up.
double CapacitySharePercent(Ctl battery, int temperatureC);

// The new numeric inputs beside the calculator.
enum class FieldEntry { Temperature, SelfDischarge, Reserve, TargetDays };

// One of them: its word on the command line and in a link, how many decimals it takes, and its
// limits in units of its last decimal (hundredths for two decimals).
struct FieldEntryRow {
    FieldEntry entry;
    std::string_view word;
    int decimals;
    int low;
    int high;
    std::string_view unit;
};

inline constexpr std::array<FieldEntryRow, 4> FieldEntries{{
    {FieldEntry::Temperature, "temperature", 0, -20, 50, " °C"},
    {FieldEntry::SelfDischarge, "self-discharge", 2, 0, 5000, " % a month"},
    {FieldEntry::Reserve, "reserve", 0, 0, 90, " %"},
    {FieldEntry::TargetDays, "target-days", 0, 1, 36500, " days"},
}};

const FieldEntryRow &RowOf(FieldEntry entry);

// The value of text in units of the entry's last decimal, when the text is a number of the entry's
// form (digits, a minus sign first where the limits go below 0, and for self-discharge up to two
// decimals after separator or a full stop) within its limits; nothing otherwise.
std::optional<int> ReadFieldValue(FieldEntry entry, std::string_view text, std::string_view separator);

// A value in units of the entry's last decimal as its entry shows it: "-10", "0.25", "15".
std::string FieldValueText(FieldEntry entry, int value, std::string_view separator);

// The message that refuses a value of the entry, in the form every entry's check uses.
std::string FieldLimitMessage(FieldEntry entry, std::string_view separator);

// The inputs of the field conditions, the install date and the target life, as a face keeps them.
struct FieldInputs {
    // Off until the user turns them on or gives one of the three conditions.
    bool conditionsOn = false;
    int temperatureC = 20;
    // Hundredths of a percent a month as the user typed them; until then the battery's own figure,
    // which follows the battery choice.
    std::optional<int> selfDischargeTyped;
    int reservePercent = 0;
    // Without one: today in the user's calendar, which the face supplies.
    std::optional<std::chrono::year_month_day> installed;
    // Whole days the battery must last, if the user asks.
    std::optional<int> targetDays;

    // The self-discharge counted with battery, hundredths of a percent a month.
    int SelfDischargeHundredths(Ctl battery) const;
    // Whether any input differs from the start: a face then shows more than the calculator alone.
    bool AnyGiven() const;

    friend bool operator==(const FieldInputs &, const FieldInputs &) = default;
};
