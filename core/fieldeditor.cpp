#include "core/fieldeditor.h"

#include <algorithm>
#include <cmath>
#include <numeric>

bool FieldEditor::Typed(FieldEntry entry, std::string_view text, std::string_view separator)
{
    const std::optional<int> value = ReadFieldValue(entry, text, separator);
    if (!value) {
        // The target entry emptied: no target, as at the start.
        if (entry == FieldEntry::TargetDays && text.empty() && inputs_.targetDays) {
            inputs_.targetDays.reset();
            return true;
        }
        return false;
    }
    const FieldInputs before = inputs_;
    Set(entry, *value);
    return before.conditionsOn != inputs_.conditionsOn || before.temperatureC != inputs_.temperatureC
           || before.selfDischargeTyped != inputs_.selfDischargeTyped || before.reservePercent != inputs_.reservePercent
           || before.targetDays != inputs_.targetDays;
}

void FieldEditor::Entered(FieldEntry entry)
{
    if (visiting_ == entry)
        return;
    visiting_ = entry;
    beforeVisit_ = inputs_;
}

std::string FieldEditor::Left(FieldEntry entry, std::string_view text, std::string_view separator)
{
    const bool visited = visiting_ == entry;
    visiting_.reset();
    if (entry == FieldEntry::TargetDays && text.empty()) {
        inputs_.targetDays.reset();
        return {};
    }
    const std::optional<int> value = ReadFieldValue(entry, text, separator);
    if (!value) {
        // What typing in this visit changed goes back with the text.
        if (visited)
            inputs_ = beforeVisit_;
        return FieldLimitMessage(entry, separator);
    }
    // A value within the limits counted when it was typed; one only passed through (a visit
    // without typing, the battery's own self-discharge) changes nothing.
    return {};
}

std::string FieldEditor::Text(FieldEntry entry, Ctl battery, std::string_view separator) const
{
    switch (entry) {
    case FieldEntry::Temperature:
        return FieldValueText(entry, inputs_.temperatureC, separator);
    case FieldEntry::SelfDischarge:
        return FieldValueText(entry, inputs_.SelfDischargeHundredths(battery), separator);
    case FieldEntry::Reserve:
        return FieldValueText(entry, inputs_.reservePercent, separator);
    case FieldEntry::TargetDays:
        return inputs_.targetDays ? FieldValueText(entry, *inputs_.targetDays, separator) : std::string();
    }
    return {};
}

bool FieldEditor::FollowsBattery(FieldEntry entry) const
{
    return entry == FieldEntry::SelfDischarge && !inputs_.selfDischargeTyped;
}

void FieldEditor::Set(FieldEntry entry, int value)
{
    switch (entry) {
    case FieldEntry::Temperature:
        inputs_.temperatureC = value;
        inputs_.conditionsOn = true;
        break;
    case FieldEntry::SelfDischarge:
        inputs_.selfDischargeTyped = value;
        inputs_.conditionsOn = true;
        break;
    case FieldEntry::Reserve:
        inputs_.reservePercent = value;
        inputs_.conditionsOn = true;
        break;
    case FieldEntry::TargetDays:
        inputs_.targetDays = value;
        break;
    }
}

std::array<int, 6> ShareBarWidths(const std::array<double, 6> &sharePercent, int width)
{
    std::array<int, 6> widths{};
    const double total = std::accumulate(sharePercent.begin(), sharePercent.end(), 0.0);
    if (!(total > 0) || width <= 0)
        return widths;
    std::array<double, 6> remainders{};
    int given = 0;
    for (std::size_t i = 0; i < widths.size(); ++i) {
        const double exact = sharePercent[i] / total * width;
        widths[i] = static_cast<int>(std::floor(exact));
        remainders[i] = exact - widths[i];
        given += widths[i];
    }
    std::array<std::size_t, 6> order{};
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return remainders[a] > remainders[b]; });
    for (std::size_t i = 0; given < width; ++i, ++given)
        ++widths[order[i % order.size()]];
    return widths;
}
