#pragma once

#include <vector>

// The ticks of an axis at a round step (1, 2 or 5 times a power of ten), from a multiple of the
// step at or below the lowest value to one at or above the highest.
struct Ticks {
    std::vector<double> values;

    double First() const { return values.front(); }
    double Last() const { return values.back(); }

    // About intervals steps over low to high, none finer than leastStep (0 for no bound; else a
    // round step itself). A single value gets room on either side, but no negative
    // ticks below a value that is not negative.
    static Ticks Covering(double low, double high, int intervals, double leastStep);
};
