#include "chart/chartoutput.h"

#include "core/entrylimits.h"
#include "core/fieldreport.h"
#include "core/inputwords.h"
#include "core/numbertext.h"
#include "layout/layout.h"
#include "session/calculation.h"

#include <span>

namespace {

// The calculation writes its numbers with a full stop for the command line's json and csv.
constexpr std::string_view Stop = ".";

void AddChosen(const Calculation &calc, std::span<const Choice> choices, std::vector<std::string> &out)
{
    for (const Choice &c : choices)
        if (calc.IsChecked(c.option))
            out.emplace_back(Layout::Of(c.option).text);
}

} // namespace

ChartOutput::ChartOutput(const Calculation &calc, Ctl swept, std::string separator) : separator_(std::move(separator))
{
    inputs_.swept = swept;
    for (const Choice &c : BatteryChoices)
        if (calc.IsChecked(c.option))
            battery_ = c.option;
    AddChosen(calc, RadioChoices, inputs_.choices);
    if (swept != CustomCapacity.id)
        AddChosen(calc, BatteryChoices, inputs_.choices);
    AddChosen(calc, OperationChoices, inputs_.choices);
    if (calc.IsChecked(Ctl::ckbBatterySaver))
        inputs_.choices.emplace_back(Layout::Of(Ctl::ckbBatterySaver).text);
    for (const EntryRow &o : Entries) {
        if (o.id == swept || (o.id == CustomCapacity.id && !calc.IsChecked(Ctl::optCustom)))
            continue;
        inputs_.entries.emplace_back(o.id, ReadNumber(calc.Shown(o.id), Stop));
    }
}

void ChartOutput::SetField(const FieldInputs &inputs)
{
    inputs_.fieldLife = inputs.conditionsOn;
    if (inputs.conditionsOn) {
        field_ = inputs;
        // What the field life counts with, beside the other fixed inputs.
        const int selfDischarge = inputs.SelfDischargeHundredths(battery_);
        inputs_.choices.push_back(
            "Field conditions: " + FieldValueText(FieldEntry::Temperature, inputs.temperatureC, separator_)
            + " °C, self-discharge " + FieldValueText(FieldEntry::SelfDischarge, selfDischarge, separator_)
            + " % a month, reserve " + std::to_string(inputs.reservePercent) + " %");
    }
    if (inputs.targetDays)
        inputs_.targetDays = *inputs.targetDays;
}

void ChartOutput::Add(const Calculation &calc, long value)
{
    SweepRow row;
    row.value = static_cast<double>(value);
    row.overDay = calc.OverDay();
    if (!row.overDay) {
        row.batteryLife = ReadNumber(calc.Shown(Ctl::txtBatteryLife), Stop);
        row.totalUse = ReadNumber(calc.Shown(Ctl::txtTotalUse), Stop);
        if (field_)
            row.fieldLife = FieldReport::CountLife(calc.State(), calc.View(), *field_).ShownDays(Stop);
    }
    rows_.push_back(row);
}

std::string ChartOutput::Svg(int width, std::optional<double> marked) const
{
    return SweepChart::Svg(inputs_, rows_, width, separator_, marked);
}
