#include "core/fieldconditions.h"

#include "core/entrylimits.h"

#include <cstdlib>

const BatteryConditions &ConditionsOf(Ctl battery)
{
    for (const BatteryConditions &row : BatteryConditionTable)
        if (row.option == battery)
            return row;
    return BatteryConditionTable.back();
}

double CapacitySharePercent(Ctl battery, int temperatureC)
{
    const std::array<int, 3> &share = ConditionsOf(battery).sharePercent;
    if (temperatureC >= 20)
        return share[2];
    if (temperatureC >= 0)
        return share[1] + double(share[2] - share[1]) * temperatureC / 20;
    return share[1] + double(share[1] - share[0]) * temperatureC / 20;
}

const FieldEntryRow &RowOf(FieldEntry entry)
{
    for (const FieldEntryRow &row : FieldEntries)
        if (row.entry == entry)
            return row;
    return FieldEntries.front();
}

namespace {

int Scale(int decimals)
{
    return decimals == 2 ? 100 : decimals == 1 ? 10 : 1;
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

std::optional<int> ReadFieldValue(FieldEntry entry, std::string_view text, std::string_view separator)
{
    const FieldEntryRow &row = RowOf(entry);
    const bool negative = row.low < 0 && !text.empty() && text.front() == '-';
    if (negative)
        text.remove_prefix(1);
    // Digits beyond these are out of every limit; counting them no further keeps the sum small.
    constexpr std::size_t MostDigits = 9;
    long long value = 0;
    std::size_t digits = 0;
    std::size_t significant = 0;
    while (digits < text.size() && IsDigit(text[digits])) {
        significant += significant > 0 || text[digits] != '0';
        if (significant <= MostDigits)
            value = value * 10 + (text[digits] - '0');
        ++digits;
    }
    if (digits == 0 || significant > MostDigits)
        return std::nullopt;
    text.remove_prefix(digits);
    int decimals = 0;
    if (!text.empty() && row.decimals > 0) {
        if (text.starts_with(separator) && !separator.empty())
            text.remove_prefix(separator.size());
        else if (text.front() == '.')
            text.remove_prefix(1);
        else
            return std::nullopt;
        while (!text.empty() && IsDigit(text.front()) && decimals < row.decimals) {
            value = value * 10 + (text.front() - '0');
            text.remove_prefix(1);
            ++decimals;
        }
        if (decimals == 0)
            return std::nullopt;
    }
    if (!text.empty())
        return std::nullopt;
    for (; decimals < row.decimals; ++decimals)
        value *= 10;
    if (negative)
        value = -value;
    if (value < row.low || value > row.high)
        return std::nullopt;
    return static_cast<int>(value);
}

std::string FieldValueText(FieldEntry entry, int value, std::string_view separator)
{
    const int scale = Scale(RowOf(entry).decimals);
    const int whole = std::abs(value) / scale;
    int fraction = std::abs(value) % scale;
    std::string out = std::to_string(whole);
    if (value < 0)
        out.insert(out.begin(), '-');
    if (fraction == 0)
        return out;
    std::string digits = std::to_string(fraction);
    digits.insert(0, std::to_string(scale).size() - 1 - digits.size(), '0');
    while (digits.back() == '0')
        digits.pop_back();
    return out + std::string(separator) + digits;
}

std::string FieldLimitMessage(FieldEntry entry, std::string_view separator)
{
    const FieldEntryRow &row = RowOf(entry);
    const double scale = Scale(row.decimals);
    return LimitMessage(static_cast<float>(row.low / scale), static_cast<float>(row.high / scale), separator);
}

int FieldInputs::SelfDischargeHundredths(Ctl battery) const
{
    return selfDischargeTyped.value_or(ConditionsOf(battery).selfDischargeHundredths);
}

bool FieldInputs::AnyGiven() const
{
    return conditionsOn || installed || targetDays;
}
