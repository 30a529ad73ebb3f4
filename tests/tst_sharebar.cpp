// The widths of the bar of daily uses: the parts fill the bar exactly, pixel for pixel.

#include "core/sharebar.h"
#include "tests/support/casename.h"

#include <gtest/gtest.h>

#include <array>

namespace {

struct Bar {
    const char *name;
    std::array<double, 6> shares;
    int width;
    std::array<int, 6> widths;
};

const Bar Bars[] = {
    // The start values' shares.
    {"start values", {6.9, 35.5, 4.9, 1.4, 6.9, 44.4}, 360, {25, 128, 17, 5, 25, 160}},
    // Three thirds of 100 pixels: the pixel left over goes to the first of the equal remainders.
    {"thirds", {1, 1, 1, 0, 0, 0}, 100, {34, 33, 33, 0, 0, 0}},
    {"nothing used", {0, 0, 0, 0, 0, 0}, 100, {0, 0, 0, 0, 0, 0}},
    {"no width", {1, 2, 3, 4, 5, 6}, 0, {0, 0, 0, 0, 0, 0}},
};

class BarWidths : public testing::TestWithParam<Bar> {};

TEST_P(BarWidths, FillTheBar)
{
    const Bar &c = GetParam();
    EXPECT_EQ(ShareBarWidths(c.shares, c.width), c.widths);
}

INSTANTIATE_TEST_SUITE_P(Table, BarWidths, testing::ValuesIn(Bars), RowName());

} // namespace
