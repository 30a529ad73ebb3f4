// The field window beside the calculator: opened by keyboard and mouse, its panels following the
// calculator and its own entries, the check on leaving its entries, the replace-by date, the
// answers for a target life, and the calculator itself left exactly as it was.

#include "tests/support/activewindow.h"
#include "tests/support/guidriver.h"
#include "tests/support/windowtestmain.h"

#include "core/calcstate.h"
#include "core/fieldreport.h"
#include "layout/layout.h"
#include "ui/calculatorwindow.h"
#include "ui/fieldopener.h"
#include "ui/fieldwindow.h"
#include "ui/qtcontrolview.h"
#include "ui/resultbox.h"
#include "ui/usebar.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QTest>
#include <QWindow>

namespace {

QString Result(FieldWindow *field, const char *name)
{
    auto *box = field->findChild<ResultBox *>(QLatin1String(name));
    return box ? box->text() : QStringLiteral("<no %1>").arg(QLatin1String(name));
}

// Every control's place and the window's size and frame, as the calculator shows them.
QStringList Geometry(const CalculatorWindow &window)
{
    QStringList places{QStringLiteral("window %1x%2 fixed %3")
                           .arg(window.width())
                           .arg(window.height())
                           .arg(window.minimumSize() == window.maximumSize())};
    for (std::size_t i = 0; i < CtlCount; ++i) {
        const QWidget *w = window.Control(static_cast<Ctl>(i));
        const QRect r(w->mapTo(&window, QPoint(0, 0)), w->size());
        places << QStringLiteral("%1 %2,%3 %4x%5 %6")
                      .arg(w->objectName())
                      .arg(r.x())
                      .arg(r.y())
                      .arg(r.width())
                      .arg(r.height())
                      .arg(w->isVisible());
    }
    return places;
}

QStringList Results(const CalculatorWindow &window)
{
    QStringList texts;
    for (Ctl id : {Ctl::txtCapacity, Ctl::txtTotalUse, Ctl::txtBatteryLife, Ctl::txtTransmissions})
        texts << window.View().Text(id).c_str();
    return texts;
}

} // namespace

class TestFieldPanels : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void opensByKeyboard();
    void opensFromTheContextMenu();
    void calculatorStaysAsItWas();
    void workedRowsFollowTyping_data();
    void workedRowsFollowTyping();
    void breakdownFollowsEveryKeystroke();
    void leavingAnEntryChecksIt_data();
    void leavingAnEntryChecksIt();
    void keyFilterKeepsOut();
    void tabbingThroughChangesNothing();
    void replaceByDate();
    void targetAnswers_data();
    void targetAnswers();
    void everyInputAndResultIsNamed();

private:
    // Opens the field window with the shortcut and waits until it has the keyboard.
    FieldWindow *Open();
    void TypeInto(QLineEdit *edit, const QString &text);

    std::unique_ptr<GuiDriver> driver_;
    QStringList messages_;
};

void TestFieldPanels::init()
{
    messages_.clear();
    driver_ = std::make_unique<GuiDriver>();
    QVERIFY(driver_->Show());
}

void TestFieldPanels::cleanup()
{
    driver_.reset();
}

FieldWindow *TestFieldPanels::Open()
{
    CalculatorWindow &window = driver_->Window();
    QTest::keyClick(window.windowHandle(), Qt::Key_F, Qt::ControlModifier);
    FieldWindow *field = window.Fields().Window();
    if (!field || !ActiveWindow::Wait(field))
        return nullptr;
    field->SetMessageFunction([this](const QString &text, const QString &title) { messages_ << title + u'|' + text; });
    return field;
}

