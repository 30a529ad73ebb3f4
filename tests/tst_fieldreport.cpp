#include "session/calculation.h"
#include "core/entrylimits.h"
#include "core/fieldconditions.h"
#include "core/fieldreport.h"
#include "core/inputwords.h"
#include "core/replacedate.h"
#include "core/targetsearch.h"
#include "tests/cases/fieldreportcases.h"

#include <QtTest>

#include <chrono>
#include <span>

namespace {

using namespace std::chrono;
using FieldReportCases::None;

constexpr year_month_day Today{year{2026}, December, day{13}};

QString Q(const std::string &text)
{
    return QString::fromStdString(text);
}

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

} // namespace

// The breakdown of the daily use, the field conditions' model, the replace-by date and the searches
// for a target life, against rows worked by hand.
class TestFieldReport : public QObject {
    Q_OBJECT

private slots:
    void breakdownAtStart();
    void fields();
    void targetsWithoutConditions();
    void searchesAgreeWithEveryValue();
    void conditionsOffLeaveTheLifeAsShown();
    void selfDischargeFollowsTheBatteryUntilTyped();
    void capacityShare_data();
    void capacityShare();
    void fieldValues_data();
    void fieldValues();
    void limitMessages();
    void dates_data();
    void dates();
    void replaceBy();
    void localeSeparator();
};

void TestFieldReport::breakdownAtStart()
{
    Calculation calc(".");
    const FieldReport report = FieldReport::Build(calc.State(), calc.View(), {}, Today);
    // 2.972222, 15.27778, 2.1, 0.5944445, 2.972222 and 19.12444 of 43.04111 mAH.
    const char *mah[] = {"3.0", "15.3", "2.1", "0.6", "3.0", "19.1"};
    const char *share[] = {"6.9", "35.5", "4.9", "1.4", "6.9", "44.4"};
    for (std::size_t i = 0; i < report.breakdown.size(); ++i) {
        QCOMPARE(Q(report.breakdown[i].mahText), QString(mah[i]));
        QCOMPARE(Q(report.breakdown[i].shareText), QString(share[i]));
        QCOMPARE(report.breakdown[i].part, &DailyUseParts[i]);
    }
    QVERIFY(!report.field);
    QVERIFY(!report.target);
}

void TestFieldReport::fields()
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
        const QByteArray name = c.name;
        QVERIFY2(report.field, name);
        const FieldReport::Field &f = *report.field;
        QVERIFY2(Q(calc.Shown(Ctl::txtBatteryLife)) == c.batteryLife, name);
        QVERIFY2(Q(f.shareText) == c.share, name + " share " + f.shareText.c_str());
        QVERIFY2(Q(f.usableText) == c.usable, name + " usable " + f.usableText.c_str());
        QVERIFY2(Q(f.life.lifeText) == c.fieldLife, name + " life " + f.life.lifeText.c_str());
        QVERIFY2(Q(f.life.transmissionsText) == c.transmissions, name + " tx " + f.life.transmissionsText.c_str());
        QVERIFY2(Q(f.selfDischargeMahText) == c.selfDischargeMah, name + " lost " + f.selfDischargeMahText.c_str());
        QVERIFY2(f.noFigures == (std::string_view(c.battery) != "alkaline" && std::string_view(c.battery) != "nicd"), name);
        QVERIFY2(f.chain.size() == 6 && f.chain.back().value == f.life.lifeText, name);
        QCOMPARE(report.target.has_value(), c.targetDays != None);
        if (report.target) {
            QVERIFY2(OrNone(report.target->mostUsesPerDay) == c.mostUses,
                     name + " most uses " + QByteArray::number(OrNone(report.target->mostUsesPerDay)));
            QVERIFY2(OrNone(report.target->smallestCapacityMah) == c.smallestCapacity,
                     name + " capacity " + QByteArray::number(OrNone(report.target->smallestCapacityMah)));
        }
    }
}

void TestFieldReport::targetsWithoutConditions()
{
    for (const FieldReportCases::Target &c : FieldReportCases::Targets) {
        Calculation calc(".");
        Prepare(calc, "alkaline", c.operation);
        FieldInputs inputs;
        inputs.targetDays = c.days;
        const FieldReport report = FieldReport::Build(calc.State(), calc.View(), inputs, Today);
        QVERIFY2(!report.field, c.name);
        QVERIFY2(OrNone(report.target->mostUsesPerDay) == c.mostUses, c.name);
        QVERIFY2(OrNone(report.target->smallestCapacityMah) == c.smallestCapacity, c.name);
    }
}

