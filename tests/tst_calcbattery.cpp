#include "core/calcbattery.h"
#include "core/calcstate.h"
#include "core/numbertext.h"
#include "tests/cases/calcbatterycases.h"
#include "tests/support/casename.h"
#include "tests/support/fakecontrolview.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <string>

// The battery calculation against the results the window shows for known inputs.
namespace {

using CalcBatteryCases::Inputs;

// A whole day of operation: 100 * (255 + 6 * 30 + 6 * 29 + 255) seconds.
constexpr Inputs FullDay{
    .timesDay = 100, .respondTime = 255, .resetTime = 255, .txPerUse = 6, .avgTXTime = 30, .avgRXTime = 29};
// The same with response messages of 30 s: 87000 seconds.
constexpr Inputs OverDay{
    .timesDay = 100, .respondTime = 255, .resetTime = 255, .txPerUse = 6, .avgTXTime = 30, .avgRXTime = 30};

constexpr Ctl ResultBoxes[] = {Ctl::txtTotalUse, Ctl::txtBatteryLife, Ctl::txtTransmissions};

int WritesTo(const FakeControlView &view, Ctl id)
{
    int count = 0;
    for (const FakeControlView::Write &w : view.Writes())
        count += w.id == id;
    return count;
}

bool Near(float actual, double expected)
{
    return std::fabs(actual - expected) <= 1e-6 * std::fabs(expected);
}

std::array<float, 6> Uses(const CalcState &s)
{
    return {s.RespondUse, s.TXUse, s.RXUse, s.TXCountUse, s.ResetUse, s.StandbyUse};
}

// Fifteen significant digits of a double.
std::string Digits15(double x)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.15g", x);
    return buffer;
}

TEST(CalcBattery, CurrentsAreSinglePrecision)
{
    CalcState s;
    s.SetStartValues();
    EXPECT_EQ(s.OffCurrent, 0.8f);
    EXPECT_EQ(s.SaverCurrent, 67.8f);
    EXPECT_EQ(Digits15(double(s.OffCurrent)), "0.800000011920929");
    EXPECT_EQ(Digits15(double(s.SaverCurrent)), "67.8000030517578");
    EXPECT_EQ(s.OnCurrent, 107.0f);
    EXPECT_EQ(s.RXCurrent, 189.0f);
}

class CalcBatteryResults : public testing::TestWithParam<CalcBatteryCases::Result> {};

TEST_P(CalcBatteryResults, Results)
{
    const CalcBatteryCases::Result &c = GetParam();
    CalcState s;
    s.SetStartValues();
    c.inputs.ApplyTo(s);
    FakeControlView view(c.separator);
    CalcBattery(s, view);

    const auto uses = Uses(s);
    double sum = 0;
    for (float use : uses)
        sum += use;
    EXPECT_EQ(SingleText(static_cast<float>(sum), view.DecimalSeparator()), c.firstTotal);

    // The designed texts of the result boxes are not results: each box must have been written.
    for (Ctl box : ResultBoxes)
        EXPECT_GT(WritesTo(view, box), 0) << "box " << Index(box);
    EXPECT_EQ(view.Text(Ctl::txtTotalUse), c.totalUse);
    EXPECT_EQ(view.Text(Ctl::txtBatteryLife), c.batteryLife);
    EXPECT_EQ(view.Text(Ctl::txtTransmissions), c.transmissions);
    EXPECT_EQ(s.CalcError, 0.0f);
    EXPECT_TRUE(view.Messages().empty());
    // The capacity box belongs to the selections.
    EXPECT_EQ(WritesTo(view, Ctl::txtCapacity), 0);
}

INSTANTIATE_TEST_SUITE_P(Table, CalcBatteryResults, testing::ValuesIn(CalcBatteryCases::Results), RowName());

TEST(CalcBattery, StartValuesGiveTheDailyFigures)
{
    CalcState s;
    s.SetStartValues();
    EXPECT_EQ(s.TXCurrent, 550.0f);
    EXPECT_EQ(s.Capacity, 14000.0f);
    EXPECT_EQ(s.OperationMode, 1.0f);
    EXPECT_EQ(s.TimesDay, 10.0f);
    EXPECT_EQ(s.RespondTime, 10.0f);
    EXPECT_EQ(s.TXperUse, 2.0f);
    EXPECT_EQ(s.AvgTXTime, 5.0f);
    EXPECT_EQ(s.AvgRXTime, 2.0f);
    EXPECT_EQ(s.ResetTime, 10.0f);
    EXPECT_EQ(s.CalcError, 0.0f);

    FakeControlView view;
    CalcBattery(s, view);
    EXPECT_EQ(s.DailyOnTime, 340.0f);
    EXPECT_EQ(s.StandbyTime, 86060.0f);
    const double expected[] = {2.972222, 15.27778, 2.1, 0.5944445, 2.972222, 19.12444};
    const auto uses = Uses(s);
    for (std::size_t i = 0; i < uses.size(); ++i)
        EXPECT_TRUE(Near(uses[i], expected[i])) << "use " << i << " is " << Digits15(uses[i]);
}

TEST(CalcBattery, WholeDayPasses)
{
    CalcState s;
    s.SetStartValues();
    FullDay.ApplyTo(s);
    FakeControlView view;
    CalcBattery(s, view);

    EXPECT_TRUE(view.Messages().empty());
    EXPECT_EQ(s.CalcError, 0.0f);
    EXPECT_EQ(s.DailyOnTime, 86400.0f);
    EXPECT_EQ(s.StandbyTime, 0.0f);
    EXPECT_EQ(s.StandbyUse, 0.0f);
    EXPECT_EQ(view.Text(Ctl::txtTotalUse), "5197.1");
    EXPECT_EQ(view.Text(Ctl::txtBatteryLife), "2.6");
    EXPECT_EQ(view.Text(Ctl::txtTransmissions), "1560");
}

TEST(CalcBattery, OverADayShowsTheMessageAndKeepsTheResults)
{
    CalcState s;
    s.SetStartValues();
    FakeControlView view;
    CalcBattery(s, view);
    FullDay.ApplyTo(s);
    CalcBattery(s, view);
    const auto usesBefore = Uses(s);
    const std::size_t writesBefore = view.Writes().size();

    OverDay.ApplyTo(s);
    CalcBattery(s, view);

    ASSERT_EQ(view.Messages().size(), std::size_t(1));
    EXPECT_EQ(view.Messages()[0].text,
              "The Callbox operation you have specified is not possible.  "
              "There isn't that many seconds in a day.");
    EXPECT_EQ(view.Messages()[0].title, "Data entry error");
    EXPECT_EQ(s.CalcError, 1.0f);
    EXPECT_EQ(s.DailyOnTime, 87000.0f);
    EXPECT_EQ(s.StandbyTime, 0.0f);
    EXPECT_TRUE(Uses(s) == usesBefore);
    EXPECT_EQ(view.Writes().size(), writesBefore);
    EXPECT_EQ(view.Text(Ctl::txtTotalUse), "5197.1");
    EXPECT_EQ(view.Text(Ctl::txtBatteryLife), "2.6");
    EXPECT_EQ(view.Text(Ctl::txtTransmissions), "1560");

    // The flag lasts until the next calculation, which clears it.
    Inputs{}.ApplyTo(s);
    CalcBattery(s, view);
    EXPECT_EQ(s.CalcError, 0.0f);
    EXPECT_EQ(view.Messages().size(), std::size_t(1));
    EXPECT_EQ(view.Text(Ctl::txtTotalUse), "43");
}

} // namespace
