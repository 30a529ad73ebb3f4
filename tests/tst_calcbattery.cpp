#include "core/calcbattery.h"
#include "core/calcstate.h"
#include "core/numbertext.h"
#include "tests/cases/calcbatterycases.h"
#include "tests/support/fakecontrolview.h"

#include <QtTest>

#include <array>
#include <cmath>

namespace {

using CalcBatteryCases::Inputs;

// A whole day of operation: 100 * (255 + 6 * 30 + 6 * 29 + 255) seconds.
constexpr Inputs FullDay{.timesDay = 100, .respondTime = 255, .resetTime = 255, .txPerUse = 6, .avgTXTime = 30, .avgRXTime = 29};
// The same with response messages of 30 s: 87000 seconds.
constexpr Inputs OverDay{.timesDay = 100, .respondTime = 255, .resetTime = 255, .txPerUse = 6, .avgTXTime = 30, .avgRXTime = 30};

constexpr Ctl ResultBoxes[] = {Ctl::txtTotalUse, Ctl::txtBatteryLife, Ctl::txtTransmissions};

QString Shown(const FakeControlView &view, Ctl id)
{
    return QString::fromStdString(view.Text(id));
}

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

} // namespace

Q_DECLARE_METATYPE(CalcBatteryCases::Inputs)

// The battery calculation against the results the window shows for known inputs.
class TestCalcBattery : public QObject {
    Q_OBJECT

private slots:
    void currentsAreSinglePrecision();
    void results_data();
    void results();
    void startValuesGiveTheDailyFigures();
    void wholeDayPasses();
    void overADayShowsTheMessageAndKeepsTheResults();
};

void TestCalcBattery::currentsAreSinglePrecision()
{
    CalcState s;
    s.SetStartValues();
    QCOMPARE(s.OffCurrent, 0.8f);
    QCOMPARE(s.SaverCurrent, 67.8f);
    QCOMPARE(QString::number(double(s.OffCurrent), 'g', 15), QStringLiteral("0.800000011920929"));
    QCOMPARE(QString::number(double(s.SaverCurrent), 'g', 15), QStringLiteral("67.8000030517578"));
    QCOMPARE(s.OnCurrent, 107.0f);
    QCOMPARE(s.RXCurrent, 189.0f);
}

void TestCalcBattery::results_data()
{
    QTest::addColumn<Inputs>("inputs");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("firstTotal");
    QTest::addColumn<QString>("totalUse");
    QTest::addColumn<QString>("batteryLife");
    QTest::addColumn<QString>("transmissions");

    for (const auto &c : CalcBatteryCases::Results)
        QTest::newRow(c.name) << c.inputs << c.separator << c.firstTotal << c.totalUse << c.batteryLife << c.transmissions;
}

void TestCalcBattery::results()
{
    QFETCH(Inputs, inputs);
    QFETCH(QString, separator);
    QFETCH(QString, firstTotal);
    QFETCH(QString, totalUse);
    QFETCH(QString, batteryLife);
    QFETCH(QString, transmissions);

    CalcState s;
    s.SetStartValues();
    inputs.ApplyTo(s);
    FakeControlView view(separator.toStdString());
    CalcBattery(s, view);

    const auto uses = Uses(s);
    double sum = 0;
    for (float use : uses)
        sum += use;
    QCOMPARE(QString::fromStdString(SingleText(static_cast<float>(sum), view.DecimalSeparator())), firstTotal);

    // The designed texts of the result boxes are not results: each box must have been written.
    for (Ctl box : ResultBoxes)
        QVERIFY(WritesTo(view, box) > 0);
    QCOMPARE(Shown(view, Ctl::txtTotalUse), totalUse);
    QCOMPARE(Shown(view, Ctl::txtBatteryLife), batteryLife);
    QCOMPARE(Shown(view, Ctl::txtTransmissions), transmissions);
    QCOMPARE(s.CalcError, 0.0f);
    QVERIFY(view.Messages().empty());
    // The capacity box belongs to the selections.
    QCOMPARE(WritesTo(view, Ctl::txtCapacity), 0);
}