// The bisections rest on the life falling with the uses and rising with the capacity: every value
// of both ranges is tried for a spread of calculations, and the answer is the edge of what reaches.
void TestFieldReport::searchesAgreeWithEveryValue()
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
        {"alkaline", "auto-off", false, -10, 25, 20, 155, true},
        {"nicd", "auto-off", false, 20, 1500, 0, 60, true},
        {"nicd", "intercom", true, -20, 5000, 90, 1, true},
        {"alkaline", "intercom", false, 0, 0, 0, 5, false},
        {"10000", "auto-off", false, 7, 333, 45, 100, false},
        {"alkaline", "auto-off", false, 20, 0, 0, 729, false},
        {"alkaline", "auto-off", false, 20, 0, 0, 1, false},
    };
    const EntryRow &uses = *FindEntry(Ctl::txtTimesDay);
    const EntryRow &capacity = *FindEntry(Ctl::txtCustom);
    for (const Setting &s : settings) {
        Calculation calc(".");
        Prepare(calc, s.battery, s.operation);
        if (s.saver)
            calc.Select(Ctl::ckbBatterySaver);
        const Ctl battery = std::string_view(s.battery) == "nicd" ? Ctl::optNiCd
                            : std::string_view(s.battery) == "alkaline" ? Ctl::optAlkaline
                                                                      : Ctl::optCustom;
        const TargetSearch search = SearchOf(calc, CapacitySharePercent(battery, s.temperature), s.reserve,
                                             s.selfDischarge, s.days);
        std::optional<int> most;
        for (int u = static_cast<int>(uses.low); u <= uses.high; ++u) {
            const bool reached = search.ReachedWithUses(u);
            QVERIFY2(!reached || !most || *most == u - 1, "more uses reach what fewer do not");
            if (reached)
                most = u;
        }
        QCOMPARE(search.MostUses(), most);
        if (!s.everyCapacity)
            continue;
        std::optional<int> smallest;
        for (int c = static_cast<int>(capacity.low); c <= capacity.high; ++c) {
            const bool reached = search.ReachedWithCapacity(c);
            QVERIFY2(reached || !smallest, "a larger capacity falls short of what a smaller reaches");
            if (reached && !smallest)
                smallest = c;
        }
        QCOMPARE(search.SmallestCapacity(), smallest);
    }
}

void TestFieldReport::conditionsOffLeaveTheLifeAsShown()
{
    Calculation calc(".");
    Prepare(calc, "nicd", "auto-off");
    FieldInputs inputs;
    // The figures stay unused while the conditions are off.
    inputs.temperatureC = -20;
    inputs.reservePercent = 90;
    inputs.installed = year_month_day{year{2026}, January, day{1}};
    const FieldReport report = FieldReport::Build(calc.State(), calc.View(), inputs, Today);
    QVERIFY(!report.field);
    QCOMPARE(report.lifeDays, 116.2);
    // 2026-01-01 plus 116 whole days.
    QCOMPARE(Q(ReplaceDate::IsoText(report.replaceBy)), QString("2026-04-27"));
}

void TestFieldReport::selfDischargeFollowsTheBatteryUntilTyped()
{
    FieldInputs inputs;
    QCOMPARE(inputs.SelfDischargeHundredths(Ctl::optAlkaline), 25);
    QCOMPARE(inputs.SelfDischargeHundredths(Ctl::optNiCd), 1500);
    QCOMPARE(inputs.SelfDischargeHundredths(Ctl::optCustom), 0);
    inputs.selfDischargeTyped = 0;
    QCOMPARE(inputs.SelfDischargeHundredths(Ctl::optNiCd), 0);
    inputs.selfDischargeTyped = 310;
    QCOMPARE(inputs.SelfDischargeHundredths(Ctl::optAlkaline), 310);
}

void TestFieldReport::capacityShare_data()
{
    QTest::addColumn<int>("battery");
    QTest::addColumn<int>("temperature");
    QTest::addColumn<double>("share");
    const auto row = [](const char *name, Ctl battery, int t, double share) {
        QTest::newRow(name) << static_cast<int>(battery) << t << share;
    };
    row("alkaline -20", Ctl::optAlkaline, -20, 40);
    row("alkaline -10", Ctl::optAlkaline, -10, 60);
    row("alkaline -7", Ctl::optAlkaline, -7, 66);
    row("alkaline 0", Ctl::optAlkaline, 0, 80);
    row("alkaline 5", Ctl::optAlkaline, 5, 85);
    row("alkaline 19", Ctl::optAlkaline, 19, 99);
    row("alkaline 20", Ctl::optAlkaline, 20, 100);
    row("alkaline 50", Ctl::optAlkaline, 50, 100);
    row("nicd -20", Ctl::optNiCd, -20, 50);
    row("nicd -5", Ctl::optNiCd, -5, 80);
    row("nicd 0", Ctl::optNiCd, 0, 90);
    row("nicd 1", Ctl::optNiCd, 1, 90.5);
    row("nicd 5", Ctl::optNiCd, 5, 92.5);
    row("nicd 35", Ctl::optNiCd, 35, 100);
    row("custom -20", Ctl::optCustom, -20, 100);
}

