#include "tests/support/fakewindow.h"

#include <QtTest>

#include <string>
#include <vector>

using namespace std::string_literals;

namespace {

using Steps = std::vector<FakeControlView::UserStep>;

using Window = FakeWindow;

constexpr Ctl Entries[] = {Ctl::txtTimesDay, Ctl::txtRespondTime, Ctl::txtTXperUse,
                           Ctl::txtAvgTXTime, Ctl::txtAvgRXTime, Ctl::txtCustom};

// Leaving an entry by clicking a result box, which takes the focus and has no handlers.
constexpr Ctl Away = Ctl::txtTotalUse;

QString Limits(const char *low, const char *high)
{
    return QStringLiteral("Entered value is outside of limits: Value must be between  %1 and  %2").arg(low, high);
}

const QString OverDay = QStringLiteral("Data entry error: The Callbox operation you have specified is not possible.  "
                                       "There isn't that many seconds in a day.");

// Typing 100 uses per day and a response time of 255 s, both accepted: 52400 seconds a day.
const Steps BusyDay{Ctl::txtTimesDay, "100"s, Ctl::txtRespondTime, "255"s};

Steps operator+(Steps a, const Steps &b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

} // namespace

Q_DECLARE_METATYPE(Ctl)
Q_DECLARE_METATYPE(Steps)

// The numeric entries driven through their events as the user types into them and leaves them.
class TestEntryHandlers : public QObject {
    Q_OBJECT

private slots:
    void keyFilter_data();
    void keyFilter();
    void sequences_data();
    void sequences();
    void respondTimeCalculatesAsTyped();
    void restoredSevenCharactersAllSelected();
    void commaSeparatorInResults();
};

void TestEntryHandlers::keyFilter_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("passed");
    QTest::addColumn<bool>("movesOn");

    QTest::newRow("0") << int('0') << int('0') << false;
    QTest::newRow("5") << int('5') << int('5') << false;
    QTest::newRow("9") << int('9') << int('9') << false;
    QTest::newRow("Backspace") << 8 << 8 << false;
    QTest::newRow("letter") << int('a') << 0 << false;
    QTest::newRow("capital") << int('Z') << 0 << false;
    QTest::newRow("full stop") << int('.') << 0 << false;
    QTest::newRow("comma") << int(',') << 0 << false;
    QTest::newRow("minus") << int('-') << 0 << false;
    QTest::newRow("plus") << int('+') << 0 << false;
    QTest::newRow("space") << int(' ') << 0 << false;
    QTest::newRow("character before 0") << int('/') << 0 << false;
    QTest::newRow("character after 9") << int(':') << 0 << false;
    QTest::newRow("Tab") << 9 << 0 << false;
    QTest::newRow("Escape") << 27 << 0 << false;
    QTest::newRow("Delete") << 127 << 0 << false;
    QTest::newRow("NUL") << 0 << 0 << false;
    QTest::newRow("e acute") << 0xE9 << 0 << false;
    QTest::newRow("Enter") << 13 << 0 << true;
}

void TestEntryHandlers::keyFilter()
{
    QFETCH(int, code);
    QFETCH(int, passed);
    QFETCH(bool, movesOn);

    for (Ctl entry : Entries) {
        Window w;
        w.view.UserClick(Ctl::optCustom);
        w.view.UserClick(entry);
        const std::string text = w.view.Text(entry);
        QCOMPARE(w.handlers.KeyTyped(entry, code), passed);
        QCOMPARE(w.view.Text(entry), text);
        QVERIFY(w.view.Focus() == (movesOn ? Ctl::txtBatteryLife : entry));
        QVERIFY(w.view.Messages().empty());
    }
}

