#include "core/controlevents.h"
#include "core/entrylimits.h"
#include "core/focusvisit.h"
#include "core/selectionhandlers.h"

#include <QtTest>

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

// Records the focus handlers that run; a hook may act inside the focus-lost handler, as the
// check on leaving does.
struct Recorder final : ControlEvents {
    std::vector<std::string> log;
    std::function<void(Ctl)> onLost;
    bool leavingSeen = false;
    FocusVisit *visit = nullptr;

    void FocusGained(Ctl id) override { log.push_back("gained " + std::to_string(Index(id))); }
    void FocusLost(Ctl id) override
    {
        log.push_back("lost " + std::to_string(Index(id)));
        leavingSeen = visit && visit->Leaving();
        if (onLost)
            onLost(id);
    }
    int KeyTyped(Ctl, int code) override { return code; }
    void TextChanged(Ctl) override {}
    void Clicked(Ctl) override {}
};

std::string Gained(Ctl id)
{
    return "gained " + std::to_string(Index(id));
}

std::string Lost(Ctl id)
{
    return "lost " + std::to_string(Index(id));
}

// The focus moving to id as a face moves it: the rules decide which handlers run.
void MoveFocus(FocusVisit &visit, std::optional<Ctl> &focus, Ctl id)
{
    focus = id;
    if (visit.Arrive(id, [&focus, id] { return focus == id; }) && visit.Begins(id))
        visit.Begin(id);
}

} // namespace

Q_DECLARE_METATYPE(Ctl)
Q_DECLARE_METATYPE(EntryInput)

// The rules the core decides for every face: the focus visits, the options' round under the arrow
// keys, and what an entry takes of a text put in whole.
class TestCoreRules : public QObject {
    Q_OBJECT

private slots:
    void visitsEndBeforeTheNextBegins();
    void checkTakingTheFocusBackBeginsNoVisit();
    void startedVisitEndsWithItsCheck();
    void nextOption_data();
    void nextOption();
    void entryInput_data();
    void entryInput();
};

void TestCoreRules::visitsEndBeforeTheNextBegins()
{
    Recorder events;
    FocusVisit visit;
    events.visit = &visit;
    visit.SetEvents(&events);
    std::optional<Ctl> focus;

    MoveFocus(visit, focus, Ctl::txtTimesDay);
    MoveFocus(visit, focus, Ctl::txtTimesDay);
    MoveFocus(visit, focus, Ctl::optZMR270);
    MoveFocus(visit, focus, Ctl::txtCustom);
    MoveFocus(visit, focus, Ctl::txtAvgRXTime);

    // Only the entries have visits; arriving where the visit is open runs nothing.
    const std::vector<std::string> expected{Gained(Ctl::txtTimesDay), Lost(Ctl::txtTimesDay),
                                            Gained(Ctl::txtCustom), Lost(Ctl::txtCustom),
                                            Gained(Ctl::txtAvgRXTime)};
    QCOMPARE(events.log, expected);
    QCOMPARE(visit.Open(), std::optional<Ctl>(Ctl::txtAvgRXTime));
    QVERIFY(events.leavingSeen);
    QVERIFY(!visit.Leaving());
}

void TestCoreRules::checkTakingTheFocusBackBeginsNoVisit()
{
    Recorder events;
    FocusVisit visit;
    visit.SetEvents(&events);
    std::optional<Ctl> focus;
    // The check on leaving refuses the value and puts the focus back into the entry.
    events.onLost = [&](Ctl id) { MoveFocus(visit, focus, id); };

    MoveFocus(visit, focus, Ctl::txtTXperUse);
    MoveFocus(visit, focus, Ctl::txtRespondTime);

    const std::vector<std::string> expected{Gained(Ctl::txtTXperUse), Lost(Ctl::txtTXperUse),
                                            Gained(Ctl::txtTXperUse)};
    QCOMPARE(events.log, expected);
    QCOMPARE(focus, std::optional<Ctl>(Ctl::txtTXperUse));
    QCOMPARE(visit.Open(), std::optional<Ctl>(Ctl::txtTXperUse));
}

void TestCoreRules::startedVisitEndsWithItsCheck()
{
    Recorder events;
    FocusVisit visit;
    visit.SetEvents(&events);
    std::optional<Ctl> focus = Ctl::txtTimesDay;

    visit.Start(Ctl::txtTimesDay);
    QVERIFY(events.log.empty());
    MoveFocus(visit, focus, Ctl::optTurnoff);
    QCOMPARE(events.log, std::vector<std::string>{Lost(Ctl::txtTimesDay)});

    // A start on a control without visits leaves nothing to end.
    visit.Start(Ctl::optIntercom);
    MoveFocus(visit, focus, Ctl::optTurnoff);
    QCOMPARE(events.log.size(), std::size_t(1));
}