void TestFieldPanels::TypeInto(QLineEdit *edit, const QString &text)
{
    edit->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(edit->hasFocus());
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

void TestFieldPanels::opensByKeyboard()
{
    CalculatorWindow &window = driver_->Window();
    QVERIFY(!window.Fields().Window());
    // Shown in the context menu with its shortcut, as a desktop shows a command's keys.
    QCOMPARE(window.Fields().Command()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F));
    FieldWindow *field = Open();
    QVERIFY(field);
    QVERIFY(field->isVisible());
    QCOMPARE(field->windowTitle(), QStringLiteral("Field Conditions and Target Life"));
    QVERIFY(field->isWindow());
    // Escape closes it; the calculator is left as it was, the focus on its first control.
    QTest::keyClick(field->windowHandle(), Qt::Key_Escape);
    QTRY_VERIFY(!field->isVisible());
    QVERIFY(ActiveWindow::Wait(&window));
    QCOMPARE(driver_->FocusName(), QStringLiteral("optZMR130"));
    QVERIFY(messages_.isEmpty());
    QCOMPARE(driver_->MessageLines(), QStringList());
}

void TestFieldPanels::opensFromTheContextMenu()
{
    CalculatorWindow &window = driver_->Window();
    // A right click on a question's label, which has no menu of its own.
    QWidget *label = window.Control(Ctl::Label2);
    QTest::mouseClick(window.windowHandle(), Qt::RightButton, {}, label->mapTo(&window, label->rect().center()));
    QMenu *menu = nullptr;
    QTRY_VERIFY((menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())));
    QCOMPARE(menu->actions().size(), 1);
    QCOMPARE(menu->actions().front()->text(), QStringLiteral("&Field Conditions and Target Life..."));
    QTest::keyClick(menu, Qt::Key_Down);
    QTest::keyClick(menu, Qt::Key_Return);
    QTRY_VERIFY(window.Fields().Window() && window.Fields().Window()->isVisible());
    // No entry was left: the calculator ran no check.
    QCOMPARE(driver_->MessageLines(), QStringList());
}

void TestFieldPanels::calculatorStaysAsItWas()
{
    CalculatorWindow &window = driver_->Window();
    const QStringList before = Geometry(window);
    const QStringList results = Results(window);
    QCOMPARE(window.size(), QSize(Layout::Pixels(Layout::ClientWidth), Layout::Pixels(Layout::ClientHeight)));
    FieldWindow *field = Open();
    QVERIFY(field);
    TypeInto(field->Entry(FieldEntry::Temperature), QStringLiteral("-10"));
    TypeInto(field->Entry(FieldEntry::TargetDays), QStringLiteral("400"));
    QCOMPARE(Geometry(window), before);
    QCOMPARE(Results(window), results);
    // No control of the calculator was added or taken away: the field window is a window of its own.
    QVERIFY(!window.isAncestorOf(field));
}

void TestFieldPanels::workedRowsFollowTyping_data()
{
    QTest::addColumn<QString>("battery"); // the calculator's option clicked first, or none
    QTest::addColumn<QString>("temperature");
    QTest::addColumn<QString>("reserve");
    QTest::addColumn<QString>("selfDischarge"); // what the entry shows, following the battery
    QTest::addColumn<QString>("usable");
    QTest::addColumn<QString>("fieldLife");
    QTest::addColumn<QString>("batteryLife");

    QTest::newRow("alkaline, -10 °C, reserve 20 %") << ""
                                                    << "-10"
                                                    << "20"
                                                    << "0.25"
                                                    << "6720"
                                                    << "155.2"
                                                    << "325.5";
    QTest::newRow("NiCd, 20 °C") << "optNiCd"
                                 << "20"
                                 << "0"
                                 << "15"
                                 << "5000"
                                 << "90.4"
                                 << "116.2";
}

