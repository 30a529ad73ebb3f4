#include "chart/ticks.h"

#include <algorithm>
#include <cmath>

namespace {

// Whole multiples of the step, counted from the value rounded to the nearest whole multiple when
// a division leaves it a hair off.
long long Multiple(double value, double step, bool up)
{
    const double q = value / step;
    const double nearest = std::round(q);
    if (std::abs(q - nearest) < 1e-9)
        return static_cast<long long>(nearest);
    return static_cast<long long>(up ? std::ceil(q) : std::floor(q));
}

} // namespace

Ticks Ticks::Covering(double low, double high, int intervals, double leastStep)
{
    if (low > high)
        std::swap(low, high);
    if (!(high > low)) {
        // Values that cannot be negative keep an axis that is not negative either.
        const double room = std::max(std::abs(low) / 10, leastStep > 0 ? leastStep : 1.0);
        low = low >= 0 ? std::max(low - room, 0.0) : low - room;
        high += room;
    }
    intervals = std::max(intervals, 1);

    int exponent = static_cast<int>(std::floor(std::log10((high - low) / intervals)));
    const double fraction = (high - low) / intervals / std::pow(10.0, exponent);
    int mantissa = fraction <= 1 ? 1 : fraction <= 2 ? 2 : fraction <= 5 ? 5 : 10;
    if (mantissa == 10) {
        mantissa = 1;
        ++exponent;
    }
    double step = mantissa * std::pow(10.0, exponent);
    if (step < leastStep) {
        // leastStep is round itself: take it.
        exponent = static_cast<int>(std::floor(std::log10(leastStep) + 1e-9));
        mantissa = static_cast<int>(std::lround(leastStep / std::pow(10.0, exponent)));
        step = leastStep;
    }

    // Each tick from whole numbers, so that 0.1-steps write as 0.3 and not 0.30000000000000004.
    const double scale = std::pow(10.0, std::abs(exponent));
    Ticks t;
    for (long long k = Multiple(low, step, false); k <= Multiple(high, step, true); ++k) {
        const double units = static_cast<double>(k * mantissa);
        t.values.push_back(exponent >= 0 ? units * scale : units / scale);
    }
    return t;
}