void TestCalcBattery::startValuesGiveTheDailyFigures()
{
    CalcState s;
    s.SetStartValues();
    QCOMPARE(s.TXCurrent, 550.0f);
    QCOMPARE(s.Capacity, 14000.0f);
    QCOMPARE(s.OperationMode, 1.0f);
    QCOMPARE(s.TimesDay, 10.0f);
    QCOMPARE(s.RespondTime, 10.0f);
    QCOMPARE(s.TXperUse, 2.0f);
    QCOMPARE(s.AvgTXTime, 5.0f);
    QCOMPARE(s.AvgRXTime, 2.0f);
    QCOMPARE(s.ResetTime, 10.0f);
    QCOMPARE(s.CalcError, 0.0f);

    FakeControlView view;
    CalcBattery(s, view);
    QCOMPARE(s.DailyOnTime, 340.0f);
    QCOMPARE(s.StandbyTime, 86060.0f);
    const double expected[] = {2.972222, 15.27778, 2.1, 0.5944445, 2.972222, 19.12444};
    const auto uses = Uses(s);
    for (std::size_t i = 0; i < uses.size(); ++i)
        QVERIFY2(Near(uses[i], expected[i]), qPrintable(QStringLiteral("use %1 is %2").arg(i).arg(uses[i], 0, 'g', 9)));
}

void TestCalcBattery::wholeDayPasses()
{
    CalcState s;
    s.SetStartValues();
    FullDay.ApplyTo(s);
    FakeControlView view;
    CalcBattery(s, view);

    QVERIFY(view.Messages().empty());
    QCOMPARE(s.CalcError, 0.0f);
    QCOMPARE(s.DailyOnTime, 86400.0f);
    QCOMPARE(s.StandbyTime, 0.0f);
    QCOMPARE(s.StandbyUse, 0.0f);
    QCOMPARE(Shown(view, Ctl::txtTotalUse), QStringLiteral("5197.1"));
    QCOMPARE(Shown(view, Ctl::txtBatteryLife), QStringLiteral("2.6"));
    QCOMPARE(Shown(view, Ctl::txtTransmissions), QStringLiteral("1560"));
}

void TestCalcBattery::overADayShowsTheMessageAndKeepsTheResults()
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

    QCOMPARE(view.Messages().size(), std::size_t(1));
    QCOMPARE(QString::fromStdString(view.Messages()[0].text),
             QStringLiteral("The Callbox operation you have specified is not possible.  "
                            "There isn't that many seconds in a day."));
    QCOMPARE(QString::fromStdString(view.Messages()[0].title), QStringLiteral("Data entry error"));
    QCOMPARE(s.CalcError, 1.0f);
    QCOMPARE(s.DailyOnTime, 87000.0f);
    QCOMPARE(s.StandbyTime, 0.0f);
    QVERIFY(Uses(s) == usesBefore);
    QCOMPARE(view.Writes().size(), writesBefore);
    QCOMPARE(Shown(view, Ctl::txtTotalUse), QStringLiteral("5197.1"));
    QCOMPARE(Shown(view, Ctl::txtBatteryLife), QStringLiteral("2.6"));
    QCOMPARE(Shown(view, Ctl::txtTransmissions), QStringLiteral("1560"));

    // The flag lasts until the next calculation, which clears it.
    Inputs{}.ApplyTo(s);
    CalcBattery(s, view);
    QCOMPARE(s.CalcError, 0.0f);
    QCOMPARE(view.Messages().size(), std::size_t(1));
    QCOMPARE(Shown(view, Ctl::txtTotalUse), QStringLiteral("43"));
}

QTEST_APPLESS_MAIN(TestCalcBattery)
#include "tst_calcbattery.moc"