void TestFieldPanels::workedRowsFollowTyping()
{
    QFETCH(QString, battery);
    QFETCH(QString, temperature);
    QFETCH(QString, reserve);
    QFETCH(QString, selfDischarge);
    QFETCH(QString, usable);
    QFETCH(QString, fieldLife);
    QFETCH(QString, batteryLife);

    FieldWindow *field = Open();
    QVERIFY(field);
    auto *on = field->findChild<QCheckBox *>(QStringLiteral("fld-on"));
    QVERIFY(on && !on->isChecked());
    QCOMPARE(Result(field, "fld-life"), QString());
    if (!battery.isEmpty()) {
        // The calculator changed while the field window is open: its self-discharge follows.
        static_cast<QAbstractButton *>(driver_->Control(*GuiDriver::FromName(battery)))->click();
    }
    QCOMPARE(field->Entry(FieldEntry::SelfDischarge)->text(), selfDischarge);
    // A condition given turns the conditions on.
    TypeInto(field->Entry(FieldEntry::Temperature), temperature);
    QVERIFY(on->isChecked());
    TypeInto(field->Entry(FieldEntry::Reserve), reserve);
    QCOMPARE(Result(field, "chain3"), usable);
    QCOMPARE(Result(field, "fld-life"), fieldLife);
    QCOMPARE(driver_->Text(Ctl::txtBatteryLife), batteryLife);
    // Turned off, the field life goes and the replace-by date counts Battery Life again.
    on->click();
    QCOMPARE(Result(field, "fld-life"), QString());
    QVERIFY(messages_.isEmpty());
}

void TestFieldPanels::breakdownFollowsEveryKeystroke()
{
    FieldWindow *field = Open();
    QVERIFY(field);
    // The start values: 43 mAH a day, of which transmitting 15.3 and standby 19.1.
    QCOMPARE(Result(field, "use1"), QStringLiteral("15.3"));
    QCOMPARE(Result(field, "use5"), QStringLiteral("19.1"));
    auto *bar = field->findChild<UseBar *>(QStringLiteral("useBar"));
    QVERIFY(bar);
    CalculatorWindow &window = driver_->Window();
    // Typed into the calculator's entry while the field window stays the active one (a Wayland
    // compositor gives the calculator back only when a user asks).
    QLineEdit *timesDay = driver_->Entry(Ctl::txtTimesDay);
    timesDay->selectAll();
    QStringList transmitting;
    for (QChar c : QStringLiteral("20")) {
        QTest::keyClick(timesDay, c.toLatin1());
        // Each keystroke, not the leaving of the entry, moves the panel, as it moves the results.
        transmitting << Result(field, "use1");
        const FieldReport now = FieldReport::Build(window.State(), window.View(), {}, {});
        QCOMPARE(Result(field, "use1"), QString::fromStdString(now.breakdown[1].mahText));
        QCOMPARE(bar->Shares()[1], now.breakdown[1].sharePercent);
    }
    // 2 uses a day, then 20: transmitting is counted per use.
    QCOMPARE(transmitting, QStringList({"3.1", "30.6"}));
}

void TestFieldPanels::leavingAnEntryChecksIt_data()
{
    QTest::addColumn<int>("entry");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("kept");

    const QString title = QStringLiteral("Entered value is outside of limits|");
    QTest::newRow("too cold") << int(FieldEntry::Temperature) << "-21" << title + "Value must be between  -20 and  50"
                              << "20";
    QTest::newRow("too hot") << int(FieldEntry::Temperature) << "51" << title + "Value must be between  -20 and  50"
                             << "20";
    QTest::newRow("three decimals") << int(FieldEntry::SelfDischarge) << "0.125"
                                    << title + "Value must be between  0 and  50"
                                    << "0.25";
    QTest::newRow("self-discharge too high")
        << int(FieldEntry::SelfDischarge) << "50.01" << title + "Value must be between  0 and  50"
        << "0.25";
    // An emptied entry gets its value back without a word, as on the page.
    QTest::newRow("reserve emptied") << int(FieldEntry::Reserve) << ""
                                     << ""
                                     << "0";
    QTest::newRow("reserve 91") << int(FieldEntry::Reserve) << "91" << title + "Value must be between  0 and  90"
                                << "0";
    QTest::newRow("no target") << int(FieldEntry::TargetDays) << "0" << title + "Value must be between  1 and  36500"
                               << "";
    QTest::newRow("target too long") << int(FieldEntry::TargetDays) << "36501"
                                     << title + "Value must be between  1 and  36500"
                                     << "";
    QTest::newRow("a target empty stands") << int(FieldEntry::TargetDays) << ""
                                           << ""
                                           << "";
    QTest::newRow("a good value stands") << int(FieldEntry::SelfDischarge) << "50"
                                         << ""
                                         << "50";
}

