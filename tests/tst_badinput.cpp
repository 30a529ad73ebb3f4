#include "tests/support/activewindow.h"
#include "tests/support/monkeyaction.h"
#include "tests/support/monkeychecks.h"
#include "tests/support/monkeyplayer.h"
#include "tests/support/windowtestmain.h"

#include "core/calcstate.h"
#include "layout/layout.h"
#include "ui/calculatorwindow.h"
#include "ui/qtcontrolview.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <algorithm>

// Text that reaches an entry without passing its key filter: pasted, or committed by an input
// method. Whatever it holds, the window shows no value that is not a number, and an entry that
// is left holds a whole value inside its limits, so its previous value is never lost. The same
// characters typed as keys are discarded, digits apart.
class TestBadInput : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void pastedWithShiftInsert_data();
    void pastedWithShiftInsert();
    void committedByInputMethod_data();
    void committedByInputMethod();
    void typed_data();
    void typed();
    void numberGetsIn_data();
    void numberGetsIn();
    void resultBoxTakesNothing_data();
    void resultBoxTakesNothing();
};

namespace {

using Way = MonkeyAction::PasteWay;

QtMessageHandler defaultHandler = nullptr;

// The offscreen platform warns at every message box and menu it shows.
void QuietHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg && message.startsWith(QLatin1String("This plugin does not support")))
        return;
    defaultHandler(type, context, message);
}

void BadInputTable()
{
    QTest::addColumn<Ctl>("entry");
    QTest::addColumn<QString>("text");

    const QString thousandDigits = QStringLiteral("1234567890").repeated(100);
    const std::initializer_list<std::pair<const char *, QString>> inputs{
        {"letters", QStringLiteral("abc")},
        {"digits then letters", QStringLiteral("12ab")},
        {"minus sign", QStringLiteral("-5")},
        {"plus sign", QStringLiteral("+5")},
        {"exponent", QStringLiteral("1e9")},
        {"inf", QStringLiteral("inf")},
        {"nan", QStringLiteral("nan")},
        {"a thousand digits", thousandDigits},
        {"Arabic-Indic digits", QStringLiteral(u"\u0661\u0665")},
        {"full-width digits", QStringLiteral(u"\uff11\uff15")},
        {"empty", QString()},
        {"spaces only", QStringLiteral("   ")},
        {"one space", QStringLiteral(" ")},
        {"decimal point", QStringLiteral("12.5")},
        {"decimal comma", QStringLiteral("1,5")},
        {"tab", QStringLiteral("\t")},
        {"digits around a tab", QStringLiteral("1\t5")},
        {"line break", QStringLiteral("5\n")},
    };
    for (const MonkeyChecks::Entry &entry : MonkeyChecks::Entries())
        for (const auto &[name, text] : inputs)
            QTest::addRow("%s, %s", Layout::Of(entry.id).name, name) << entry.id << text;
}

MonkeyAction Click(Ctl id)
{
    MonkeyAction action;
    action.kind = MonkeyAction::Kind::Click;
    action.target = id;
    action.at = QPointF(0.5, 0.5);
    return action;
}

MonkeyAction Key(Qt::Key key, const QString &text = QString())
{
    MonkeyAction action;
    action.key = key;
    action.text = text;
    return action;
}

MonkeyAction Paste(const QString &text, Way way)
{
    MonkeyAction action;
    action.kind = MonkeyAction::Kind::Paste;
    action.text = text;
    action.way = way;
    return action;
}

const MonkeyChecks::Entry &EntryOf(Ctl id)
{
    for (const MonkeyChecks::Entry &entry : MonkeyChecks::Entries())
        if (entry.id == id)
            return entry;
    qFatal("not an entry");
}

// A shown, active window with one entry in it, its whole text selected, and the clicks and keys
// that a user makes.
class Session {
public:
    explicit Session(Ctl entry) : entry_(entry), player_(window_, MonkeyPlayer::Boxes::Hooked) {}

