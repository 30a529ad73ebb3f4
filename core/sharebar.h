#pragma once

#include <array>

// The widths of the bar's six parts, in pixels of a bar width wide: each part's share of the
// width rounded so that together they fill it exactly (the largest remainders get the pixels
// left over). All zero when nothing is used.
std::array<int, 6> ShareBarWidths(const std::array<double, 6> &sharePercent, int width);
