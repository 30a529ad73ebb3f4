// The field entries' rules as every face meets them: typing, leaving, what comes back after a
// refusal, and the widths of the bar of daily uses.

#include "core/fieldeditor.h"
#include "tests/support/casename.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace {

struct Visit {
    const char *name;
    FieldEntry entry;
    std::vector<std::string> typed; // one text per keystroke
    const char *message;            // on leaving with the last
    const char *shown;              // what the entry shows then
    bool conditionsOn;
};

const Visit Visits[] = {
    {"-10 stands, conditions on", FieldEntry::Temperature, {"-", "-1", "-10"}, "", "-10", true},
    // "5" counted while typed; the refusal takes it back with the conditions it turned on.
    {"51 refused", FieldEntry::Temperature, {"5", "51"}, "Value must be between  -20 and  50", "20", false},
    {"a lone minus refused", FieldEntry::Temperature, {"-"}, "Value must be between  -20 and  50", "20", false},
    {"comma decimals", FieldEntry::SelfDischarge, {"1", "1,", "1,5"}, "", "1,5", true},
    {"full stop too", FieldEntry::SelfDischarge, {"2.25"}, "", "2,25", true},
    {"three decimals refused",
     FieldEntry::SelfDischarge,
     {"0,12", "0,125"},
     "Value must be between  0 and  50",
     "0,25",
     false},
    {"reserve 90", FieldEntry::Reserve, {"9", "90"}, "", "90", true},
    {"reserve 91 refused", FieldEntry::Reserve, {"9", "91"}, "Value must be between  0 and  90", "0", false},
    {"target 0 refused", FieldEntry::TargetDays, {"0"}, "Value must be between  1 and  36500", "", false},
    {"target 36500, conditions stay off", FieldEntry::TargetDays, {"36500"}, "", "36500", false},
};

class AVisitRefused : public testing::TestWithParam<Visit> {};

TEST_P(AVisitRefused, PutsBackItsStart)
{
    const Visit &c = GetParam();
    FieldEditor editor;
    editor.Entered(c.entry);
    for (const std::string &text : c.typed)
        editor.Typed(c.entry, text, ",");
    EXPECT_EQ(editor.Left(c.entry, c.typed.back(), ","), c.message);
    EXPECT_EQ(editor.Text(c.entry, Ctl::optAlkaline, ","), c.shown);
    EXPECT_EQ(editor.Inputs().conditionsOn, c.conditionsOn);
}

INSTANTIATE_TEST_SUITE_P(Table, AVisitRefused, testing::ValuesIn(Visits), RowName());

TEST(FieldEditor, SelfDischargeFollowsTheBatteryUntilTyped)
{
    FieldEditor editor;
    EXPECT_TRUE(editor.FollowsBattery(FieldEntry::SelfDischarge));
    EXPECT_EQ(editor.Text(FieldEntry::SelfDischarge, Ctl::optNiCd, "."), std::string("15"));
    EXPECT_EQ(editor.Text(FieldEntry::SelfDischarge, Ctl::optCustom, "."), std::string("0"));
    editor.Entered(FieldEntry::SelfDischarge);
    // Typing the battery's own figure still makes it the user's.
    EXPECT_TRUE(editor.Typed(FieldEntry::SelfDischarge, "15", "."));
    EXPECT_EQ(editor.Left(FieldEntry::SelfDischarge, "15", "."), std::string());
    EXPECT_FALSE(editor.FollowsBattery(FieldEntry::SelfDischarge));
    EXPECT_EQ(editor.Text(FieldEntry::SelfDischarge, Ctl::optAlkaline, "."), std::string("15"));
}

TEST(FieldEditor, AnEmptyTargetTakesTheTargetAway)
{
    FieldEditor editor;
    editor.Entered(FieldEntry::TargetDays);
    EXPECT_TRUE(editor.Typed(FieldEntry::TargetDays, "400", "."));
    EXPECT_EQ(editor.Inputs().targetDays, std::optional<int>(400));
    EXPECT_TRUE(editor.Typed(FieldEntry::TargetDays, "", "."));
    EXPECT_EQ(editor.Inputs().targetDays, std::nullopt);
    EXPECT_EQ(editor.Left(FieldEntry::TargetDays, "", "."), std::string());
    EXPECT_FALSE(editor.Inputs().AnyGiven());
}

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
