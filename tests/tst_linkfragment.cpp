#include "core/calcstate.h"
#include "core/linkfragment.h"
#include "core/useractions.h"
#include "core/windowhandlers.h"
#include "tests/cases/linkfragmentcases.h"
#include "tests/support/fakecontrolview.h"
#include "layout/layout.h"

#include <QtTest>

namespace {

QString Q(const std::string &text)
{
    return QString::fromStdString(text);
}

// The window's controls and handlers as it starts, acted on by its user: clicks, and typing over
// the whole text of an entry clicked first.
class StartedWindow final : public UserActions {
public:
    StartedWindow() : handlers_(state_, view_)
    {
        view_.SetEvents(&handlers_);
        handlers_.Loaded();
    }

    void Press(Ctl id) override { view_.UserClick(id); }

    void Type(Ctl entry, std::string_view text) override
    {
        view_.UserClick(entry);
        // An entry that had the focus already keeps its caret: the user selects its text.
        view_.SetSelection(entry, 0, static_cast<int>(view_.Text(entry).size()));
        for (char c : text)
            view_.UserType(static_cast<unsigned char>(c));
    }

    FakeControlView &View() { return view_; }

private:
    CalcState state_;
    FakeControlView view_;
    WindowHandlers handlers_;
};

} // namespace

// Reading and writing the inputs a page's link keeps, and starting a window there through its
// user's clicks and typing.
class TestLinkFragment : public QObject {
    Q_OBJECT

private slots:
    void read_data();
    void read();
    void writtenReadsBackTheSame_data();
    void writtenReadsBackTheSame();
    void applyShowsTheInputs_data();
    void applyShowsTheInputs();
    void applyGivesTheCommandLinesResults_data();
    void applyGivesTheCommandLinesResults();
    void shownInputsKeepTheAcceptedWhileTyping();
    void shownInputsKeepTheAcceptedOverADay();
};

void TestLinkFragment::read_data()
{
    QTest::addColumn<QByteArray>("fragment");
    QTest::addColumn<QString>("taken");
    QTest::addColumn<QString>("ignored");

    for (const auto &c : LinkFragmentCases::Links)
        QTest::newRow(c.name) << QByteArray::fromStdString(c.fragment) << c.taken << c.ignored;
}

void TestLinkFragment::read()
{
    QFETCH(QByteArray, fragment);
    QFETCH(QString, taken);
    QFETCH(QString, ignored);

    const LinkInputs inputs = ReadLinkFragment(fragment.toStdString());
    QCOMPARE(Q(WriteLinkFragment(inputs)), taken);
    QCOMPARE(Q(IgnoredLine(inputs)), ignored);
    QVERIFY(inputs.ignored.size() <= LinkInputs::MaxNamed);
    QCOMPARE(inputs.ignored.empty(), inputs.ignoredCount == 0);
}

void TestLinkFragment::writtenReadsBackTheSame_data()
{
    read_data();
}

void TestLinkFragment::writtenReadsBackTheSame()
{
    QFETCH(QByteArray, fragment);

    const std::string written = WriteLinkFragment(ReadLinkFragment(fragment.toStdString()));
    const LinkInputs again = ReadLinkFragment(written);
    QCOMPARE(Q(WriteLinkFragment(again)), Q(written));
    QCOMPARE(again.ignoredCount, std::size_t(0));
}

void TestLinkFragment::applyShowsTheInputs_data()
{
    read_data();
}

void TestLinkFragment::applyShowsTheInputs()
{
    QFETCH(QByteArray, fragment);

    const LinkInputs inputs = ReadLinkFragment(fragment.toStdString());
    StartedWindow window;
    FakeControlView &view = window.View();
    ApplyLinkInputs(inputs, view, window);

    QVERIFY(view.Messages().empty());
    const LinkInputs shown = ShownInputs(view, {});
    QCOMPARE(shown.radio, inputs.radio);
    QCOMPARE(shown.battery, inputs.battery);
    QCOMPARE(shown.operation, inputs.operation);
    QCOMPARE(shown.batterySaver, inputs.batterySaver);
    QCOMPARE(view.IsVisible(Ctl::txtCustom), inputs.battery == Ctl::optCustom);
    for (std::size_t i = 0; i < Entries.size(); ++i) {
        const Ctl entry = Entries[i].id;
        const std::string expected = inputs.entries[i].value_or(Layout::Of(entry).text);
        QCOMPARE(Q(view.Text(entry)), Q(expected));
    }
}

