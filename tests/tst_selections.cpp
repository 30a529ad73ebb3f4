#include "tests/support/guidriver.h"
#include "tests/support/windowtestmain.h"
#include "ui/resultbox.h"

#include "core/calcstate.h"
#include "ui/calculatorwindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

namespace {

constexpr Ctl Selections[] = {Ctl::optZMR130, Ctl::optZMR270,  Ctl::optAlkaline, Ctl::optNiCd,
                              Ctl::optCustom, Ctl::optTurnoff, Ctl::optIntercom, Ctl::ckbBatterySaver};
constexpr Ctl ShownOnChoice[] = {Ctl::txtCustom, Ctl::lblCustom, Ctl::ckbBatterySaver};

QString Checked(const GuiDriver &driver)
{
    QStringList names;
    for (const Ctl id : Selections)
        if (qobject_cast<QAbstractButton *>(driver.Control(id))->isChecked())
            names << GuiDriver::Name(id);
    return names.join(u' ');
}

QString Shown(const GuiDriver &driver)
{
    QStringList names;
    for (const Ctl id : ShownOnChoice)
        if (driver.Control(id)->isVisible())
            names << GuiDriver::Name(id);
    return names.join(u' ');
}

QString Results(const GuiDriver &driver)
{
    return QStringList{driver.Text(Ctl::txtCapacity), driver.Text(Ctl::txtTotalUse), driver.Text(Ctl::txtBatteryLife),
                       driver.Text(Ctl::txtTransmissions)}
        .join(u'/');
}

} // namespace

// The option buttons and the Battery Saver box worked through the real window.
class TestSelections : public QObject {
    Q_OBJECT

private slots:
    void choosing_data();
    void choosing();
    void uncheckingRunsTheBoxHandlerFirst();
    void selectingWithoutAClick();
};

