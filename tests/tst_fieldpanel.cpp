#include "core/controlevents.h"
#include "core/entrylimits.h"
#include "core/fieldpanel.h"

#include "tests/support/casename.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

// The field panel's entries visited, typed into and left, its key filter and its switch.
namespace {

// One visit of an entry: the focus comes, the text becomes typed, the focus leaves.
struct Visit {
    const char *name;
    FieldEntry entry;
    const char *separator;
    const char *typed;
    // What the entry shows afterwards, the message shown ("" for none), and the value counted.
    const char *shown;
    const char *message;
    std::optional<int> counted;
    bool conditionsOn;
};

// The value the panel counts for the entry.
std::optional<int> Counted(const FieldInputs &inputs, FieldEntry entry, Ctl battery)
{
    switch (entry) {
    case FieldEntry::Temperature:
        return inputs.temperatureC;
    case FieldEntry::SelfDischarge:
        return inputs.SelfDischargeHundredths(battery);
    case FieldEntry::Reserve:
        return inputs.reservePercent;
    case FieldEntry::TargetDays:
        return inputs.targetDays;
    }
    return std::nullopt;
}

const Visit Visits[] = {
    {"a temperature within the limits", FieldEntry::Temperature, ".", "-10", "-10", "", -10, true},
    {"the lowest temperature", FieldEntry::Temperature, ".", "-20", "-20", "", -20, true},
    {"a temperature over the limits", FieldEntry::Temperature, ".", "51", "20", "Value must be between  -20 and  50",
     20, false},
    {"a minus sign alone", FieldEntry::Temperature, ".", "-", "20", "Value must be between  -20 and  50", 20, false},
    {"an emptied temperature", FieldEntry::Temperature, ".", "", "20", "", 20, false},
    {"leading zeros are dropped", FieldEntry::Reserve, ".", "007", "7", "", 7, true},
    {"the greatest reserve", FieldEntry::Reserve, ".", "90", "90", "", 90, true},
    {"a reserve over the limits", FieldEntry::Reserve, ".", "91", "0", "Value must be between  0 and  90", 0, false},
    {"self-discharge with two decimals", FieldEntry::SelfDischarge, ".", "2.75", "2.75", "", 275, true},
    {"self-discharge with the locale's comma", FieldEntry::SelfDischarge, ",", "2,5", "2,5", "", 250, true},
    {"a full stop under the locale's comma", FieldEntry::SelfDischarge, ",", "2.25", "2,25", "", 225, true},
    {"self-discharge with three decimals", FieldEntry::SelfDischarge, ".", "2.755", "0.25",
     "Value must be between  0 and  50", 25, false},
    {"self-discharge over the limits", FieldEntry::SelfDischarge, ".", "50.01", "0.25",
     "Value must be between  0 and  50", 25, false},
    {"a separator without decimals", FieldEntry::SelfDischarge, ".", "3.", "0.25", "Value must be between  0 and  50",
     25, false},
    {"a target life", FieldEntry::TargetDays, ".", "150", "150", "", 150, false},
    {"the longest target, conditions stay off", FieldEntry::TargetDays, ".", "36500", "36500", "", 36500, false},
    {"a target of 0 days", FieldEntry::TargetDays, ".", "0", "", "Value must be between  1 and  36500", std::nullopt,
     false},
    {"an emptied target asks for none", FieldEntry::TargetDays, ".", "", "", "", std::nullopt, false},
};

class PanelVisits : public testing::TestWithParam<Visit> {};

TEST_P(PanelVisits, ShowAndCountWhatWasLeft)
{
    const Visit &v = GetParam();
    FieldPanel panel(v.separator);
    panel.Focus(v.entry, Ctl::optAlkaline);
    panel.Edit(v.entry, v.typed);
    const FieldPanel::Leaving leaving = panel.Leave(v.entry, Ctl::optAlkaline);
    EXPECT_EQ(std::string(panel.Text(v.entry, Ctl::optAlkaline)), std::string(v.shown));
    EXPECT_EQ(std::string(leaving.message), std::string(v.message));
    EXPECT_EQ(std::string(leaving.title), std::string(*v.message ? LimitTitle : ""));
    EXPECT_EQ(Counted(panel.Inputs(), v.entry, Ctl::optAlkaline), v.counted);
    EXPECT_EQ(panel.Inputs().conditionsOn, v.conditionsOn);
}

INSTANTIATE_TEST_SUITE_P(Table, PanelVisits, testing::ValuesIn(Visits), RowName());

TEST(FieldPanel, KeyFilter)
{
    const FieldPanel dot(".");
    const FieldPanel comma(",");
    EXPECT_TRUE(dot.KeyPasses(FieldEntry::Temperature, '-'));
    EXPECT_FALSE(dot.KeyPasses(FieldEntry::Reserve, '-'));
    EXPECT_FALSE(dot.KeyPasses(FieldEntry::TargetDays, '.'));
    EXPECT_TRUE(dot.KeyPasses(FieldEntry::SelfDischarge, '.'));
    EXPECT_FALSE(dot.KeyPasses(FieldEntry::SelfDischarge, ','));
    EXPECT_TRUE(comma.KeyPasses(FieldEntry::SelfDischarge, ','));
    EXPECT_TRUE(comma.KeyPasses(FieldEntry::SelfDischarge, '.'));
    EXPECT_TRUE(dot.KeyPasses(FieldEntry::Reserve, Key::Backspace));
    EXPECT_FALSE(dot.KeyPasses(FieldEntry::Reserve, 'e'));
    EXPECT_FALSE(dot.KeyPasses(FieldEntry::Reserve, '+'));
    // The longest texts of the limits: "-20", "50.00", "90", "36500".
    EXPECT_TRUE(FieldPanel::Fits(FieldEntry::Temperature, 3) && !FieldPanel::Fits(FieldEntry::Temperature, 4));
    EXPECT_TRUE(FieldPanel::Fits(FieldEntry::SelfDischarge, 5) && !FieldPanel::Fits(FieldEntry::SelfDischarge, 6));
    EXPECT_TRUE(FieldPanel::Fits(FieldEntry::Reserve, 2) && !FieldPanel::Fits(FieldEntry::Reserve, 3));
    EXPECT_TRUE(FieldPanel::Fits(FieldEntry::TargetDays, 5) && !FieldPanel::Fits(FieldEntry::TargetDays, 6));
    // A paste: every character through the filter, the whole within the length.
    EXPECT_TRUE(dot.Accepts(FieldEntry::SelfDischarge, "12.5"));
    EXPECT_FALSE(dot.Accepts(FieldEntry::SelfDischarge, "12.555"));
    EXPECT_FALSE(dot.Accepts(FieldEntry::Temperature, "1e1"));
    EXPECT_FALSE(dot.Accepts(FieldEntry::Reserve, "\b"));
}

TEST(FieldPanel, SelfDischargeFollowsTheBattery)
{
    FieldPanel panel(",");
    EXPECT_EQ(std::string(panel.Text(FieldEntry::SelfDischarge, Ctl::optAlkaline)), std::string("0,25"));
    EXPECT_EQ(std::string(panel.Text(FieldEntry::SelfDischarge, Ctl::optNiCd)), std::string("15"));
    EXPECT_EQ(std::string(panel.Text(FieldEntry::SelfDischarge, Ctl::optCustom)), std::string("0"));
    // Visited and left as it was, it keeps following.
    panel.Focus(FieldEntry::SelfDischarge, Ctl::optNiCd);
    panel.Leave(FieldEntry::SelfDischarge, Ctl::optNiCd);
    EXPECT_EQ(std::string(panel.Text(FieldEntry::SelfDischarge, Ctl::optAlkaline)), std::string("0,25"));
    EXPECT_FALSE(panel.Inputs().selfDischargeTyped);
    // A value refused keeps it following.
    panel.Focus(FieldEntry::SelfDischarge, Ctl::optAlkaline);
    panel.Edit(FieldEntry::SelfDischarge, "5");
    panel.Edit(FieldEntry::SelfDischarge, "55");
    EXPECT_FALSE(panel.Leave(FieldEntry::SelfDischarge, Ctl::optAlkaline).message.empty());
    EXPECT_EQ(std::string(panel.Text(FieldEntry::SelfDischarge, Ctl::optNiCd)), std::string("15"));
    EXPECT_FALSE(panel.Inputs().selfDischargeTyped);
    EXPECT_FALSE(panel.Inputs().conditionsOn);
    // Typed, it stays.
    panel.Focus(FieldEntry::SelfDischarge, Ctl::optAlkaline);
    panel.Edit(FieldEntry::SelfDischarge, "3");
    panel.Leave(FieldEntry::SelfDischarge, Ctl::optAlkaline);
    EXPECT_EQ(std::string(panel.Text(FieldEntry::SelfDischarge, Ctl::optNiCd)), std::string("3"));
}

TEST(FieldPanel, EditsWithinTheLimitsCountAtOnce)
{
    FieldPanel panel(".");
    panel.Focus(FieldEntry::Temperature, Ctl::optAlkaline);
    panel.Edit(FieldEntry::Temperature, "-");
    EXPECT_FALSE(panel.Inputs().conditionsOn);
    panel.Edit(FieldEntry::Temperature, "-5");
    EXPECT_TRUE(panel.Inputs().conditionsOn);
    EXPECT_EQ(panel.Inputs().temperatureC, -5);
    // Past the limits the last value within them counts until the check on leaving.
    panel.Edit(FieldEntry::Temperature, "-50");
    EXPECT_EQ(panel.Inputs().temperatureC, -5);
    panel.Leave(FieldEntry::Temperature, Ctl::optAlkaline);
    EXPECT_EQ(panel.Inputs().temperatureC, 20);
    EXPECT_FALSE(panel.Inputs().conditionsOn);
    // The switch, and the install date: empty or no day of the calendar counts today.
    panel.SetConditionsOn(true);
    EXPECT_TRUE(panel.Inputs().conditionsOn);
    panel.SetInstalled("2025-02-28");
    EXPECT_TRUE(panel.Inputs().installed.has_value());
    panel.SetInstalled("2025-02-29");
    EXPECT_FALSE(panel.Inputs().installed.has_value());
    panel.SetInstalled("");
    EXPECT_FALSE(panel.Inputs().installed.has_value());
}

TEST(FieldPanel, PassingThroughChangesNothing)
{
    // The focus comes to each entry and leaves it with nothing typed, as Tab through the panel does.
    FieldPanel panel(".");
    for (const FieldEntryRow &row : FieldEntries) {
        panel.Focus(row.entry, Ctl::optAlkaline);
        const FieldPanel::Leaving leaving = panel.Leave(row.entry, Ctl::optAlkaline);
        EXPECT_EQ(leaving.message, "") << row.word;
        EXPECT_FALSE(leaving.restored) << row.word;
    }
    EXPECT_FALSE(panel.Inputs().AnyGiven());
    EXPECT_FALSE(panel.Inputs().conditionsOn);
    // Self-discharge still follows the battery: the figure shown was never the user's.
    EXPECT_FALSE(panel.Inputs().selfDischargeTyped);
    EXPECT_EQ(panel.Text(FieldEntry::SelfDischarge, Ctl::optNiCd), "15");
}

} // namespace
