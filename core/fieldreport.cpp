#include "core/fieldreport.h"

#include "core/controlview.h"
#include "core/numbertext.h"
#include "core/replacedate.h"
#include "core/selectiontable.h"
#include "core/targetsearch.h"

#include <cmath>

std::string OneDecimalText(double x, std::string_view separator)
{
    const long long tenths = std::llround(x * 10);
    const long long magnitude = tenths < 0 ? -tenths : tenths;
    return (tenths < 0 ? "-" : "") + std::to_string(magnitude / 10) + std::string(separator)
           + std::to_string(magnitude % 10);
}

Ctl ChosenBattery(const ControlView &shown)
{
    for (Ctl option : BatteryOptions)
        if (shown.IsChecked(option))
            return option;
    return BatteryOptions.front();
}

FieldReport FieldReport::Build(const CalcState &state, const ControlView &shown, const FieldInputs &inputs,
                               std::chrono::year_month_day today)
{
    const std::string_view sep = shown.DecimalSeparator();
    FieldReport report;

    double total = 0;
    for (const DailyUsePart &part : DailyUseParts)
        total += state.*part.field;
    for (std::size_t i = 0; i < DailyUseParts.size(); ++i) {
        Use &use = report.breakdown[i];
        use.part = &DailyUseParts[i];
        use.mahPerDay = state.*DailyUseParts[i].field;
        use.mahText = OneDecimalText(use.mahPerDay, sep);
        use.sharePercent = total > 0 ? use.mahPerDay / total * 100 : 0;
        use.shareText = OneDecimalText(use.sharePercent, sep);
    }

    const Ctl battery = ChosenBattery(shown);
    const double capacity = ReadNumber(shown.Text(Ctl::txtCapacity), sep);
    double share = 100;
    int reserve = 0;
    int selfDischarge = 0;
    double lifeDays = ReadNumber(shown.Text(Ctl::txtBatteryLife), sep);
    if (inputs.conditionsOn) {
        share = CapacitySharePercent(battery, inputs.temperatureC);
        reserve = inputs.reservePercent;
        selfDischarge = inputs.SelfDischargeHundredths(battery);
        Field field;
        field.temperatureC = inputs.temperatureC;
        field.noFigures = !ConditionsOf(battery).hasFigures;
        field.life = CountLife(state, shown, inputs);
        field.shareText = DoubleText(share, sep);
        field.selfDischargeText = FieldValueText(FieldEntry::SelfDischarge, selfDischarge, sep);
        field.atTemperatureText = DoubleText(field.life.atTemperatureMah, sep);
        field.reserveText = DoubleText(field.life.reserveMah, sep);
        field.usableText = DoubleText(field.life.usableMah, sep);
        field.selfDischargeMahText = OneDecimalText(field.life.selfDischargeMah, sep);
        const FieldLife &life = field.life;
        const std::string temperature = FieldValueText(FieldEntry::Temperature, inputs.temperatureC, sep);
        field.chain = {
            {"Rated capacity", DoubleText(life.capacityMah, sep), "mAH"},
            {"At " + temperature + " °C (" + field.shareText + " %)", field.atTemperatureText, "mAH"},
            {"Less the reserve of " + std::to_string(reserve) + " %", field.reserveText, "mAH"},
            {"Usable", field.usableText, "mAH"},
            {"Lost to self-discharge of " + field.selfDischargeText + " % a month", field.selfDischargeMahText, "mAH"},
            {"Field life", life.lifeText, "days"},
        };
        lifeDays = life.ShownDays(sep);
        report.field = std::move(field);
    }

    report.lifeDays = lifeDays;
    report.installed = inputs.installed.value_or(today);
    report.replaceBy = ReplaceDate::After(report.installed, lifeDays);

    if (inputs.targetDays) {
        const TargetSearch search(state, capacity, share, reserve, selfDischarge, *inputs.targetDays);
        report.target = Target{*inputs.targetDays, search.MostUses(), search.SmallestCapacity()};
    }
    return report;
}

std::string FieldReport::Field::ChainLine() const
{
    std::string line;
    for (const Step &step : chain) {
        if (!line.empty())
            line += " → ";
        line += step.label + ' ' + step.value + ' ' + std::string(step.unit);
    }
    return line;
}

FieldLife FieldReport::CountLife(const CalcState &state, const ControlView &shown, const FieldInputs &inputs)
{
    const std::string_view sep = shown.DecimalSeparator();
    const Ctl battery = ChosenBattery(shown);
    return FieldLife::Count(ReadNumber(shown.Text(Ctl::txtCapacity), sep),
                            ReadNumber(shown.Text(Ctl::txtTotalUse), sep),
                            CapacitySharePercent(battery, inputs.temperatureC), inputs.reservePercent,
                            inputs.SelfDischargeHundredths(battery), state.TimesDay, state.TXperUse, sep);
}
