#include "cli/fieldoutput.h"
#include "cli/report.h"
#include "core/calcbattery.h"
#include "core/calcstate.h"
#include "core/fieldreport.h"
#include "core/textcontrolview.h"
#include "session/calculation.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

void CalcBatteryOnStartValues(benchmark::State &state)
{
    // No handlers: the view only keeps the texts, so that the figure is the calculation's own.
    TextControlView view(".");
    CalcState calc;
    calc.SetStartValues();
    for (auto _ : state) {
        CalcBattery(calc, view);
        benchmark::DoNotOptimize(calc);
        benchmark::ClobberMemory();
    }
    // A run that ended in the message box measured the wrong path.
    if (!view.Messages().empty() || calc.CalcError != 0 || view.Text(Ctl::txtTransmissions).empty()) {
        state.SkipWithError("the start values did not give three results");
        return;
    }
    state.SetLabel(view.Text(Ctl::txtTotalUse) + " mAH / " + view.Text(Ctl::txtBatteryLife) + " days / "
                   + view.Text(Ctl::txtTransmissions) + " transmissions");
}

// One row of `--sweep uses-per-day=...`: the value entered, which recalculates through the
// entry's handler, and the csv row written.
void SweepRow(benchmark::State &state)
{
    Calculation calc(".");
    std::string out;
    int value = 10;
    for (auto _ : state) {
        // Alternate values, so that every row changes the entry's text and recalculates.
        value = value == 10 ? 11 : 10;
        calc.Enter(Ctl::txtTimesDay, std::to_string(value));
        out.clear();
        Report::AppendCsvRow(calc, out);
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    // The last row must be what a calculation of that value alone gives.
    Calculation fresh(".");
    fresh.Enter(Ctl::txtTimesDay, std::to_string(value));
    std::string expected;
    Report::AppendCsvRow(fresh, expected);
    if (calc.OverDay() || out != expected) {
        state.SkipWithError("the row differs from a calculation of its value alone");
        return;
    }
    state.SetLabel(out.substr(0, out.size() - 1));
}

// The same calculation with the field conditions of the first worked row (-10 °C, a reserve of
// 20 %, alkaline's own self-discharge) and a target that both searches answer: the whole field
// report, breakdown and replace-by date included.
void CalcBatteryWithFieldAndTarget(benchmark::State &state)
{
    TextControlView view(".");
    view.SetText(Ctl::txtCapacity, "14000");
    CalcState calc;
    calc.SetStartValues();
    FieldInputs inputs;
    inputs.conditionsOn = true;
    inputs.temperatureC = -10;
    inputs.reservePercent = 20;
    inputs.targetDays = 150;
    const std::chrono::year_month_day today{std::chrono::year{2026}, std::chrono::December, std::chrono::day{13}};
    FieldReport report;
    for (auto _ : state) {
        CalcBattery(calc, view);
        report = FieldReport::Build(calc, view, inputs, today);
        benchmark::DoNotOptimize(report);
        benchmark::ClobberMemory();
    }
    if (!report.field || report.field->life.lifeText != "155.2" || !report.target || !report.target->mostUsesPerDay
        || !report.target->smallestCapacityMah) {
        state.SkipWithError("the worked row did not give its field life and both answers");
        return;
    }
    state.SetLabel(report.field->life.lifeText + " days; " + std::to_string(*report.target->mostUsesPerDay)
                   + " uses a day, " + std::to_string(*report.target->smallestCapacityMah) + " mAH for 150 days");
}

// One row of the same sweep with the columns of the field report after the calculator's, as the
// command line writes it.
void SweepRowWithField(benchmark::State &state)
{
    Calculation calc(".");
    std::string out;
    int value = 10;
    const FieldInputs inputs;
    const std::chrono::year_month_day today{std::chrono::year{2026}, std::chrono::December, std::chrono::day{13}};
    for (auto _ : state) {
        value = value == 10 ? 11 : 10;
        calc.Enter(Ctl::txtTimesDay, std::to_string(value));
        out.clear();
        Report::AppendCsvRow(calc, out);
        const FieldReport report = FieldReport::Build(calc.State(), calc.View(), inputs, today);
        FieldOutput::ExtendCsvRow(&report, inputs, out);
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    state.SetLabel(out.substr(0, out.size() - 1));
}

} // namespace

BENCHMARK(CalcBatteryOnStartValues)->Unit(benchmark::kNanosecond);
BENCHMARK(CalcBatteryWithFieldAndTarget)->Unit(benchmark::kNanosecond);
BENCHMARK(SweepRow)->Unit(benchmark::kNanosecond);
BENCHMARK(SweepRowWithField)->Unit(benchmark::kNanosecond);

BENCHMARK_MAIN();