void TestSelections::choosing_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("checked");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("custom");
    QTest::addColumn<QString>("results");
    QTest::addColumn<QString>("focus");

    const QString start = QStringLiteral("optZMR130 optAlkaline optTurnoff");
    const QString saver = QStringLiteral("@optIntercom @ckbBatterySaver ");

    QTest::newRow("Custom Battery after start") << "@optCustom"
                                                << "optZMR130 optCustom optTurnoff"
                                                << "txtCustom lblCustom"
                                                << "10000"
                                                << "10000/43/232.5/4650"
                                                << "optCustom";
    QTest::newRow("NiCd hides the custom capacity") << "@optCustom @optNiCd"
                                                    << "optZMR130 optNiCd optTurnoff"
                                                    << ""
                                                    << "10000"
                                                    << "5000/43/116.2/2324"
                                                    << "optNiCd";
    QTest::newRow("Custom Battery again shows 10000") << "@optCustom @optNiCd @optCustom"
                                                      << "optZMR130 optCustom optTurnoff"
                                                      << "txtCustom lblCustom"
                                                      << "10000"
                                                      << "10000/43/232.5/4650"
                                                      << "optCustom";
    QTest::newRow("the custom capacity keeps its text while hidden")
        << "@optCustom @txtCustom 20000 <Tab> @optAlkaline @optCustom"
        << "optZMR130 optCustom optTurnoff"
        << "txtCustom lblCustom"
        << "20000"
        << "20000/43/465.1/9302"
        << "optCustom";
    QTest::newRow("Alkaline after NiCd") << "@optNiCd @optAlkaline" << start << ""
                                         << "10000"
                                         << "14000/43/325.5/6510"
                                         << "optAlkaline";
    QTest::newRow("Intercom shows the unchecked box") << "@optIntercom"
                                                      << "optZMR130 optAlkaline optIntercom"
                                                      << "ckbBatterySaver"
                                                      << "10000"
                                                      << "14000/2581.8/5.4/108"
                                                      << "optIntercom";
    QTest::newRow("Battery Saver") << saver << "optZMR130 optAlkaline optIntercom ckbBatterySaver"
                                   << "ckbBatterySaver"
                                   << "10000"
                                   << "14000/1644.7/8.5/170"
                                   << "ckbBatterySaver";
    QTest::newRow("Battery Saver unchecked") << saver + "@ckbBatterySaver"
                                             << "optZMR130 optAlkaline optIntercom"
                                             << "ckbBatterySaver"
                                             << "10000"
                                             << "14000/2581.8/5.4/108"
                                             << "ckbBatterySaver";
    QTest::newRow("Auto Turn-Off after Battery Saver") << saver + "@optTurnoff" << start << ""
                                                       << "10000"
                                                       << "14000/43/325.5/6510"
                                                       << "optTurnoff";
    QTest::newRow("Intercom after that is unchecked") << saver + "@optTurnoff @optIntercom"
                                                      << "optZMR130 optAlkaline optIntercom"
                                                      << "ckbBatterySaver"
                                                      << "10000"
                                                      << "14000/2581.8/5.4/108"
                                                      << "optIntercom";
    QTest::newRow("ZMR-270") << "@optZMR270"
                             << "optZMR270 optAlkaline optTurnoff"
                             << ""
                             << "10000"
                             << "14000/39.6/353.5/7070"
                             << "optZMR270";
    QTest::newRow("ZMR-130 again") << "@optZMR270 @optZMR130" << start << ""
                                   << "10000"
                                   << "14000/43/325.5/6510"
                                   << "optZMR130";
    QTest::newRow("every choice at once")
        << "@optZMR270 @optNiCd " + saver << "optZMR270 optNiCd optIntercom ckbBatterySaver"
        << "ckbBatterySaver"
        << "10000"
        << "5000/1641.2/3/60"
        << "ckbBatterySaver";

    // The keyboard: the focus starts on ZMR-130; Tab enters a group at its selected option and
    // the arrow keys select the next or previous option of the group, round the end.
    QTest::newRow("Right selects the next model") << "<Right>"
                                                  << "optZMR270 optAlkaline optTurnoff"
                                                  << ""
                                                  << "10000"
                                                  << "14000/39.6/353.5/7070"
                                                  << "optZMR270";
    QTest::newRow("Down selects the next model") << "<Down>"
                                                 << "optZMR270 optAlkaline optTurnoff"
                                                 << ""
                                                 << "10000"
                                                 << "14000/39.6/353.5/7070"
                                                 << "optZMR270";
    QTest::newRow("Left goes round to the last model") << "<Left>"
                                                       << "optZMR270 optAlkaline optTurnoff"
                                                       << ""
                                                       << "10000"
                                                       << "14000/39.6/353.5/7070"
                                                       << "optZMR270";
    QTest::newRow("Up goes round to the last model") << "<Up>"
                                                     << "optZMR270 optAlkaline optTurnoff"
                                                     << ""
                                                     << "10000"
                                                     << "14000/39.6/353.5/7070"
                                                     << "optZMR270";
    QTest::newRow("Right and Left come back") << "<Right> <Left>" << start << ""
                                              << "10000"
                                              << "14000/43/325.5/6510"
                                              << "optZMR130";
    QTest::newRow("Tab then Right selects NiCd") << "<Tab> <Right>"
                                                 << "optZMR130 optNiCd optTurnoff"
                                                 << ""
                                                 << "10000"
                                                 << "5000/43/116.2/2324"
                                                 << "optNiCd";
    QTest::newRow("two steps to Custom Battery") << "<Tab> <Down> <Right>"
                                                 << "optZMR130 optCustom optTurnoff"
                                                 << "txtCustom lblCustom"
                                                 << "10000"
                                                 << "10000/43/232.5/4650"
                                                 << "optCustom";
    QTest::newRow("Up goes round to Custom Battery") << "<Tab> <Up>"
                                                     << "optZMR130 optCustom optTurnoff"
                                                     << "txtCustom lblCustom"
                                                     << "10000"
                                                     << "10000/43/232.5/4650"
                                                     << "optCustom";
    QTest::newRow("Tab passes the unselected options and the hidden entry") << "<Tab> <Tab> <Down>"
                                                                            << "optZMR130 optAlkaline optIntercom"
                                                                            << "ckbBatterySaver"
                                                                            << "10000"
                                                                            << "14000/2581.8/5.4/108"
                                                                            << "optIntercom";
    QTest::newRow("Space checks the box") << "<Tab> <Tab> <Down> <Tab> <Space>"
                                          << "optZMR130 optAlkaline optIntercom ckbBatterySaver"
                                          << "ckbBatterySaver"
                                          << "10000"
                                          << "14000/1644.7/8.5/170"
                                          << "ckbBatterySaver";
    QTest::newRow("the arrows go round the options, not to the box")
        << "<Tab> <Tab> <Down> <Tab> <Space> <Shift+Tab> <Right>" << start << ""
        << "10000"
        << "14000/43/325.5/6510"
        << "optTurnoff";
    QTest::newRow("Space on the selected option changes nothing") << "<Space>" << start << ""
                                                                  << "10000"
                                                                  << "14000/43/325.5/6510"
                                                                  << "optZMR130";
}