void TestFieldPanels::leavingAnEntryChecksIt()
{
    QFETCH(int, entry);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    QFETCH(QString, kept);

    FieldWindow *field = Open();
    QVERIFY(field);
    QLineEdit *edit = field->Entry(static_cast<FieldEntry>(entry));
    TypeInto(edit, typed);
    if (typed.isEmpty())
        QTest::keyClick(edit, Qt::Key_Backspace);
    QCOMPARE(edit->text(), typed);
    // Leaving by Tab; a refused value comes back and so does the focus.
    QTest::keyClick(field->windowHandle(), Qt::Key_Tab);
    if (message.isEmpty()) {
        QTest::qWait(50);
        QCOMPARE(messages_, QStringList());
        QCOMPARE(edit->text(), kept);
        return;
    }
    QTRY_COMPARE(messages_, QStringList{message});
    QTRY_VERIFY(edit->hasFocus());
    QCOMPARE(edit->text(), kept);
    QCOMPARE(edit->selectedText(), kept);
    // Enter checks too, and keeps the focus where it is.
    QTest::keyClicks(edit, typed.isEmpty() ? QStringLiteral("x") : typed);
    QTest::keyClick(edit, Qt::Key_Return);
    QTRY_COMPARE(messages_.size(), 2);
    QTRY_COMPARE(edit->text(), kept);
    QVERIFY(edit->hasFocus());
    // The calculator ran none of its own checks.
    QCOMPARE(driver_->MessageLines(), QStringList());
}

void TestFieldPanels::keyFilterKeepsOut()
{
    FieldWindow *field = Open();
    QVERIFY(field);
    // Letters, a sign where the limits have none, a separator where the entry takes no decimals,
    // and a key past the longest text the limits allow never reach the entry.
    const struct {
        FieldEntry entry;
        QString typed;
        QString shown;
    } rows[] = {{FieldEntry::TargetDays, "1e3", "13"},
                {FieldEntry::Reserve, "-5.", "5"},
                {FieldEntry::Temperature, "-100", "-10"},
                {FieldEntry::SelfDischarge, "12.345", "12.34"}};
    for (const auto &row : rows) {
        QLineEdit *edit = field->Entry(row.entry);
        TypeInto(edit, row.typed);
        QCOMPARE(edit->text(), row.shown);
    }
    // A paste the filter would not have let in leaves the entry as it was.
    QLineEdit *reserve = field->Entry(FieldEntry::Reserve);
    reserve->selectAll();
    reserve->insert(QStringLiteral("2x"));
    QCOMPARE(reserve->text(), QStringLiteral("5"));
    QVERIFY(messages_.isEmpty());
}