void TestFieldReport::capacityShare()
{
    QFETCH(int, battery);
    QFETCH(int, temperature);
    QFETCH(double, share);
    QCOMPARE(CapacitySharePercent(static_cast<Ctl>(battery), temperature), share);
}

void TestFieldReport::fieldValues_data()
{
    QTest::addColumn<int>("entry");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<int>("value"); // None: refused
    const auto row = [](const char *text, FieldEntry entry, const char *sep, int value) {
        QTest::newRow(qPrintable(QString("%1 %2 %3").arg(static_cast<int>(entry)).arg(text).arg(sep)))
            << static_cast<int>(entry) << QString(text) << QString(sep) << value;
    };
    using enum FieldEntry;
    row("-20", Temperature, ".", -20);
    row("-21", Temperature, ".", None);
    row("50", Temperature, ".", 50);
    row("51", Temperature, ".", None);
    row("-0", Temperature, ".", 0);
    row("+5", Temperature, ".", None);
    row("5.0", Temperature, ".", None);
    row("-", Temperature, ".", None);
    row("", Temperature, ".", None);
    row(" 5", Temperature, ".", None);
    row("0.25", SelfDischarge, ".", 25);
    row("0,25", SelfDischarge, ",", 25);
    row("0.25", SelfDischarge, ",", 25);
    row("0,25", SelfDischarge, ".", None);
    row("15", SelfDischarge, ".", 1500);
    row("15.5", SelfDischarge, ".", 1550);
    row("50", SelfDischarge, ".", 5000);
    row("50.00", SelfDischarge, ".", 5000);
    row("50.01", SelfDischarge, ".", None);
    row("0.255", SelfDischarge, ".", None);
    row("15.", SelfDischarge, ".", None);
    row(".5", SelfDischarge, ".", None);
    row("-1", SelfDischarge, ".", None);
    row("90", Reserve, ".", 90);
    row("91", Reserve, ".", None);
    row("-0", Reserve, ".", None);
    row("0", TargetDays, ".", None);
    row("1", TargetDays, ".", 1);
    row("0001", TargetDays, ".", 1);
    row("36500", TargetDays, ".", 36500);
    row("36501", TargetDays, ".", None);
    row("99999999999999999999", TargetDays, ".", None);
}

void TestFieldReport::fieldValues()
{
    QFETCH(int, entry);
    QFETCH(QString, text);
    QFETCH(QString, separator);
    QFETCH(int, value);
    const std::optional<int> read =
        ReadFieldValue(static_cast<FieldEntry>(entry), text.toStdString(), separator.toStdString());
    QCOMPARE(OrNone(read), value);
    if (read && text == QString::fromStdString(FieldValueText(static_cast<FieldEntry>(entry), *read, separator.toStdString())))
        return;
    if (read) // The written text reads back to the same value.
        QCOMPARE(ReadFieldValue(static_cast<FieldEntry>(entry),
                                FieldValueText(static_cast<FieldEntry>(entry), *read, separator.toStdString()),
                                separator.toStdString()),
                 read);
}

void TestFieldReport::limitMessages()
{
    QCOMPARE(Q(FieldLimitMessage(FieldEntry::Temperature, ".")), QString("Value must be between  -20 and  50"));
    QCOMPARE(Q(FieldLimitMessage(FieldEntry::SelfDischarge, ",")), QString("Value must be between  0 and  50"));
    QCOMPARE(Q(FieldLimitMessage(FieldEntry::Reserve, ".")), QString("Value must be between  0 and  90"));
    QCOMPARE(Q(FieldLimitMessage(FieldEntry::TargetDays, ".")), QString("Value must be between  1 and  36500"));
    QCOMPARE(Q(FieldValueText(FieldEntry::SelfDischarge, 25, ",")), QString("0,25"));
    QCOMPARE(Q(FieldValueText(FieldEntry::SelfDischarge, 1050, ".")), QString("10.5"));
    QCOMPARE(Q(FieldValueText(FieldEntry::SelfDischarge, 5, ".")), QString("0.05"));
    QCOMPARE(Q(FieldValueText(FieldEntry::Temperature, -7, ".")), QString("-7"));
}

