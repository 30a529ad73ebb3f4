// Where the field window opens beside the calculator: a side that holds it, covering nothing,
// and on the screen whatever the screen's size.

#include "layout/besideplacement.h"
#include "tests/support/casename.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

struct Placing {
    const char *name;
    ScreenRect calculator;
    int width, height;
    ScreenRect screen;
    ScreenRect expected;
    // Whether the field window may cover part of the calculator: no side has the room.
    bool covers;
};

// A field window of 390 x 620 beside a calculator of 600 x 392.
constexpr ScreenRect Wide{0, 0, 1920, 1080};

const Placing Placings[] = {
    {"to the right, tops lined up", {660, 344, 600, 392}, 390, 620, Wide, {1260, 344, 390, 620}, false},
    {"lifted to stay on the screen", {660, 600, 600, 392}, 390, 620, Wide, {1260, 460, 390, 620}, false},
    {"to the left where the right has no room", {1300, 344, 600, 392}, 390, 620, Wide, {910, 344, 390, 620}, false},
    {"below where neither side has room", {100, 0, 1700, 300}, 390, 620, Wide, {100, 300, 390, 620}, false},
    {"above where only the top has room", {100, 700, 1700, 380}, 390, 620, Wide, {100, 80, 390, 620}, false},
    {"the screen's free area starts after a panel",
     {40, 30, 600, 392},
     390,
     620,
     {0, 30, 1920, 1050},
     {640, 30, 390, 620},
     false},
    // Centred on 1280 x 1024 no side holds it: the right, the roomiest, kept on the screen.
    {"no side has the room", {340, 316, 600, 392}, 390, 620, {0, 0, 1280, 1024}, {890, 316, 390, 620}, true},
    {"a small screen", {0, 0, 600, 392}, 390, 620, {0, 0, 800, 640}, {410, 0, 390, 620}, true},
};

bool Overlap(const ScreenRect &a, const ScreenRect &b)
{
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height
           && b.top < a.top + a.height;
}

class PlaceBesideTable : public testing::TestWithParam<Placing> {};

TEST_P(PlaceBesideTable, PlacesBeside)
{
    const Placing &p = GetParam();
    const ScreenRect placed = PlaceBeside(p.calculator, p.width, p.height, p.screen);
    EXPECT_EQ(placed, p.expected);
    // Where a side had the room, nothing of the calculator is covered.
    EXPECT_EQ(Overlap(placed, p.calculator), p.covers);
    // On the screen, always.
    EXPECT_TRUE(placed.left >= p.screen.left && placed.left + placed.width <= p.screen.left + p.screen.width);
    EXPECT_TRUE(placed.top >= p.screen.top && placed.top + placed.height <= p.screen.top + p.screen.height);
}

INSTANTIATE_TEST_SUITE_P(Table, PlaceBesideTable, testing::ValuesIn(Placings), RowName());

} // namespace

// How GoogleTest shows a place that differs.
void PrintTo(const ScreenRect &r, std::ostream *out)
{
    *out << r.left << ',' << r.top << ' ' << r.width << 'x' << r.height;
}