    [[nodiscard]] bool Open()
    {
        if (!Edit())
            return false;
        if (!ActiveWindow::Show(&window_))
            return false;
        if (entry_ == Ctl::txtCustom)
            Play(Click(Ctl::optCustom));
        return Enter();
    }

    // Clicks into the entry; its focus-gained handler selects the text.
    [[nodiscard]] bool Enter()
    {
        Play(Click(entry_));
        return Edit()->hasFocus();
    }

    void Play(const MonkeyAction &action) { player_.Play(action); }

    QLineEdit *Edit() const { return qobject_cast<QLineEdit *>(window_.Control(entry_)); }
    const CalculatorWindow &Window() const { return window_; }
    const QStringList &Messages() const { return player_.Messages(); }

    // Leaves the entry with Tab; an entry whose value was put back keeps the focus once, so
    // it is left a second time.
    [[nodiscard]] bool Leave()
    {
        for (int attempt = 0; attempt < 2 && Edit()->hasFocus(); ++attempt)
            Play(Key(Qt::Key_Tab, QStringLiteral("\t")));
        return !Edit()->hasFocus();
    }

private:
    Ctl entry_;
    CalculatorWindow window_;
    MonkeyPlayer player_;
};

// Every rule of the window that holds between user actions, and no message but the known ones.
QString Broken(const Session &session)
{
    if (const auto failure = MonkeyChecks().Check(session.Window()))
        return failure->check + QStringLiteral(": ") + failure->detail;
    for (const QString &message : session.Messages()) {
        const qsizetype colon = message.indexOf(QLatin1String(": "));
        if (!MonkeyChecks::IsKnownMessage(message.mid(colon + 2), message.left(colon)))
            return QStringLiteral("unknown message ") + message;
    }
    return {};
}

// Pastes text over the whole selected value, and then at the end of the value, leaving the entry
// after each.
void PasteTwice(Way way)
{
    QFETCH(Ctl, entry);
    QFETCH(QString, text);
    const MonkeyChecks::Entry &limits = EntryOf(entry);

    Session session(entry);
    QVERIFY(session.Open());
    for (const bool atEnd : {false, true}) {
        const QString where = atEnd ? QStringLiteral("at the end") : QStringLiteral("over the value");
        if (atEnd) {
            QVERIFY(session.Enter());
            session.Play(Key(Qt::Key_End));
        }
        session.Play(Paste(text, way));
        QString broken = Broken(session);
        QVERIFY2(broken.isEmpty(), qPrintable(where + QStringLiteral(", before leaving: ") + broken));

        QVERIFY2(session.Leave(), qPrintable(where + QStringLiteral(": the entry keeps the focus")));
        broken = Broken(session);
        QVERIFY2(broken.isEmpty(), qPrintable(where + QStringLiteral(", after leaving: ") + broken));
        QVERIFY2(MonkeyChecks::HoldsValue(session.Edit()->text(), limits.low, limits.high),
                 qPrintable(QStringLiteral("%1: left holding \"%2\"").arg(where, session.Edit()->text())));
    }
}

} // namespace

void TestBadInput::initTestCase()
{
    defaultHandler = qInstallMessageHandler(QuietHandler);
}

void TestBadInput::pastedWithShiftInsert_data()
{
    BadInputTable();
}

void TestBadInput::pastedWithShiftInsert()
{
    PasteTwice(Way::ShiftInsert);
}

void TestBadInput::committedByInputMethod_data()
{
    BadInputTable();
}

void TestBadInput::committedByInputMethod()
{
    PasteTwice(Way::InputMethod);
}

void TestBadInput::typed_data()
{
    BadInputTable();
}