void TestFieldReport::dates_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("refusal");
    QTest::newRow("a date") << "2026-12-13" << "";
    QTest::newRow("leap day") << "2024-02-29" << "";
    QTest::newRow("leap day of 2000") << "2000-02-29" << "";
    QTest::newRow("no leap day in 1900") << "1900-02-29" << "\"1900-02-29\" is not a date: February 1900 has 28 days";
    QTest::newRow("no leap day") << "2025-02-29" << "\"2025-02-29\" is not a date: February 2025 has 28 days";
    QTest::newRow("31 April") << "2026-04-31" << "\"2026-04-31\" is not a date: April 2026 has 30 days";
    QTest::newRow("day 0") << "2026-01-00" << "\"2026-01-00\" is not a date: January 2026 has 31 days";
    QTest::newRow("month 13") << "2026-13-01" << "\"2026-13-01\" is not a date: there is no month 13";
    QTest::newRow("year 0") << "0000-01-01" << "\"0000-01-01\" is not a date: there is no year 0";
    QTest::newRow("short") << "2026-1-1" << "expected a date as YYYY-MM-DD, got \"2026-1-1\"";
    QTest::newRow("slashes") << "2026/01/01" << "expected a date as YYYY-MM-DD, got \"2026/01/01\"";
    QTest::newRow("signs") << "2026-+1-01" << "expected a date as YYYY-MM-DD, got \"2026-+1-01\"";
    QTest::newRow("empty") << "" << "expected a date as YYYY-MM-DD, got \"\"";
}

void TestFieldReport::dates()
{
    QFETCH(QString, text);
    QFETCH(QString, refusal);
    QCOMPARE(Q(ReplaceDate::Refusal(text.toStdString())), refusal);
    const ReplaceDate::Reading r = ReplaceDate::ReadIso(text.toStdString());
    QCOMPARE(r.result == ReplaceDate::Read::Date, refusal.isEmpty());
    if (refusal.isEmpty())
        QCOMPARE(Q(ReplaceDate::IsoText(r.date)), text);
}

void TestFieldReport::replaceBy()
{
    const auto after = [](const char *installed, double days) {
        return Q(ReplaceDate::IsoText(ReplaceDate::After(ReplaceDate::ReadIso(installed).date, days)));
    };
    QCOMPARE(after("2026-12-13", 155.2), QString("2027-05-17"));
    QCOMPARE(after("2024-02-28", 1.9), QString("2024-02-29"));
    QCOMPARE(after("2023-02-28", 1), QString("2023-03-01"));
    QCOMPARE(after("2026-12-13", 0.9), QString("2026-12-13"));
    QCOMPARE(after("2024-01-01", 366), QString("2025-01-01"));
    QCOMPARE(after("0001-01-01", 5208.3), QString("0015-04-06"));

    // The field life counts when the conditions are on: the first worked row from today.
    Calculation calc(".");
    FieldInputs inputs;
    inputs.conditionsOn = true;
    inputs.temperatureC = -10;
    inputs.reservePercent = 20;
    const FieldReport report = FieldReport::Build(calc.State(), calc.View(), inputs, Today);
    QCOMPARE(Q(ReplaceDate::IsoText(report.installed)), QString("2026-12-13"));
    QCOMPARE(Q(ReplaceDate::IsoText(report.replaceBy)), QString("2027-05-17"));
    QCOMPARE(Q(report.field->ChainLine()),
             QString("Rated capacity 14000 mAH → At -10 °C (60 %) 8400 mAH → Less the reserve of 20 % 1680 mAH → "
                     "Usable 6720 mAH → Lost to self-discharge of 0.25 % a month 42.8 mAH → Field life 155.2 days"));
}

void TestFieldReport::localeSeparator()
{
    Calculation calc(",");
    Prepare(calc, "nicd", "auto-off");
    FieldInputs inputs;
    inputs.conditionsOn = true;
    inputs.temperatureC = 5;
    inputs.reservePercent = 15;
    inputs.selfDischargeTyped = 1050;
    const FieldReport report = FieldReport::Build(calc.State(), calc.View(), inputs, Today);
    QCOMPARE(Q(report.field->usableText), QString("3931,25"));
    QCOMPARE(Q(report.field->life.lifeText), QString("78,9"));
    QCOMPARE(Q(report.field->shareText), QString("92,5"));
    QCOMPARE(Q(report.field->selfDischargeText), QString("10,5"));
    QCOMPARE(Q(report.breakdown[1].mahText), QString("15,3"));
}

QTEST_GUILESS_MAIN(TestFieldReport)
#include "tst_fieldreport.moc"
