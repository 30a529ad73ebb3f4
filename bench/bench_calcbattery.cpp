#include "core/calcbattery.h"
#include "core/calcstate.h"
#include "core/controlview.h"

#include <benchmark/benchmark.h>

#include <array>
#include <string>

namespace {

// A view that only keeps the texts written into it, so that the figure is the calculation's own.
class StoringView final : public ControlView {
public:
    std::string Text(Ctl id) const override { return texts_[Index(id)]; }
    void SetText(Ctl id, std::string_view text) override { texts_[Index(id)].assign(text); }
    void SetVisible(Ctl, bool) override {}
    void SetBackColor(Ctl, Rgb) override {}
    void SetForeColor(Ctl, Rgb) override {}
    void SetSelection(Ctl, int, int) override {}
    void SetFocus(Ctl) override {}
    bool IsChecked(Ctl) const override { return false; }
    void Uncheck(Ctl) override {}
    void ShowMessage(std::string_view, std::string_view) override { ++messages; }
    std::string_view DecimalSeparator() const override { return "."; }

    int messages = 0;

private:
    std::array<std::string, CtlCount> texts_;
};

void CalcBatteryOnStartValues(benchmark::State &state)
{
    StoringView view;
    CalcState calc;
    calc.SetStartValues();
    for (auto _ : state) {
        CalcBattery(calc, view);
        benchmark::DoNotOptimize(calc);
        benchmark::ClobberMemory();
    }
    // A run that ended in the message box measured the wrong path.
    if (view.messages != 0 || calc.CalcError != 0 || view.Text(Ctl::txtTransmissions).empty()) {
        state.SkipWithError("the start values did not give three results");
        return;
    }
    state.SetLabel(view.Text(Ctl::txtTotalUse) + " mAH / " + view.Text(Ctl::txtBatteryLife) + " days / "
                   + view.Text(Ctl::txtTransmissions) + " transmissions");
}

} // namespace

BENCHMARK(CalcBatteryOnStartValues)->Unit(benchmark::kNanosecond);

BENCHMARK_MAIN();