void TestCoreRules::nextOption_data()
{
    QTest::addColumn<Ctl>("from");
    QTest::addColumn<bool>("forward");
    QTest::addColumn<QList<int>>("unavailable");
    QTest::addColumn<int>("expected");

    const int none = -1;
    auto row = [](const char *name, Ctl from, bool forward, QList<int> unavailable, int expected) {
        QTest::newRow(name) << from << forward << unavailable << expected;
    };
    row("radio forward", Ctl::optZMR130, true, {}, int(Index(Ctl::optZMR270)));
    row("radio forward from the last goes round", Ctl::optZMR270, true, {}, int(Index(Ctl::optZMR130)));
    row("battery back from the first goes round", Ctl::optAlkaline, false, {}, int(Index(Ctl::optCustom)));
    row("battery forward", Ctl::optNiCd, true, {}, int(Index(Ctl::optCustom)));
    row("battery skips one not available", Ctl::optCustom, true, {int(Index(Ctl::optAlkaline))},
        int(Index(Ctl::optNiCd)));
    row("operation back goes round", Ctl::optTurnoff, false, {}, int(Index(Ctl::optIntercom)));
    row("a question with one option left", Ctl::optZMR130, true, {int(Index(Ctl::optZMR270))}, none);
    row("from an option not available", Ctl::optNiCd, true, {int(Index(Ctl::optNiCd))}, none);
    row("from a control that is no option", Ctl::txtTimesDay, true, {}, none);
}

void TestCoreRules::nextOption()
{
    QFETCH(Ctl, from);
    QFETCH(bool, forward);
    QFETCH(QList<int>, unavailable);
    QFETCH(int, expected);

    const std::set<int> off(unavailable.begin(), unavailable.end());
    const std::optional<Ctl> next = SelectionHandlers::NextOption(
        from, forward, [&off](Ctl id) { return !off.contains(int(Index(id))); });
    QCOMPARE(next ? int(Index(*next)) : -1, expected);
}

void TestCoreRules::entryInput_data()
{
    QTest::addColumn<Ctl>("entry");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<EntryInput>("expected");

    QTest::newRow("digits") << Ctl::txtTimesDay << QByteArray("7") << EntryInput::Number;
    QTest::newRow("digits with blanks around") << Ctl::txtTimesDay << QByteArray(" 42 ") << EntryInput::Number;
    QTest::newRow("as many digits as the entry takes") << Ctl::txtTXperUse << QByteArray("20") << EntryInput::Number;
    QTest::newRow("one digit more") << Ctl::txtTXperUse << QByteArray("200") << EntryInput::Refused;
    QTest::newRow("a restored value's leading blank") << Ctl::txtCustom << QByteArray(" 100000")
                                                      << EntryInput::Number;
    QTest::newRow("a blank more than that") << Ctl::txtCustom << QByteArray("  100000") << EntryInput::Refused;
    QTest::newRow("a letter") << Ctl::txtTimesDay << QByteArray("4a") << EntryInput::Refused;
    QTest::newRow("a sign") << Ctl::txtTimesDay << QByteArray("-5") << EntryInput::Refused;
    QTest::newRow("a blank between digits") << Ctl::txtTimesDay << QByteArray("2 2") << EntryInput::Refused;
    QTest::newRow("other scripts' digits") << Ctl::txtTimesDay << QByteArray("\xd9\xa3") << EntryInput::Refused;
    QTest::newRow("blanks alone") << Ctl::txtTimesDay << QByteArray("   ") << EntryInput::Blank;
    QTest::newRow("nothing") << Ctl::txtTimesDay << QByteArray("") << EntryInput::Blank;
    QTest::newRow("a control that is no entry") << Ctl::txtTotalUse << QByteArray("7") << EntryInput::Refused;
}

void TestCoreRules::entryInput()
{
    QFETCH(Ctl, entry);
    QFETCH(QByteArray, text);
    QFETCH(EntryInput, expected);

    QCOMPARE(ReadEntryInput(entry, text.toStdString()), expected);
}

QTEST_APPLESS_MAIN(TestCoreRules)
#include "tst_corerules.moc"