void TestLinkFragment::applyGivesTheCommandLinesResults_data()
{
    QTest::addColumn<QString>("fragment");
    QTest::addColumn<QString>("capacity");
    QTest::addColumn<QString>("totalUse");
    QTest::addColumn<QString>("batteryLife");
    QTest::addColumn<QString>("transmissions");

    // The results zmr-battery-life --calculate prints for the same inputs.
    QTest::newRow("start") << "" << "14000" << "43" << "325.5" << "6510";
    QTest::newRow("every key")
        << "radio=270&battery=nicd&operation=intercom&battery-saver=yes&uses-per-day=25&response-time=10&"
           "transmissions-per-use=2&transmission-length=5&message-length=2"
        << "5000" << "1662.4" << "3" << "150";
    QTest::newRow("custom capacity, and a value that would pass a day")
        << "battery=100000&uses-per-day=100&response-time=255&transmissions-per-use=20&transmission-length=255&"
           "message-length=1"
        << "100000" << "3213.2" << "31.1" << "62200";
}

void TestLinkFragment::applyGivesTheCommandLinesResults()
{
    QFETCH(QString, fragment);
    QFETCH(QString, capacity);
    QFETCH(QString, totalUse);
    QFETCH(QString, batteryLife);
    QFETCH(QString, transmissions);

    StartedWindow window;
    FakeControlView &view = window.View();
    ApplyLinkInputs(ReadLinkFragment(fragment.toStdString()), view, window);

    QCOMPARE(Q(view.Text(Ctl::txtCapacity)), capacity);
    QCOMPARE(Q(view.Text(Ctl::txtTotalUse)), totalUse);
    QCOMPARE(Q(view.Text(Ctl::txtBatteryLife)), batteryLife);
    QCOMPARE(Q(view.Text(Ctl::txtTransmissions)), transmissions);
}

void TestLinkFragment::shownInputsKeepTheAcceptedWhileTyping()
{
    StartedWindow window;
    FakeControlView &view = window.View();
    const LinkInputs accepted = ReadLinkFragment("uses-per-day=50&response-time=30&battery=2000");
    ApplyLinkInputs(accepted, view, window);

    // Half typed: 3 on the way to 300 (an entry's text while it has the focus), out of limits,
    // and emptied.
    view.SetText(Ctl::txtRespondTime, "3");
    view.SetText(Ctl::txtTimesDay, "300");
    view.SetText(Ctl::txtCustom, "");
    // Put back by the check on leaving, with its leading space.
    view.SetText(Ctl::txtAvgTXTime, " 7");

    const LinkInputs shown = ShownInputs(view, accepted);
    QCOMPARE(Q(WriteLinkFragment(shown)),
             QStringLiteral("radio=130&battery=2000&operation=auto-off&battery-saver=no&uses-per-day=50&"
                            "response-time=3&transmissions-per-use=2&transmission-length=7&message-length=2"));
}

void TestLinkFragment::shownInputsKeepTheAcceptedOverADay()
{
    StartedWindow window;
    FakeControlView &view = window.View();
    const LinkInputs accepted =
        ReadLinkFragment("uses-per-day=100&response-time=255&transmissions-per-use=6&transmission-length=25");
    ApplyLinkInputs(accepted, view, window);

    // 255 typed over the transmission length: the over-a-day message, and the box keeps 255.
    window.Type(Ctl::txtAvgTXTime, "255");
    QCOMPARE(view.Messages().size(), std::size_t(1));
    QCOMPARE(Q(view.Text(Ctl::txtAvgTXTime)), QStringLiteral("255"));

    const LinkInputs shown = ShownInputs(view, accepted);
    QCOMPARE(Q(WriteLinkFragment(shown)),
             QStringLiteral("radio=130&battery=alkaline&operation=auto-off&battery-saver=no&uses-per-day=100&"
                            "response-time=255&transmissions-per-use=6&transmission-length=25&message-length=2"));
    QCOMPARE(ReadLinkFragment(WriteLinkFragment(shown)).ignoredCount, std::size_t(0));
}

QTEST_APPLESS_MAIN(TestLinkFragment)
#include "tst_linkfragment.moc"