void TestFieldPanels::tabbingThroughChangesNothing()
{
    FieldWindow *field = Open();
    QVERIFY(field);
    auto *on = field->findChild<QCheckBox *>(QStringLiteral("fld-on"));
    QVERIFY(on);
    // From the first entry to past the last, leaving each with what it showed.
    field->Entry(FieldEntry::Temperature)->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(field->Entry(FieldEntry::Temperature)->hasFocus());
    for (int i = 0; i < 40 && !field->Entry(FieldEntry::TargetDays)->hasFocus(); ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QVERIFY(field->Entry(FieldEntry::TargetDays)->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::qWait(50);
    QVERIFY(messages_.isEmpty());
    QVERIFY(!on->isChecked());
    QCOMPARE(Result(field, "fld-life"), QString());
    // Self-discharge still follows the battery: the figure shown was never typed.
    static_cast<QAbstractButton *>(driver_->Control(Ctl::optNiCd))->click();
    QCOMPARE(field->Entry(FieldEntry::SelfDischarge)->text(), QStringLiteral("15"));
}

void TestFieldPanels::replaceByDate()
{
    FieldWindow *field = Open();
    QVERIFY(field);
    auto *installed = field->findChild<QDateEdit *>(QStringLiteral("fieldInstalled"));
    QVERIFY(installed);
    // Installed today, by the user's calendar.
    QCOMPARE(installed->date(), QDate::currentDate());
    const auto shown = [](int y, int m, int d) { return QLocale().toString(QDate(y, m, d), QLocale::LongFormat); };
    installed->setDate(QDate(2026, 1, 1));
    // Battery Life 325.5: 325 whole days after 1 January.
    QCOMPARE(Result(field, "replaceBy"), shown(2026, 11, 22));
    TypeInto(field->Entry(FieldEntry::Temperature), QStringLiteral("-10"));
    TypeInto(field->Entry(FieldEntry::Reserve), QStringLiteral("20"));
    // The field life 155.2: 155 days.
    QCOMPARE(Result(field, "replaceBy"), shown(2026, 6, 5));
    // Across a leap day.
    installed->setDate(QDate(2028, 2, 1));
    QCOMPARE(Result(field, "replaceBy"), shown(2028, 7, 5));
}

void TestFieldPanels::targetAnswers_data()
{
    QTest::addColumn<QString>("days");
    QTest::addColumn<QString>("mostUses");
    QTest::addColumn<QString>("smallestCapacity");

    // 43 mAH a day at 10 uses: 325.5 days; 11 uses fall short. 13975 / 43 = 325.0, 13974 / 43 = 324.9.
    QTest::newRow("325 days") << "325"
                              << "10"
                              << "13975";
    QTest::newRow("one day") << "1"
                             << "100"
                             << "100";
    // Standby alone (0 uses) lasts 733 days on 14000 mAH.
    QTest::newRow("a hundred years") << "36500"
                                     << "none within the limits"
                                     << "none within the limits";
}

void TestFieldPanels::targetAnswers()
{
    QFETCH(QString, days);
    QFETCH(QString, mostUses);
    QFETCH(QString, smallestCapacity);

    FieldWindow *field = Open();
    QVERIFY(field);
    QCOMPARE(Result(field, "fld-most-uses"), QString());
    TypeInto(field->Entry(FieldEntry::TargetDays), days);
    QCOMPARE(Result(field, "fld-most-uses"), mostUses);
    QCOMPARE(Result(field, "fld-smallest-capacity"), smallestCapacity);
    // Emptied, the target goes and so do its answers.
    TypeInto(field->Entry(FieldEntry::TargetDays), QString());
    QTest::keyClick(field->Entry(FieldEntry::TargetDays), Qt::Key_Backspace);
    QCOMPARE(Result(field, "fld-most-uses"), QString());
}

void TestFieldPanels::everyInputAndResultIsNamed()
{
    FieldWindow *field = Open();
    QVERIFY(field);
    TypeInto(field->Entry(FieldEntry::Temperature), QStringLiteral("-10"));
    QStringList unnamed;
    const QList<QWidget *> widgets = field->findChildren<QWidget *>();
    for (QWidget *w : widgets) {
        if (!(qobject_cast<QLineEdit *>(w) || qobject_cast<ResultBox *>(w) || qobject_cast<QCheckBox *>(w)
              || qobject_cast<QDateEdit *>(w) || qobject_cast<UseBar *>(w)))
            continue;
        if (qobject_cast<QDateEdit *>(w->parentWidget()))
            continue;
        QAccessibleInterface *a = QAccessible::queryAccessibleInterface(w);
        if (!a || a->text(QAccessible::Name).isEmpty())
            unnamed << w->objectName();
    }
    QCOMPARE(unnamed, QStringList());
    // The field life tells its chain; the bar tells what it draws.
    QAccessibleInterface *life =
        QAccessible::queryAccessibleInterface(field->findChild<ResultBox *>(QStringLiteral("fld-life")));
    QVERIFY(
        life->text(QAccessible::Description).startsWith(QStringLiteral("Rated capacity 14000 mAH → At -10 °C (60 %)")));
    QAccessibleInterface *bar = QAccessible::queryAccessibleInterface(field->findChild<UseBar *>());
    QVERIFY(bar->text(QAccessible::Description).contains(QStringLiteral("Transmitting 15.3 mAH a day, 35.5 %")));
}

WINDOW_TEST_MAIN(TestFieldPanels)
#include "tst_fieldpanels.moc"
