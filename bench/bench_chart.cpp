#include "cli/commandline.h"

#include <benchmark/benchmark.h>

#include <QStringList>

#include <sstream>

namespace {

// The longest sweep through the whole command line, printed as csv or as a chart.
void Sweep(benchmark::State &state, const char *format)
{
    const QStringList args{"zmr-battery-life", "--calculate", "--sweep", "battery=100:100000", "--format", format};
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::ostringstream out, err;
        if (CommandLine::Execute(args, out, err) != CommandLine::Done) {
            state.SkipWithError(err.str().c_str());
            return;
        }
        bytes = out.str().size();
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}

void SweepCsv(benchmark::State &state)
{
    Sweep(state, "csv");
}

void SweepSvg(benchmark::State &state)
{
    Sweep(state, "svg");
}

} // namespace

BENCHMARK(SweepCsv)->Unit(benchmark::kMillisecond);
BENCHMARK(SweepSvg)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
