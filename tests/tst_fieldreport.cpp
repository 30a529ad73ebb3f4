#include "core/entrylimits.h"
#include "core/fieldconditions.h"
#include "core/fieldreport.h"
#include "core/inputwords.h"
#include "core/replacedate.h"
#include "core/targetsearch.h"
#include "session/calculation.h"
#include "tests/cases/fieldreportcases.h"

#include "tests/support/casename.h"

#include <gtest/gtest.h>

#include <chrono>
#include <span>
#include <string>

// The breakdown of the daily use, the field conditions' model, the replace-by date and the searches
// for a target life, against rows worked by hand.
namespace {

using namespace std::chrono;
using FieldReportCases::None;

constexpr year_month_day Today{year{2026}, December, day{13}};

// The calculation with the battery and the operation given in the command line's words.
void Prepare(Calculation &calc, std::string_view battery, std::string_view operation, std::string_view uses = "10")
{
    bool chosen = false;
    for (const Choice &c : BatteryChoices)
        if (c.name == battery) {
            calc.Select(c.option);
            chosen = true;
        }
    if (!chosen) {
        calc.Select(Ctl::optCustom);
        calc.Enter(Ctl::txtCustom, battery);
    }
    for (const Choice &c : OperationChoices)
        if (c.name == operation)
            calc.Select(c.option);
    calc.Enter(Ctl::txtTimesDay, uses);
}

int OrNone(const std::optional<int> &value)
{
    return value.value_or(None);
}

TargetSearch SearchOf(const Calculation &calc, double share, int reserve, int selfDischarge, int days)
{
    return TargetSearch(calc.State(), calc.State().Capacity, share, reserve, selfDischarge, days);
}

TEST(FieldReport, BreakdownAtStart)
{
    Calculation calc(".");
    const FieldReport report = FieldReport::Build(calc.State(), calc.View(), {}, Today);
    // 2.972222, 15.27778, 2.1, 0.5944445, 2.972222 and 19.12444 of 43.04111 mAH.
    const char *mah[] = {"3.0", "15.3", "2.1", "0.6", "3.0", "19.1"};
    const char *share[] = {"6.9", "35.5", "4.9", "1.4", "6.9", "44.4"};
    for (std::size_t i = 0; i < report.breakdown.size(); ++i) {
        EXPECT_EQ(report.breakdown[i].mahText, std::string(mah[i]));
        EXPECT_EQ(report.breakdown[i].shareText, std::string(share[i]));
        EXPECT_EQ(report.breakdown[i].part, &DailyUseParts[i]);
    }
    EXPECT_FALSE(report.field);
    EXPECT_FALSE(report.target);
}

TEST(FieldReport, Fields)
{
    for (const FieldReportCases::Field &c : FieldReportCases::Fields) {
        Calculation calc(".");
        Prepare(calc, c.battery, c.operation, c.usesPerDay);
        FieldInputs inputs;
        inputs.conditionsOn = true;
        inputs.temperatureC = c.temperature;
        if (c.selfDischargeHundredths != None)
            inputs.selfDischargeTyped = c.selfDischargeHundredths;
        inputs.reservePercent = c.reserve;
        if (c.targetDays != None)
            inputs.targetDays = c.targetDays;
        const FieldReport report = FieldReport::Build(calc.State(), calc.View(), inputs, Today);
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(report.field);
        const FieldReport::Field &f = *report.field;
        EXPECT_EQ(calc.Shown(Ctl::txtBatteryLife), c.batteryLife);
        EXPECT_EQ(f.shareText, c.share) << "share";
        EXPECT_EQ(f.usableText, c.usable) << "usable";
        EXPECT_EQ(f.life.lifeText, c.fieldLife) << "life";
        EXPECT_EQ(f.life.transmissionsText, c.transmissions) << "tx";
        EXPECT_EQ(f.selfDischargeMahText, c.selfDischargeMah) << "lost";
        EXPECT_EQ(f.noFigures, (std::string_view(c.battery) != "alkaline" && std::string_view(c.battery) != "nicd"));
        EXPECT_TRUE(f.chain.size() == 6 && f.chain.back().value == f.life.lifeText);
        ASSERT_EQ(report.target.has_value(), c.targetDays != None);
        if (report.target) {
            EXPECT_EQ(OrNone(report.target->mostUsesPerDay), c.mostUses) << "most uses";
            EXPECT_EQ(OrNone(report.target->smallestCapacityMah), c.smallestCapacity) << "capacity";
        }
    }
}

TEST(FieldReport, TargetsWithoutConditions)
{
    for (const FieldReportCases::Target &c : FieldReportCases::Targets) {
        Calculation calc(".");
        Prepare(calc, "alkaline", c.operation);
        FieldInputs inputs;
        inputs.targetDays = c.days;
        const FieldReport report = FieldReport::Build(calc.State(), calc.View(), inputs, Today);
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(report.field);
        ASSERT_TRUE(report.target);
        EXPECT_EQ(OrNone(report.target->mostUsesPerDay), c.mostUses);
        EXPECT_EQ(OrNone(report.target->smallestCapacityMah), c.smallestCapacity);
    }
}

// The bisections rest on the life falling with the uses and rising with the capacity: every value
// of both ranges is tried for a spread of calculations, and the answer is the edge of what reaches.
TEST(FieldReport, SearchesAgreeWithEveryValue)
{
    struct Setting {
        const char *battery;
        const char *operation;
        bool saver;
        int temperature;
        int selfDischarge;
        int reserve;
        int days;
        bool everyCapacity;
    };
    const Setting settings[] = {
        {"alkaline", "auto-off", false, -10, 25, 20, 155, true}, {"nicd", "auto-off", false, 20, 1500, 0, 60, true},
        {"nicd", "intercom", true, -20, 5000, 90, 1, true},      {"alkaline", "intercom", false, 0, 0, 0, 5, false},
        {"10000", "auto-off", false, 7, 333, 45, 100, false},    {"alkaline", "auto-off", false, 20, 0, 0, 729, false},
        {"alkaline", "auto-off", false, 20, 0, 0, 1, false},
    };
    const EntryRow &uses = *FindEntry(Ctl::txtTimesDay);
    const EntryRow &capacity = *FindEntry(Ctl::txtCustom);
    for (const Setting &s : settings) {
        Calculation calc(".");
        Prepare(calc, s.battery, s.operation);
        if (s.saver)
            calc.Select(Ctl::ckbBatterySaver);
        const Ctl battery = std::string_view(s.battery) == "nicd"       ? Ctl::optNiCd
                            : std::string_view(s.battery) == "alkaline" ? Ctl::optAlkaline
                                                                        : Ctl::optCustom;
        const TargetSearch search =
            SearchOf(calc, CapacitySharePercent(battery, s.temperature), s.reserve, s.selfDischarge, s.days);
        std::optional<int> most;
        for (int u = static_cast<int>(uses.low); u <= uses.high; ++u) {
            const bool reached = search.ReachedWithUses(u);
            ASSERT_TRUE(!reached || !most || *most == u - 1) << "more uses reach what fewer do not";
            if (reached)
                most = u;
        }
        EXPECT_EQ(search.MostUses(), most);
        if (!s.everyCapacity)
            continue;
        std::optional<int> smallest;
        for (int c = static_cast<int>(capacity.low); c <= capacity.high; ++c) {
            const bool reached = search.ReachedWithCapacity(c);
            ASSERT_TRUE(reached || !smallest) << "a larger capacity falls short of what a smaller reaches";
            if (reached && !smallest)
                smallest = c;
        }
        EXPECT_EQ(search.SmallestCapacity(), smallest);
    }
}

TEST(FieldReport, ConditionsOffLeaveTheLifeAsShown)
{
    Calculation calc(".");
    Prepare(calc, "nicd", "auto-off");
    FieldInputs inputs;
    // The figures stay unused while the conditions are off.
    inputs.temperatureC = -20;
    inputs.reservePercent = 90;
    inputs.installed = year_month_day{year{2026}, January, day{1}};
    const FieldReport report = FieldReport::Build(calc.State(), calc.View(), inputs, Today);
    EXPECT_FALSE(report.field);
    EXPECT_DOUBLE_EQ(report.lifeDays, 116.2);
    // 2026-01-01 plus 116 whole days.
    EXPECT_EQ(ReplaceDate::IsoText(report.replaceBy), std::string("2026-04-27"));
}

TEST(FieldReport, SelfDischargeFollowsTheBatteryUntilTyped)
{
    FieldInputs inputs;
    EXPECT_EQ(inputs.SelfDischargeHundredths(Ctl::optAlkaline), 25);
    EXPECT_EQ(inputs.SelfDischargeHundredths(Ctl::optNiCd), 1500);
    EXPECT_EQ(inputs.SelfDischargeHundredths(Ctl::optCustom), 0);
    inputs.selfDischargeTyped = 0;
    EXPECT_EQ(inputs.SelfDischargeHundredths(Ctl::optNiCd), 0);
    inputs.selfDischargeTyped = 310;
    EXPECT_EQ(inputs.SelfDischargeHundredths(Ctl::optAlkaline), 310);
}

struct Share {
    const char *name;
    Ctl battery;
    int temperature;
    double share;
};

const Share Shares[] = {
    {"alkaline -20", Ctl::optAlkaline, -20, 40},
    {"alkaline -10", Ctl::optAlkaline, -10, 60},
    {"alkaline -7", Ctl::optAlkaline, -7, 66},
    {"alkaline 0", Ctl::optAlkaline, 0, 80},
    {"alkaline 5", Ctl::optAlkaline, 5, 85},
    {"alkaline 19", Ctl::optAlkaline, 19, 99},
    {"alkaline 20", Ctl::optAlkaline, 20, 100},
    {"alkaline 50", Ctl::optAlkaline, 50, 100},
    {"nicd -20", Ctl::optNiCd, -20, 50},
    {"nicd -5", Ctl::optNiCd, -5, 80},
    {"nicd 0", Ctl::optNiCd, 0, 90},
    {"nicd 1", Ctl::optNiCd, 1, 90.5},
    {"nicd 5", Ctl::optNiCd, 5, 92.5},
    {"nicd 35", Ctl::optNiCd, 35, 100},
    {"custom -20", Ctl::optCustom, -20, 100},
};

class CapacityShare : public testing::TestWithParam<Share> {};

TEST_P(CapacityShare, FollowsTheTemperature)
{
    const Share &c = GetParam();
    EXPECT_DOUBLE_EQ(CapacitySharePercent(c.battery, c.temperature), c.share);
}

INSTANTIATE_TEST_SUITE_P(Table, CapacityShare, testing::ValuesIn(Shares), RowName());

struct Value {
    const char *text;
    FieldEntry entry;
    const char *separator;
    int value; // None: refused
};

using enum FieldEntry;
const Value Values[] = {
    {"-20", Temperature, ".", -20},      {"-21", Temperature, ".", None},
    {"50", Temperature, ".", 50},        {"51", Temperature, ".", None},
    {"-0", Temperature, ".", 0},         {"+5", Temperature, ".", None},
    {"5.0", Temperature, ".", None},     {"-", Temperature, ".", None},
    {"", Temperature, ".", None},        {" 5", Temperature, ".", None},
    {"0.25", SelfDischarge, ".", 25},    {"0,25", SelfDischarge, ",", 25},
    {"0.25", SelfDischarge, ",", 25},    {"0,25", SelfDischarge, ".", None},
    {"15", SelfDischarge, ".", 1500},    {"15.5", SelfDischarge, ".", 1550},
    {"50", SelfDischarge, ".", 5000},    {"50.00", SelfDischarge, ".", 5000},
    {"50.01", SelfDischarge, ".", None}, {"0.255", SelfDischarge, ".", None},
    {"15.", SelfDischarge, ".", None},   {".5", SelfDischarge, ".", None},
    {"-1", SelfDischarge, ".", None},    {"90", Reserve, ".", 90},
    {"91", Reserve, ".", None},          {"-0", Reserve, ".", None},
    {"0", TargetDays, ".", None},        {"1", TargetDays, ".", 1},
    {"0001", TargetDays, ".", 1},        {"36500", TargetDays, ".", 36500},
    {"36501", TargetDays, ".", None},    {"99999999999999999999", TargetDays, ".", None},
};

class FieldValues : public testing::TestWithParam<Value> {};

TEST_P(FieldValues, ReadAndWriteBack)
{
    const Value &c = GetParam();
    const std::optional<int> read = ReadFieldValue(c.entry, c.text, c.separator);
    EXPECT_EQ(OrNone(read), c.value);
    if (read && c.text == FieldValueText(c.entry, *read, c.separator))
        return;
    if (read) { // The written text reads back to the same value.
        EXPECT_EQ(ReadFieldValue(c.entry, FieldValueText(c.entry, *read, c.separator), c.separator), read);
    }
}

// The entry's number, the text and the separator, as the rows were always named.
INSTANTIATE_TEST_SUITE_P(Table, FieldValues, testing::ValuesIn(Values), [](const auto &info) {
    const Value &c = info.param;
    return CaseName(info.index, std::to_string(static_cast<int>(c.entry)) + " " + c.text + " " + c.separator);
});

TEST(FieldReport, LimitMessages)
{
    EXPECT_EQ(FieldLimitMessage(FieldEntry::Temperature, "."), std::string("Value must be between  -20 and  50"));
    EXPECT_EQ(FieldLimitMessage(FieldEntry::SelfDischarge, ","), std::string("Value must be between  0 and  50"));
    EXPECT_EQ(FieldLimitMessage(FieldEntry::Reserve, "."), std::string("Value must be between  0 and  90"));
    EXPECT_EQ(FieldLimitMessage(FieldEntry::TargetDays, "."), std::string("Value must be between  1 and  36500"));
    EXPECT_EQ(FieldValueText(FieldEntry::SelfDischarge, 25, ","), std::string("0,25"));
    EXPECT_EQ(FieldValueText(FieldEntry::SelfDischarge, 1050, "."), std::string("10.5"));
    EXPECT_EQ(FieldValueText(FieldEntry::SelfDischarge, 5, "."), std::string("0.05"));
    EXPECT_EQ(FieldValueText(FieldEntry::Temperature, -7, "."), std::string("-7"));
}

struct Date {
    const char *name;
    std::string text;
    std::string refusal;
};

const Date Dates[] = {
    {"a date", "2026-12-13", ""},
    {"leap day", "2024-02-29", ""},
    {"leap day of 2000", "2000-02-29", ""},
    {"no leap day in 1900", "1900-02-29", "\"1900-02-29\" is not a date: February 1900 has 28 days"},
    {"no leap day", "2025-02-29", "\"2025-02-29\" is not a date: February 2025 has 28 days"},
    {"31 April", "2026-04-31", "\"2026-04-31\" is not a date: April 2026 has 30 days"},
    {"day 0", "2026-01-00", "\"2026-01-00\" is not a date: January 2026 has 31 days"},
    {"month 13", "2026-13-01", "\"2026-13-01\" is not a date: there is no month 13"},
    {"year 0", "0000-01-01", "\"0000-01-01\" is not a date: there is no year 0"},
    {"short", "2026-1-1", "expected a date as YYYY-MM-DD, got \"2026-1-1\""},
    {"slashes", "2026/01/01", "expected a date as YYYY-MM-DD, got \"2026/01/01\""},
    {"signs", "2026-+1-01", "expected a date as YYYY-MM-DD, got \"2026-+1-01\""},
    {"empty", "", "expected a date as YYYY-MM-DD, got \"\""},
};

class IsoDates : public testing::TestWithParam<Date> {};

TEST_P(IsoDates, ReadOrRefused)
{
    const Date &c = GetParam();
    EXPECT_EQ(ReplaceDate::Refusal(c.text), c.refusal);
    const ReplaceDate::Reading r = ReplaceDate::ReadIso(c.text);
    EXPECT_EQ(r.result == ReplaceDate::Read::Date, c.refusal.empty());
    if (c.refusal.empty()) {
        EXPECT_EQ(ReplaceDate::IsoText(r.date), c.text);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, IsoDates, testing::ValuesIn(Dates), RowName());

TEST(FieldReport, ReplaceBy)
{
    const auto after = [](const char *installed, double days) {
        return ReplaceDate::IsoText(ReplaceDate::After(ReplaceDate::ReadIso(installed).date, days));
    };
    EXPECT_EQ(after("2026-12-13", 155.2), std::string("2027-05-17"));
    EXPECT_EQ(after("2024-02-28", 1.9), std::string("2024-02-29"));
    EXPECT_EQ(after("2023-02-28", 1), std::string("2023-03-01"));
    EXPECT_EQ(after("2026-12-13", 0.9), std::string("2026-12-13"));
    EXPECT_EQ(after("2024-01-01", 366), std::string("2025-01-01"));
    EXPECT_EQ(after("0001-01-01", 5208.3), std::string("0015-04-06"));

    // The field life counts when the conditions are on: the first worked row from today.
    Calculation calc(".");
    FieldInputs inputs;
    inputs.conditionsOn = true;
    inputs.temperatureC = -10;
    inputs.reservePercent = 20;
    const FieldReport report = FieldReport::Build(calc.State(), calc.View(), inputs, Today);
    EXPECT_EQ(ReplaceDate::IsoText(report.installed), std::string("2026-12-13"));
    EXPECT_EQ(ReplaceDate::IsoText(report.replaceBy), std::string("2027-05-17"));
    EXPECT_EQ(
        report.field->ChainLine(),
        std::string("Rated capacity 14000 mAH → At -10 °C (60 %) 8400 mAH → Less the reserve of 20 % 1680 mAH → "
                    "Usable 6720 mAH → Lost to self-discharge of 0.25 % a month 42.8 mAH → Field life 155.2 days"));
}

TEST(FieldReport, LocaleSeparator)
{
    Calculation calc(",");
    Prepare(calc, "nicd", "auto-off");
    FieldInputs inputs;
    inputs.conditionsOn = true;
    inputs.temperatureC = 5;
    inputs.reservePercent = 15;
    inputs.selfDischargeTyped = 1050;
    const FieldReport report = FieldReport::Build(calc.State(), calc.View(), inputs, Today);
    EXPECT_EQ(report.field->usableText, std::string("3931,25"));
    EXPECT_EQ(report.field->life.lifeText, std::string("78,9"));
    EXPECT_EQ(report.field->shareText, std::string("92,5"));
    EXPECT_EQ(report.field->selfDischargeText, std::string("10,5"));
    EXPECT_EQ(report.breakdown[1].mahText, std::string("15,3"));
}

} // namespace