void TestEntryHandlers::sequences_data()
{
    QTest::addColumn<Steps>("steps");
    QTest::addColumn<Ctl>("entry");
    QTest::addColumn<QString>("entryText");
    QTest::addColumn<QString>("capacity");
    QTest::addColumn<QString>("totalUse");
    QTest::addColumn<QString>("batteryLife");
    QTest::addColumn<QString>("transmissions");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<Ctl>("focus");

    const QStringList none;

    QTest::newRow("letter discarded")
        << Steps{Ctl::txtTimesDay, "a"s} << Ctl::txtTimesDay << "10" << "14000" << "43" << "325.5" << "6510"
        << none << Ctl::txtTimesDay;
    QTest::newRow("full stop discarded")
        << Steps{Ctl::txtRespondTime, "1.5"s} << Ctl::txtRespondTime << "15" << "14000" << "45.9" << "305"
        << "6100" << none << Ctl::txtRespondTime;
    QTest::newRow("Enter moves on")
        << Steps{Ctl::txtTimesDay, "20\r"s} << Ctl::txtTimesDay << "20" << "14000" << "66.8" << "209.5" << "8380"
        << none << Ctl::txtBatteryLife;
    QTest::newRow("Enter out of limits stays")
        << Steps{Ctl::txtTXperUse, "25\r"s} << Ctl::txtTXperUse << " 2" << "14000" << "43" << "325.5" << "6510"
        << QStringList{Limits("1", "20")} << Ctl::txtTXperUse;

    QTest::newRow("emptied TXperUse shows 0")
        << Steps{Ctl::txtTXperUse, "\b"s} << Ctl::txtTXperUse << "0" << "14000" << "25.1" << "557.7" << "0"
        << none << Ctl::txtTXperUse;
    QTest::newRow("emptied TXperUse left")
        << Steps{Ctl::txtTXperUse, "\b"s, Away} << Ctl::txtTXperUse << " 2" << "14000" << "43" << "325.5"
        << "6510" << QStringList{Limits("1", "20")} << Ctl::txtTXperUse;
    QTest::newRow("emptied TXperUse left for the next entry")
        << Steps{Ctl::txtTXperUse, "\b"s, Ctl::txtAvgTXTime} << Ctl::txtTXperUse << " 2" << "14000" << "43"
        << "325.5" << "6510" << QStringList{Limits("1", "20")} << Ctl::txtTXperUse;
    QTest::newRow("0 in TXperUse")
        << Steps{Ctl::txtTXperUse, "0"s, Away} << Ctl::txtTXperUse << " 2" << "14000" << "43" << "325.5"
        << "6510" << QStringList{Limits("1", "20")} << Ctl::txtTXperUse;
    QTest::newRow("20 in TXperUse accepted")
        << Steps{Ctl::txtTXperUse, "20"s, Away} << Ctl::txtTXperUse << "20" << "14000" << "204.5" << "68.4"
        << "13680" << none << Away;

    QTest::newRow("emptied TimesDay")
        << Steps{Ctl::txtTimesDay, "\b"s} << Ctl::txtTimesDay << "" << "14000" << "19.2" << "729.1" << "0"
        << none << Ctl::txtTimesDay;
    QTest::newRow("emptied TimesDay left")
        << Steps{Ctl::txtTimesDay, "\b"s, Away} << Ctl::txtTimesDay << " 10" << "14000" << "43" << "325.5"
        << "6510" << none << Ctl::txtTimesDay;
    QTest::newRow("0 in TimesDay accepted")
        << Steps{Ctl::txtTimesDay, "0"s, Away} << Ctl::txtTimesDay << "0" << "14000" << "19.2" << "729.1" << "0"
        << none << Away;
    QTest::newRow("100 in TimesDay accepted")
        << Steps{Ctl::txtTimesDay, "100"s, Away} << Ctl::txtTimesDay << "100" << "14000" << "257.6" << "54.3"
        << "10860" << none << Away;
    QTest::newRow("101 in TimesDay")
        << Steps{Ctl::txtTimesDay, "101"s, Away} << Ctl::txtTimesDay << " 10" << "14000" << "43" << "325.5"
        << "6510" << QStringList{Limits("0", "100")} << Ctl::txtTimesDay;

    QTest::newRow("300 in RespondTime")
        << Steps{Ctl::txtRespondTime, "300"s} << Ctl::txtRespondTime << "300" << "14000" << "214.1" << "65.3"
        << "1306" << none << Ctl::txtRespondTime;
    QTest::newRow("300 in RespondTime left")
        << Steps{Ctl::txtRespondTime, "300"s, Away} << Ctl::txtRespondTime << " 10" << "14000" << "43"
        << "325.5" << "6510" << QStringList{Limits("1", "255")} << Ctl::txtRespondTime;

    QTest::newRow("50 in Custom")
        << Steps{Ctl::optCustom, Ctl::txtCustom, "50"s} << Ctl::txtCustom << "50" << "50" << "43" << "1.1" << "22"
        << none << Ctl::txtCustom;
    QTest::newRow("50 in Custom left")
        << Steps{Ctl::optCustom, Ctl::txtCustom, "50"s, Away} << Ctl::txtCustom << " 10000" << " 10000" << "43"
        << "232.5" << "4650" << QStringList{Limits("100", "100000")} << Ctl::txtCustom;
    QTest::newRow("100 in Custom accepted")
        << Steps{Ctl::optCustom, Ctl::txtCustom, "100"s, Away} << Ctl::txtCustom << "100" << "100" << "43"
        << "2.3" << "46" << none << Away;
    QTest::newRow("emptied Custom")
        << Steps{Ctl::optCustom, Ctl::txtCustom, "\b"s} << Ctl::txtCustom << "" << "" << "43" << "0" << "0"
        << none << Ctl::txtCustom;
    QTest::newRow("emptied Custom left")
        << Steps{Ctl::optCustom, Ctl::txtCustom, "\b"s, Away} << Ctl::txtCustom << " 10000" << " 10000" << "43"
        << "232.5" << "4650" << QStringList{Limits("100", "100000")} << Ctl::txtCustom;
    // " 100000" has seven characters, all selected on return: the 7 typed replaces every one.
    QTest::newRow("restored 100000 typed over")
        << Steps{Ctl::optCustom, Ctl::txtCustom, "100000"s, Away, Ctl::txtCustom, "5"s, Away, "7"s}
        << Ctl::txtCustom << "7" << "7" << "43" << "0.1" << "2" << QStringList{Limits("100", "100000")}
        << Ctl::txtCustom;

    QTest::newRow("busy day, 25 s transmissions")
        << BusyDay + Steps{Ctl::txtAvgTXTime, "25"s} << Ctl::txtAvgTXTime << "25" << "14000" << "2313.3" << "6"
        << "1200" << none << Ctl::txtAvgTXTime;
    QTest::newRow("busy day, 255 s transmissions are over a day")
        << BusyDay + Steps{Ctl::txtAvgTXTime, "255"s} << Ctl::txtAvgTXTime << "255" << "14000" << "2313.3"
        << "6" << "1200" << QStringList{OverDay} << Ctl::txtAvgTXTime;
    QTest::newRow("busy day, over a day left")
        << BusyDay + Steps{Ctl::txtAvgTXTime, "255"s, Away} << Ctl::txtAvgTXTime << " 5" << "14000" << "1703.1"
        << "8.2" << "1640" << QStringList{OverDay} << Ctl::txtAvgTXTime;
    QTest::newRow("busy day, over a day and out of limits left")
        << BusyDay + Steps{Ctl::txtAvgRXTime, "999"s, Away} << Ctl::txtAvgRXTime << " 2" << "14000" << "1703.1"
        << "8.2" << "1640" << QStringList{OverDay, Limits("1", "255")} << Ctl::txtAvgRXTime;
    QTest::newRow("busy day, over a day, Enter")
        << BusyDay + Steps{Ctl::txtAvgTXTime, "255\r"s} << Ctl::txtAvgTXTime << " 5" << "14000" << "1703.1"
        << "8.2" << "1640" << QStringList{OverDay} << Ctl::txtAvgTXTime;
}

