#include "session/calculation.h"
#include "cli/report.h"
#include "core/calcbattery.h"
#include "core/calcstate.h"
#include "core/textcontrolview.h"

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

} // namespace

BENCHMARK(CalcBatteryOnStartValues)->Unit(benchmark::kNanosecond);
BENCHMARK(SweepRow)->Unit(benchmark::kNanosecond);

BENCHMARK_MAIN();
