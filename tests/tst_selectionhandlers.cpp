#include "tests/support/fakewindow.h"

#include <QtTest>

#include <string>
#include <vector>

using namespace std::string_literals;

namespace {

using Steps = std::vector<FakeControlView::UserStep>;

using Window = FakeWindow;

} // namespace

Q_DECLARE_METATYPE(Steps)

// The option buttons and the Battery Saver box, clicked in sequences as the user would.
class TestSelectionHandlers : public QObject {
    Q_OBJECT

private slots:
    void sequences_data();
    void sequences();
};

void TestSelectionHandlers::sequences_data()
{
    QTest::addColumn<Steps>("steps");
    QTest::addColumn<QString>("capacity");
    QTest::addColumn<bool>("customShown");
    QTest::addColumn<QString>("customText");
    QTest::addColumn<bool>("saverShown");
    QTest::addColumn<bool>("saverChecked");
    QTest::addColumn<float>("operationMode");
    QTest::addColumn<QString>("totalUse");
    QTest::addColumn<QString>("batteryLife");
    QTest::addColumn<QString>("transmissions");
    // The total daily use written during the last click, one text per calculation.
    QTest::addColumn<QStringList>("lastTotals");

    QTest::newRow("Custom after start")
        << Steps{Ctl::optCustom} << "10000" << true << "10000" << false << false << 1.0f << "43" << "232.5"
        << "4650" << QStringList{"43"};
    QTest::newRow("NiCd after Custom")
        << Steps{Ctl::optCustom, Ctl::optNiCd} << "5000" << false << "10000" << false << false << 1.0f << "43"
        << "116.2" << "2324" << QStringList{"43"};
    QTest::newRow("Custom again")
        << Steps{Ctl::optCustom, Ctl::optNiCd, Ctl::optCustom} << "10000" << true << "10000" << false << false
        << 1.0f << "43" << "232.5" << "4650" << QStringList{"43"};
    QTest::newRow("Alkaline after NiCd")
        << Steps{Ctl::optNiCd, Ctl::optAlkaline} << "14000" << false << "10000" << false << false << 1.0f << "43"
        << "325.5" << "6510" << QStringList{"43"};
    QTest::newRow("Custom keeps its text while hidden")
        << Steps{Ctl::optCustom, Ctl::txtCustom, "20000"s, Ctl::optNiCd, Ctl::optCustom} << "20000" << true
        << "20000" << false << false << 1.0f << "43" << "465.1" << "9302" << QStringList{"43"};

    QTest::newRow("Intercom")
        << Steps{Ctl::optIntercom} << "14000" << false << "10000" << true << false << 2.0f << "2581.8" << "5.4"
        << "108" << QStringList{"2581.8"};
    QTest::newRow("Battery Saver checked")
        << Steps{Ctl::optIntercom, Ctl::ckbBatterySaver} << "14000" << false << "10000" << true << true << 3.0f
        << "1644.7" << "8.5" << "170" << QStringList{"1644.7"};
    QTest::newRow("Battery Saver unchecked")
        << Steps{Ctl::optIntercom, Ctl::ckbBatterySaver, Ctl::ckbBatterySaver} << "14000" << false << "10000"
        << true << false << 2.0f << "2581.8" << "5.4" << "108" << QStringList{"2581.8"};
    QTest::newRow("Auto Turn-Off after Battery Saver")
        << Steps{Ctl::optIntercom, Ctl::ckbBatterySaver, Ctl::optTurnoff} << "14000" << false << "10000" << false
        << false << 1.0f << "43" << "325.5" << "6510" << QStringList{"2581.8", "43"};
    QTest::newRow("Intercom after Auto Turn-Off after Battery Saver")
        << Steps{Ctl::optIntercom, Ctl::ckbBatterySaver, Ctl::optTurnoff, Ctl::optIntercom} << "14000" << false
        << "10000" << true << false << 2.0f << "2581.8" << "5.4" << "108" << QStringList{"2581.8"};
    QTest::newRow("Auto Turn-Off after Intercom")
        << Steps{Ctl::optIntercom, Ctl::optTurnoff} << "14000" << false << "10000" << false << false << 1.0f
        << "43" << "325.5" << "6510" << QStringList{"43"};
    QTest::newRow("Intercom with custom capacity")
        << Steps{Ctl::optCustom, Ctl::txtCustom, "20000"s, Ctl::optIntercom} << "20000" << true << "20000" << true
        << false << 2.0f << "2581.8" << "7.7" << "154" << QStringList{"2581.8"};

    QTest::newRow("ZMR-270")
        << Steps{Ctl::optZMR270} << "14000" << false << "10000" << false << false << 1.0f << "39.6" << "353.5"
        << "7070" << QStringList{"39.6"};
    QTest::newRow("ZMR-130 again")
        << Steps{Ctl::optZMR270, Ctl::optZMR130} << "14000" << false << "10000" << false << false << 1.0f << "43"
        << "325.5" << "6510" << QStringList{"43"};
}

void TestSelectionHandlers::sequences()
{
    QFETCH(Steps, steps);
    QFETCH(QString, capacity);
    QFETCH(bool, customShown);
    QFETCH(QString, customText);
    QFETCH(bool, saverShown);
    QFETCH(bool, saverChecked);
    QFETCH(float, operationMode);
    QFETCH(QString, totalUse);
    QFETCH(QString, batteryLife);
    QFETCH(QString, transmissions);
    QFETCH(QStringList, lastTotals);

    Window w;
    const FakeControlView::UserStep last = steps.back();
    steps.pop_back();
    w.view.Perform(steps);
    const std::size_t writes = w.view.Writes().size();
    w.view.Perform({last});

    QStringList totals;
    for (std::size_t i = writes; i < w.view.Writes().size(); ++i)
        if (w.view.Writes()[i].id == Ctl::txtTotalUse)
            totals << QString::fromStdString(w.view.Writes()[i].text);
    QCOMPARE(totals, lastTotals);

    QCOMPARE(w.Shown(Ctl::txtCapacity), capacity);
    QCOMPARE(w.state.Capacity, capacity.toFloat());
    QCOMPARE(w.view.IsVisible(Ctl::txtCustom), customShown);
    QCOMPARE(w.view.IsVisible(Ctl::lblCustom), customShown);
    QCOMPARE(w.Shown(Ctl::txtCustom), customText);
    QCOMPARE(w.view.IsVisible(Ctl::ckbBatterySaver), saverShown);
    QCOMPARE(w.view.IsChecked(Ctl::ckbBatterySaver), saverChecked);
    QCOMPARE(w.state.OperationMode, operationMode);
    QCOMPARE(w.Shown(Ctl::txtTotalUse), totalUse);
    QCOMPARE(w.Shown(Ctl::txtBatteryLife), batteryLife);
    QCOMPARE(w.Shown(Ctl::txtTransmissions), transmissions);
    QVERIFY(w.view.Messages().empty());
}

QTEST_APPLESS_MAIN(TestSelectionHandlers)
#include "tst_selectionhandlers.moc"