void TestEntryHandlers::sequences()
{
    QFETCH(Steps, steps);
    QFETCH(Ctl, entry);
    QFETCH(QString, entryText);
    QFETCH(QString, capacity);
    QFETCH(QString, totalUse);
    QFETCH(QString, batteryLife);
    QFETCH(QString, transmissions);
    QFETCH(QStringList, messages);
    QFETCH(Ctl, focus);

    Window w;
    w.view.Perform(steps);

    QCOMPARE(w.Shown(entry), entryText);
    QCOMPARE(w.Shown(Ctl::txtCapacity), capacity);
    QCOMPARE(w.Shown(Ctl::txtTotalUse), totalUse);
    QCOMPARE(w.Shown(Ctl::txtBatteryLife), batteryLife);
    QCOMPARE(w.Shown(Ctl::txtTransmissions), transmissions);
    QCOMPARE(w.Messages(), messages);
    QVERIFY(w.view.Focus() == focus);
    // Only the entry that has the focus is highlighted.
    for (Ctl e : Entries) {
        const bool focused = w.view.Focus() == e;
        QVERIFY(w.view.BackColor(e) == (focused ? Black : White));
        QVERIFY(w.view.ForeColor(e) == (focused ? White : Black));
    }
}

void TestEntryHandlers::respondTimeCalculatesAsTyped()
{
    Window w;
    w.view.UserClick(Ctl::txtRespondTime);
    struct Key {
        char code;
        float respondTime;
        float resetTime;
        const char *total;
    };
    const Key keys[] = {{'3', 3, 10, "40.9"}, {'0', 30, 30, "54.8"}, {'0', 300, 300, "214.1"}};
    for (const Key &key : keys) {
        const std::size_t writes = w.view.Writes().size();
        w.view.UserType(key.code);
        QCOMPARE(w.state.RespondTime, key.respondTime);
        QCOMPARE(w.state.ResetTime, key.resetTime);
        QCOMPARE(w.TotalsWrittenSince(writes), QStringList{QString::fromLatin1(key.total)});
    }

    w.view.UserClick(Away);
    QCOMPARE(w.Messages(), QStringList{Limits("1", "255")});
    QCOMPARE(w.state.RespondTime, 10.0f);
    QCOMPARE(w.state.ResetTime, 10.0f);
}

