#include "core/calcstate.h"
#include "core/windowhandlers.h"
#include "core/windowrules.h"
#include "layout/layoutcontrolview.h"
#include "tests/support/casename.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

// The rules the monkey test and the events fuzz target check: each one, broken on its own in a
// window that keeps all the others, is the one reported.
namespace {

// A window as the program starts it, on its controls kept as texts.
struct Window {
    CalcState state;
    LayoutControlView view{"."};
    WindowHandlers handlers{state, view};

    Window()
    {
        view.SetEvents(&handlers);
        handlers.Loaded();
    }
};

using Break = std::function<void(CalcState &, WindowSnapshot &)>;

struct BrokenRule {
    const char *name;
    Break breakIt;
    const char *rule;
};

Break ShowText(Ctl id, const char *shown)
{
    return [=](CalcState &, WindowSnapshot &w) { w[id].text = shown; };
}

const BrokenRule BrokenRules[] = {
    {"nothing broken", Break([](CalcState &, WindowSnapshot &) {}), ""},
    {"a current changed", Break([](CalcState &s, WindowSnapshot &) { s.OffCurrent = 0.8001f; }), "fixed currents"},
    {"focus on a hidden entry", Break([](CalcState &, WindowSnapshot &w) { w.focus = Ctl::txtCustom; }), "focus"},
    {"nan result", ShowText(Ctl::txtBatteryLife, "nan"), "number form"},
    {"inf result", ShowText(Ctl::txtTotalUse, "inf"), "number form"},
    {"result with an exponent", ShowText(Ctl::txtTransmissions, "6.51e3"), "number form"},
    {"result with the other separator", ShowText(Ctl::txtBatteryLife, "325,5"), "number form"},
    {"negative result", ShowText(Ctl::txtTransmissions, "-6510"), "number form"},
    {"letter in an entry", ShowText(Ctl::txtTimesDay, "1a"), "entry text"},
    {"entry longer than it takes", ShowText(Ctl::txtTXperUse, "002"), "entry text"},
    {"blanks in an entry", ShowText(Ctl::txtAvgTXTime, "  "), "entry text"},
    {"left entry outside its limits", Break([](CalcState &s, WindowSnapshot &w) {
         w[Ctl::txtTXperUse].text = "25";
         s.TXperUse = 25;
     }),
     "entry left"},
    {"left entry empty", ShowText(Ctl::txtRespondTime, ""), "entry left"},
    {"focused entry not highlighted", Break([](CalcState &, WindowSnapshot &w) { w.focus = Ctl::txtTimesDay; }),
     "entry colours"},
    {"entry value not its text", Break([](CalcState &s, WindowSnapshot &) { s.TimesDay = 11; }), "entry value"},
    {"reset time below the response time", Break([](CalcState &s, WindowSnapshot &w) {
         w[Ctl::txtRespondTime].text = "20";
         s.RespondTime = 20;
     }),
     "ResetTime"},
    {"two radio models", Break([](CalcState &, WindowSnapshot &w) { w[Ctl::optZMR270].checked = true; }), "selections"},
    {"capacity not the battery's", Break([](CalcState &s, WindowSnapshot &) { s.Capacity = 5000; }), "selections"},
    {"custom entry shown for alkaline", Break([](CalcState &, WindowSnapshot &w) { w[Ctl::txtCustom].shown = true; }),
     "selections"},
    {"Battery Saver checked with Auto Turn-Off",
     Break([](CalcState &, WindowSnapshot &w) { w[Ctl::ckbBatterySaver].checked = true; }), "OperationMode"},
    {"over a day with no entry focused", Break([](CalcState &s, WindowSnapshot &) { s.CalcError = 1; }), "over a day"},
    {"results of another calculation", ShowText(Ctl::txtTotalUse, "43.1"), "results"},
};

class EachRule : public testing::TestWithParam<BrokenRule> {};

TEST_P(EachRule, CatchesItsBreak)
{
    const BrokenRule &c = GetParam();
    Window window;
    CalcState state = window.state;
    WindowSnapshot snapshot = window.view.Snapshot();
    c.breakIt(state, snapshot);
    const auto failure = WindowRules().Check(state, snapshot);
    EXPECT_EQ(failure ? failure->rule : std::string(), c.rule);
}

INSTANTIATE_TEST_SUITE_P(Table, EachRule, testing::ValuesIn(BrokenRules), RowName());

// After the over-a-day message the results stay those of the last complete calculation seen.
TEST(WindowRules, OverDayKeepsTheLastCompleteResults)
{
    Window window;
    WindowRules rules;
    EXPECT_FALSE(rules.Check(window.state, window.view.Snapshot()));

    window.view.SetFocus(Ctl::txtTimesDay);
    window.view.SetText(Ctl::txtTimesDay, "100");
    window.view.SetFocus(Ctl::txtRespondTime);
    window.view.SetText(Ctl::txtRespondTime, "255");
    EXPECT_FALSE(rules.Check(window.state, window.view.Snapshot()));
    window.view.SetFocus(Ctl::txtAvgRXTime);
    window.view.SetText(Ctl::txtAvgRXTime, "255");
    EXPECT_EQ(window.state.CalcError, 1.0f);
    const auto kept = rules.Check(window.state, window.view.Snapshot());
    EXPECT_FALSE(kept) << (kept ? kept->detail : "");

    WindowSnapshot changed = window.view.Snapshot();
    changed[Ctl::txtTotalUse].text = "43";
    const auto failure = rules.Check(window.state, changed);
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->rule, "results");
}

TEST(WindowRules, KnownMessages)
{
    EXPECT_TRUE(
        WindowRules::IsKnownMessage("Value must be between  1 and  20", "Entered value is outside of limits", "."));
    EXPECT_TRUE(WindowRules::IsKnownMessage("Value must be between  100 and  100000",
                                            "Entered value is outside of limits", ","));
    EXPECT_FALSE(
        WindowRules::IsKnownMessage("Value must be between 1 and 20", "Entered value is outside of limits", "."));
    EXPECT_FALSE(
        WindowRules::IsKnownMessage("Value must be between  1 and  21", "Entered value is outside of limits", "."));
    EXPECT_TRUE(WindowRules::IsKnownMessage(
        "The Callbox operation you have specified is not possible.  There isn't that many seconds in a day.",
        "Data entry error", "."));
    EXPECT_FALSE(WindowRules::IsKnownMessage("Value must be between  1 and  20", "Data entry error", "."));
}

} // namespace