void TestSelections::choosing()
{
    QFETCH(QString, script);
    QFETCH(QString, checked);
    QFETCH(QString, shown);
    QFETCH(QString, custom);
    QFETCH(QString, results);
    QFETCH(QString, focus);

    GuiDriver driver;
    QVERIFY(driver.Show());
    QCOMPARE(driver.Run(script), QString());

    QCOMPARE(Checked(driver), checked);
    QCOMPARE(Shown(driver), shown);
    QCOMPARE(driver.Text(Ctl::txtCustom), custom);
    QCOMPARE(Results(driver), results);
    QCOMPARE(driver.FocusName(), focus);
    QCOMPARE(driver.MessageLines(), QStringList());
    QCOMPARE(driver.EntryColourProblem(), QString());
}

// Auto Turn-Off unchecks the hidden Battery Saver box, which runs the box's own handler first:
// one calculation for Intercom, then the one for Auto Turn-Off.
void TestSelections::uncheckingRunsTheBoxHandlerFirst()
{
    GuiDriver driver;
    QVERIFY(driver.Show());
    QCOMPARE(driver.Run(QStringLiteral("@optIntercom @ckbBatterySaver")), QString());
    QCOMPARE(driver.Window().State().OperationMode, 3.0f);

    QSignalSpy totals(static_cast<ResultBox *>(driver.Control(Ctl::txtTotalUse)), &ResultBox::textChanged);
    QCOMPARE(driver.Run(QStringLiteral("@optTurnoff")), QString());

    QStringList shownTotals;
    for (const QList<QVariant> &arguments : totals)
        shownTotals << arguments.at(0).toString();
    QCOMPARE(shownTotals, (QStringList{"2581.8", "43"}));
    QCOMPARE(driver.Window().State().OperationMode, 1.0f);
    QVERIFY(!qobject_cast<QAbstractButton *>(driver.Control(Ctl::ckbBatterySaver))->isChecked());
    QVERIFY(driver.Control(Ctl::ckbBatterySaver)->isHidden());

    // Unchecked already: nothing changes state, so only the option's own calculation runs.
    totals.clear();
    QCOMPARE(driver.Run(QStringLiteral("@optTurnoff")), QString());
    QCOMPARE(totals.count(), 0);
    QCOMPARE(Results(driver), QStringLiteral("14000/43/325.5/6510"));
}

// Selecting with the keyboard or an assistive tool's toggle runs the handler as a click does.
void TestSelections::selectingWithoutAClick()
{
    GuiDriver driver;
    QVERIFY(driver.Show());
    QCOMPARE(driver.Run(QStringLiteral("<Right>")), QString());
    QCOMPARE(driver.Window().State().TXCurrent, 427.0f);
    QCOMPARE(driver.Run(QStringLiteral("<Right>")), QString());
    QCOMPARE(driver.Window().State().TXCurrent, 550.0f);
    QCOMPARE(driver.FocusName(), QStringLiteral("optZMR130"));

    qobject_cast<QAbstractButton *>(driver.Control(Ctl::optIntercom))->toggle();
    QCOMPARE(Results(driver), QStringLiteral("14000/2581.8/5.4/108"));
    QVERIFY(driver.Control(Ctl::ckbBatterySaver)->isVisible());
    qobject_cast<QAbstractButton *>(driver.Control(Ctl::ckbBatterySaver))->toggle();
    QCOMPARE(Results(driver), QStringLiteral("14000/1644.7/8.5/170"));
    qobject_cast<QAbstractButton *>(driver.Control(Ctl::optTurnoff))->toggle();
    QCOMPARE(Results(driver), QStringLiteral("14000/43/325.5/6510"));
    QVERIFY(driver.Control(Ctl::ckbBatterySaver)->isHidden());
    QCOMPARE(driver.Window().State().OperationMode, 1.0f);
}

WINDOW_TEST_MAIN(TestSelections)
#include "tst_selections.moc"