void TestEntryHandlers::restoredSevenCharactersAllSelected()
{
    Window w;
    w.view.Perform({Ctl::optCustom, Ctl::txtCustom, "100000"s, Away, Ctl::txtCustom, "5"s, Away});
    QCOMPARE(w.Shown(Ctl::txtCustom), QStringLiteral(" 100000"));
    QCOMPARE(w.Shown(Ctl::txtCapacity), QStringLiteral(" 100000"));
    QCOMPARE(w.state.Capacity, 100000.0f);
    QVERIFY(w.view.Focus() == Ctl::txtCustom);
    QCOMPARE(w.view.Selection(Ctl::txtCustom), (std::pair<int, int>(0, 7)));
    QCOMPARE(w.state.SavedValue, 100000.0f);
}

void TestEntryHandlers::commaSeparatorInResults()
{
    Window w(",");
    w.view.Perform({Ctl::optCustom, Ctl::txtCustom, "50"s});
    QCOMPARE(w.Shown(Ctl::txtBatteryLife), QStringLiteral("1,1"));
    w.view.Perform({Away});
    QCOMPARE(w.Messages(), QStringList{Limits("100", "100000")});
    QCOMPARE(w.Shown(Ctl::txtCustom), QStringLiteral(" 10000"));
    QCOMPARE(w.Shown(Ctl::txtBatteryLife), QStringLiteral("232,5"));
}

QTEST_APPLESS_MAIN(TestEntryHandlers)
#include "tst_entryhandlers.moc"
