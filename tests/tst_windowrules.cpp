#include "core/calcstate.h"
#include "core/windowhandlers.h"
#include "core/windowrules.h"
#include "layout/layoutcontrolview.h"

#include <QtTest>

#include <functional>

// The rules the monkey test and the events fuzz target check: each one, broken on its own in a
// window that keeps all the others, is the one reported.
class TestWindowRules : public QObject {
    Q_OBJECT
private slots:
    void eachRuleCatchesItsBreak_data();
    void eachRuleCatchesItsBreak();
    void overDayKeepsTheLastCompleteResults();
    void knownMessages();
};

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

} // namespace

Q_DECLARE_METATYPE(Break)

void TestWindowRules::eachRuleCatchesItsBreak_data()
{
    QTest::addColumn<Break>("breakIt");
    QTest::addColumn<QString>("rule");

    const auto text = [](Ctl id, const char *shown) {
        return Break([=](CalcState &, WindowSnapshot &w) { w[id].text = shown; });
    };
    QTest::newRow("nothing broken") << Break([](CalcState &, WindowSnapshot &) {}) << "";
    QTest::newRow("a current changed") << Break([](CalcState &s, WindowSnapshot &) { s.OffCurrent = 0.8001f; })
                                       << "fixed currents";
    QTest::newRow("focus on a hidden entry") << Break([](CalcState &, WindowSnapshot &w) { w.focus = Ctl::txtCustom; })
                                             << "focus";
    QTest::newRow("nan result") << text(Ctl::txtBatteryLife, "nan") << "number form";
    QTest::newRow("inf result") << text(Ctl::txtTotalUse, "inf") << "number form";
    QTest::newRow("result with an exponent") << text(Ctl::txtTransmissions, "6.51e3") << "number form";
    QTest::newRow("result with the other separator") << text(Ctl::txtBatteryLife, "325,5") << "number form";
    QTest::newRow("negative result") << text(Ctl::txtTransmissions, "-6510") << "number form";
    QTest::newRow("letter in an entry") << text(Ctl::txtTimesDay, "1a") << "entry text";
    QTest::newRow("entry longer than it takes") << text(Ctl::txtTXperUse, "002") << "entry text";
    QTest::newRow("blanks in an entry") << text(Ctl::txtAvgTXTime, "  ") << "entry text";
    QTest::newRow("left entry outside its limits") << Break([](CalcState &s, WindowSnapshot &w) {
        w[Ctl::txtTXperUse].text = "25";
        s.TXperUse = 25;
    }) << "entry left";
    QTest::newRow("left entry empty") << text(Ctl::txtRespondTime, "") << "entry left";
    QTest::newRow("focused entry not highlighted")
        << Break([](CalcState &, WindowSnapshot &w) { w.focus = Ctl::txtTimesDay; }) << "entry colours";
    QTest::newRow("entry value not its text") << Break([](CalcState &s, WindowSnapshot &) { s.TimesDay = 11; })
                                              << "entry value";
    QTest::newRow("reset time below the response time") << Break([](CalcState &s, WindowSnapshot &w) {
        w[Ctl::txtRespondTime].text = "20";
        s.RespondTime = 20;
    }) << "ResetTime";
    QTest::newRow("two radio models") << Break([](CalcState &, WindowSnapshot &w) { w[Ctl::optZMR270].checked = true; })
                                      << "selections";
    QTest::newRow("capacity not the battery's") << Break([](CalcState &s, WindowSnapshot &) { s.Capacity = 5000; })
                                                << "selections";
    QTest::newRow("custom entry shown for alkaline")
        << Break([](CalcState &, WindowSnapshot &w) { w[Ctl::txtCustom].shown = true; }) << "selections";
    QTest::newRow("Battery Saver checked with Auto Turn-Off")
        << Break([](CalcState &, WindowSnapshot &w) { w[Ctl::ckbBatterySaver].checked = true; }) << "OperationMode";
    QTest::newRow("over a day with no entry focused") << Break([](CalcState &s, WindowSnapshot &) { s.CalcError = 1; })
                                                      << "over a day";
    QTest::newRow("results of another calculation") << text(Ctl::txtTotalUse, "43.1") << "results";
}

void TestWindowRules::eachRuleCatchesItsBreak()
{
    QFETCH(Break, breakIt);
    QFETCH(QString, rule);

    Window window;
    CalcState state = window.state;
    WindowSnapshot snapshot = window.view.Snapshot();
    breakIt(state, snapshot);
    const auto failure = WindowRules().Check(state, snapshot);
    QCOMPARE(QString::fromStdString(failure ? failure->rule : std::string()), rule);
}

// After the over-a-day message the results stay those of the last complete calculation seen.
void TestWindowRules::overDayKeepsTheLastCompleteResults()
{
    Window window;
    WindowRules rules;
    QVERIFY(!rules.Check(window.state, window.view.Snapshot()));

    window.view.SetFocus(Ctl::txtTimesDay);
    window.view.SetText(Ctl::txtTimesDay, "100");
    window.view.SetFocus(Ctl::txtRespondTime);
    window.view.SetText(Ctl::txtRespondTime, "255");
    QVERIFY(!rules.Check(window.state, window.view.Snapshot()));
    window.view.SetFocus(Ctl::txtAvgRXTime);
    window.view.SetText(Ctl::txtAvgRXTime, "255");
    QCOMPARE(window.state.CalcError, 1.0f);
    const auto kept = rules.Check(window.state, window.view.Snapshot());
    QVERIFY2(!kept, kept ? kept->detail.c_str() : "");

    WindowSnapshot changed = window.view.Snapshot();
    changed[Ctl::txtTotalUse].text = "43";
    const auto failure = rules.Check(window.state, changed);
    QVERIFY(failure);
    QCOMPARE(QString::fromStdString(failure->rule), QStringLiteral("results"));
}

void TestWindowRules::knownMessages()
{
    QVERIFY(WindowRules::IsKnownMessage("Value must be between  1 and  20", "Entered value is outside of limits", "."));
    QVERIFY(WindowRules::IsKnownMessage("Value must be between  100 and  100000", "Entered value is outside of limits", ","));
    QVERIFY(!WindowRules::IsKnownMessage("Value must be between 1 and 20", "Entered value is outside of limits", "."));
    QVERIFY(!WindowRules::IsKnownMessage("Value must be between  1 and  21", "Entered value is outside of limits", "."));
    QVERIFY(WindowRules::IsKnownMessage(
        "The Callbox operation you have specified is not possible.  There isn't that many seconds in a day.",
        "Data entry error", "."));
    QVERIFY(!WindowRules::IsKnownMessage("Value must be between  1 and  20", "Data entry error", "."));
}

QTEST_APPLESS_MAIN(TestWindowRules)
#include "tst_windowrules.moc"