// Each character as a key press with that text; only ASCII digits get in, up to the entry's
// maximum length.
void TestBadInput::typed()
{
    QFETCH(Ctl, entry);
    QFETCH(QString, text);
    const MonkeyChecks::Entry &limits = EntryOf(entry);

    Session session(entry);
    QVERIFY(session.Open());
    const QString before = session.Edit()->text();
    QString expected;
    for (const QChar c : text)
        if (c >= u'0' && c <= u'9' && expected.size() < Layout::Of(entry).maxLength)
            expected += c;
    const bool ascii =
        std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() > 0x20 && c.unicode() < 0x7f; });
    if (ascii) {
        QTest::keyClicks(session.Edit(), text);
    } else {
        // The key of a character is its upper case, as on X11; control characters come from no
        // key of their own (a Tab key would move the focus, not type).
        for (const QChar c : text)
            session.Play(Key(c.unicode() < 0x20 ? Qt::Key_unknown : Qt::Key(c.toUpper().unicode()), c));
    }
    if (expected.isEmpty())
        expected = before;
    QCOMPARE(session.Edit()->text(), expected);
    QString broken = Broken(session);
    QVERIFY2(broken.isEmpty(), qPrintable(QStringLiteral("before leaving: ") + broken));

    QVERIFY2(session.Leave(), "the entry keeps the focus");
    broken = Broken(session);
    QVERIFY2(broken.isEmpty(), qPrintable(QStringLiteral("after leaving: ") + broken));
    QVERIFY2(MonkeyChecks::HoldsValue(session.Edit()->text(), limits.low, limits.high),
             qPrintable(QStringLiteral("left holding \"%1\"").arg(session.Edit()->text())));
}

void TestBadInput::numberGetsIn_data()
{
    QTest::addColumn<Ctl>("entry");
    QTest::addColumn<Way>("way");
    for (const MonkeyChecks::Entry &entry : MonkeyChecks::Entries()) {
        QTest::addRow("%s, Shift+Insert", Layout::Of(entry.id).name) << entry.id << Way::ShiftInsert;
        QTest::addRow("%s, input method", Layout::Of(entry.id).name) << entry.id << Way::InputMethod;
    }
}

// The same ways bring a valid number in: the tests above do paste.
void TestBadInput::numberGetsIn()
{
    QFETCH(Ctl, entry);
    QFETCH(Way, way);
    const MonkeyChecks::Entry &limits = EntryOf(entry);
    const QString number = QString::number(int(limits.low) + 7);

    Session session(entry);
    QVERIFY(session.Open());
    session.Play(Paste(number, way));
    QCOMPARE(session.Edit()->text(), number);
    QVERIFY(session.Leave());
    QCOMPARE(session.Edit()->text(), number);
    QCOMPARE(session.Window().State().*(limits.field), float(limits.low + 7));
    QCOMPARE(Broken(session), QString());
}

void TestBadInput::resultBoxTakesNothing_data()
{
    QTest::addColumn<Ctl>("box");
    QTest::addColumn<Way>("way");
    for (const Ctl box : {Ctl::txtTotalUse, Ctl::txtCapacity, Ctl::txtBatteryLife, Ctl::txtTransmissions}) {
        QTest::addRow("%s, Shift+Insert", Layout::Of(box).name) << box << Way::ShiftInsert;
        QTest::addRow("%s, input method", Layout::Of(box).name) << box << Way::InputMethod;
    }
}

// A result box takes the focus from a click, and then no text by any way.
void TestBadInput::resultBoxTakesNothing()
{
    QFETCH(Ctl, box);
    QFETCH(Way, way);

    Session session(Ctl::txtTimesDay);
    QVERIFY(session.Open());
    session.Play(Click(box));
    QVERIFY(session.Window().Control(box)->hasFocus());
    const std::string before = session.Window().View().Text(box);
    session.Play(Paste(QStringLiteral("7"), way));
    QCOMPARE(session.Window().View().Text(box), before);
    QCOMPARE(Broken(session), QString());
}

WINDOW_TEST_MAIN(TestBadInput)
#include "tst_badinput.moc"
