#include "tests/support/activewindow.h"
#include "tests/support/guidriver.h"
#include "tests/support/windowtestmain.h"

#include "core/calcstate.h"
#include "ui/calculatorwindow.h"
#include "ui/platform/framesettle.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

#include <algorithm>

namespace {

const QString LimitTitle = QStringLiteral("Entered value is outside of limits");
const QString DayLine = QStringLiteral(
    "Data entry error|The Callbox operation you have specified is not possible.  "
    "There isn't that many seconds in a day.");

QString Limits(int low, int high)
{
    return LimitTitle + QStringLiteral("|Value must be between  %1 and  %2").arg(low).arg(high);
}

// Capacity, total daily use, battery life and transmissions as the window shows them.
QStringList Results(const GuiDriver &driver)
{
    return {driver.Text(Ctl::txtCapacity), driver.Text(Ctl::txtTotalUse), driver.Text(Ctl::txtBatteryLife),
            driver.Text(Ctl::txtTransmissions)};
}

const QString StartResults = QStringLiteral("14000/43/325.5/6510");

// How the user comes back to the window, and in which order the window system delivers it.
enum class ComingBack {
    // The window is activated first, then the click moves the focus (X with a window manager).
    ActivationThenClick,
    // The focus moves while the window is inactive, the activation follows.
    FocusThenActivation,
    // The click arrives while the window is inactive (Wayland, X without a window manager).
    ClickWhileInactive,
};

// Another top-level window that takes the activation from the calculator, as another program would.
bool ActivateOther(QWidget &other)
{
    other.resize(100, 100);
    return ActiveWindow::Show(&other);
}

// The user comes back to the calculator. Wayland lets no program take the activation: there the
// other program's window goes away and the compositor gives it back.
void ComeBack(QWidget &window, QWidget &other)
{
    if (ActiveWindow::OnWayland()) {
        FrameSettle::BeforeHide(&other);
        other.hide();
    } else
        window.activateWindow();
}

} // namespace

// The six numeric entries worked through the real window with keys, mouse and message boxes.
class TestEntries : public QObject {
    Q_OBJECT

private slots:
    void typing_data();
    void typing();
    void pasting_data();
    void pasting();
    void resultBoxesTakeNoText_data();
    void resultBoxesTakeNoText();
    void dropsAreRefused_data();
    void dropsAreRefused();
    void clickIntoEntrySelectsAll_data();
    void clickIntoEntrySelectsAll();
    void rightClickIntoEntry();
    void takenBackFocus_data();
    void takenBackFocus();
    void comingBack_data();
    void comingBack();
    void restoreAfterRealBox_data();
    void restoreAfterRealBox();
    void overDayWithRealBox();
    void popupMenuRunsNoCheck();
    void restoredSevenCharactersAllSelected();
    void closingWithValueOutOfLimits_data();
    void closingWithValueOutOfLimits();
};

void TestEntries::typing_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("results");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QString>("focus");

    const QStringList none;
    const QString day100 = QStringLiteral("@txtTimesDay 100 <Tab> 255 <Tab> <Tab> ");

    QTest::newRow("letters, signs and separators are discarded") << "@txtTimesDay a . - + e , <Space>"
                                                                 << "txtTimesDay"
                                                                 << "10" << StartResults << none << "txtTimesDay";
    QTest::newRow("control characters are discarded") << "@txtTimesDay <Ctrl+A> <Ctrl+X> <Ctrl+Z> <Escape>"
                                                      << "txtTimesDay"
                                                      << "10" << StartResults << none << "txtTimesDay";
    QTest::newRow("a digit replaces the text selected by the click")
        << "@txtTimesDay 2"
        << "txtTimesDay"
        << "2"
        << "14000/23.9/585.7/2342.8" << none << "txtTimesDay";
    QTest::newRow("Enter moves on to the battery life") << "@txtTimesDay 2 <Enter>"
                                                        << "txtTimesDay"
                                                        << "2"
                                                        << "14000/23.9/585.7/2342.8" << none << "txtBatteryLife";
    QTest::newRow("keypad Enter moves on too") << "@txtTimesDay 7 <KpEnter>"
                                               << "txtTimesDay"
                                               << "7"
                                               << "14000/35.8/391/5474" << none << "txtBatteryLife";
    QTest::newRow("Backspace passes") << "@txtTimesDay <End> <Backspace>"
                                      << "txtTimesDay"
                                      << "1"
                                      << "14000/21.5/651.1/1302.2" << none << "txtTimesDay";
    QTest::newRow("Home and Delete work") << "@txtTimesDay <Home> <Delete>"
                                          << "txtTimesDay"
                                          << "0"
                                          << "14000/19.2/729.1/0" << none << "txtTimesDay";
    QTest::newRow("arrow keys move the caret") << "@txtTimesDay <Home> <Right> 7"
                                               << "txtTimesDay"
                                               << "170"
                                               << "14000/424.4/32.9/11186" << none << "txtTimesDay";
    QTest::newRow("the maximum length stops typing") << "@txtTimesDay <End> 555"
                                                     << "txtTimesDay"
                                                     << "105"
                                                     << "14000/269.5/51.9/10899" << none << "txtTimesDay";
    QTest::newRow("the maximum length counts a restored leading space")
        << "@txtTimesDay <Backspace> <Tab> <End> 5"
        << "txtTimesDay"
        << " 10" << StartResults << none << "txtTimesDay";
    QTest::newRow("leaving a value over the limit restores it")
        << "@txtTimesDay <End> 5 <Tab>"
        << "txtTimesDay"
        << " 10" << StartResults << QStringList{Limits(0, 100)} << "txtTimesDay";
    QTest::newRow("zero uses per day are accepted") << "@txtTimesDay 0 <Tab>"
                                                    << "txtTimesDay"
                                                    << "0"
                                                    << "14000/19.2/729.1/0" << none << "txtRespondTime";
    QTest::newRow("an emptied entry calculates with zero") << "@txtTimesDay <Backspace>"
                                                           << "txtTimesDay"
                                                           << ""
                                                           << "14000/19.2/729.1/0" << none << "txtTimesDay";
    QTest::newRow("an emptied entry inside its limits is restored without a message")
        << "@txtTimesDay <Backspace> <Tab>"
        << "txtTimesDay"
        << " 10" << StartResults << none << "txtTimesDay";
    QTest::newRow("deleting the digits after a restored space empties the entry")
        << "@txtTimesDay <Backspace> <Tab> <End> <Backspace> <Backspace>"
        << "txtTimesDay"
        << ""
        << "14000/19.2/729.1/0" << none << "txtTimesDay";
    QTest::newRow("an entry emptied that way is restored on leaving")
        << "@txtTimesDay <Backspace> <Tab> <End> <Backspace> <Backspace> <Enter>"
        << "txtTimesDay"
        << " 10" << StartResults << none << "txtTimesDay";
    QTest::newRow("emptied transmissions per use show 0") << "@txtTXperUse <Delete>"
                                                          << "txtTXperUse"
                                                          << "0"
                                                          << "14000/25.1/557.7/0" << none << "txtTXperUse";
    QTest::newRow("emptied transmissions per use are restored with a message")
        << "@txtTXperUse <Backspace> <Tab>"
        << "txtTXperUse"
        << " 2" << StartResults << QStringList{Limits(1, 20)} << "txtTXperUse";
    QTest::newRow("Tab into an entry selects its text") << "@txtTimesDay <Tab> 5"
                                                        << "txtRespondTime"
                                                        << "5"
                                                        << "14000/41.5/337.3/6746" << none << "txtRespondTime";
    QTest::newRow("Shift+Tab leaves a valid entry") << "@txtRespondTime 20 <Shift+Tab>"
                                                    << "txtRespondTime"
                                                    << "20"
                                                    << "14000/48.9/286.2/5724" << none << "txtTimesDay";
    QTest::newRow("Shift+Tab into an entry selects its text") << "@txtRespondTime <Shift+Tab> 7"
                                                              << "txtTimesDay"
                                                              << "7"
                                                              << "14000/35.8/391/5474" << none << "txtTimesDay";
    QTest::newRow("a response of 300 s calculates before the check")
        << "@txtRespondTime 300"
        << "txtRespondTime"
        << "300"
        << "14000/214.1/65.3/1306" << none << "txtRespondTime";
    QTest::newRow("a response of 300 s is restored on leaving")
        << "@txtRespondTime 300 <Tab>"
        << "txtRespondTime"
        << " 10" << StartResults << QStringList{Limits(1, 255)} << "txtRespondTime";
    QTest::newRow("Enter with a value out of limits keeps the user in the entry")
        << "@txtTXperUse 50 <Enter>"
        << "txtTXperUse"
        << " 2" << StartResults << QStringList{Limits(1, 20)} << "txtTXperUse";
    QTest::newRow("a click on another entry keeps the user in the entry")
        << "@txtTXperUse 50 @txtAvgTXTime"
        << "txtTXperUse"
        << " 2" << StartResults << QStringList{Limits(1, 20)} << "txtTXperUse";
    QTest::newRow("a click on an option keeps the user in the entry")
        << "@txtTXperUse 50 @optNiCd"
        << "txtTXperUse"
        << " 2" << StartResults << QStringList{Limits(1, 20)} << "txtTXperUse";
    QTest::newRow("a click on a result box leaves a valid entry")
        << "@txtTXperUse 7 @txtBatteryLife"
        << "txtTXperUse"
        << "7"
        << "14000/87.8/159.4/11158" << none << "txtBatteryLife";
    QTest::newRow("a custom capacity of 50 calculates") << "@optCustom @txtCustom 50"
                                                        << "txtCustom"
                                                        << "50"
                                                        << "50/43/1.1/22" << none << "txtCustom";
    QTest::newRow("a custom capacity of 50 is restored on leaving")
        << "@optCustom @txtCustom 50 <Tab>"
        << "txtCustom"
        << " 10000"
        << " 10000/43/232.5/4650" << QStringList{Limits(100, 100000)} << "txtCustom";
    QTest::newRow("a custom capacity of 100 is accepted") << "@optCustom @txtCustom 100 <Tab>"
                                                          << "txtCustom"
                                                          << "100"
                                                          << "100/43/2.3/46" << none << "optTurnoff";
    QTest::newRow("more seconds than a day while typing")
        << day100 + "255"
        << "txtAvgTXTime"
        << "255"
        << "14000/2313.3/6/1200" << QStringList{DayLine} << "txtAvgTXTime";
    QTest::newRow("more seconds than a day restored on leaving")
        << day100 + "255 <Tab>"
        << "txtAvgTXTime"
        << " 5"
        << "14000/1703.1/8.2/1640" << QStringList{DayLine} << "txtAvgTXTime";
    QTest::newRow("more seconds than a day and out of limits")
        << day100 + "300 <Enter>"
        << "txtAvgTXTime"
        << " 5"
        << "14000/1703.1/8.2/1640" << QStringList{DayLine, Limits(1, 255)} << "txtAvgTXTime";
    QTest::newRow("exactly a day is accepted") << "@txtTimesDay 100 <Tab> 255 <Tab> 6 <Tab> 30 <Tab> 29 <Tab>"
                                               << "txtAvgRXTime"
                                               << "29"
                                               << "14000/5197.1/2.6/1560" << none << "optZMR130";
}

void TestEntries::typing()
{
    QFETCH(QString, script);
    QFETCH(QString, entry);
    QFETCH(QString, text);
    QFETCH(QString, results);
    QFETCH(QStringList, messages);
    QFETCH(QString, focus);

    GuiDriver driver;
    QVERIFY(driver.Show());
    QCOMPARE(driver.Run(script), QString());

    QCOMPARE(driver.Text(*GuiDriver::FromName(entry)), text);
    QCOMPARE(Results(driver), results.split(u'/'));
    QCOMPARE(driver.MessageLines(), messages);
    QCOMPARE(driver.FocusName(), focus);
    QCOMPARE(driver.EntryColourProblem(), QString());
}

void TestEntries::pasting_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("text");

    // Each pastes over the whole text "10" selected by the click, except the middle button,
    // which pastes where it is pressed.
    for (const char *way : {"context menu", "Shift+Insert", "input method"}) {
        QTest::addRow("%s: digits", way) << way << "7"
                                         << "7";
        QTest::addRow("%s: digits with spaces around", way) << way << " 42 "
                                                            << " 42 ";
        QTest::addRow("%s: a letter", way) << way << "4a"
                                           << "10";
        QTest::addRow("%s: an exponent", way) << way << "1e5"
                                              << "10";
        QTest::addRow("%s: a sign", way) << way << "-5"
                                         << "10";
        QTest::addRow("%s: a decimal number", way) << way << "2.5"
                                                   << "10";
        QTest::addRow("%s: a space between digits", way) << way << "2 2"
                                                         << "10";
        QTest::addRow("%s: other scripts' digits", way) << way << QString::fromUtf8("\u0663\uff15") << "10";
        QTest::addRow("%s: too many digits", way) << way << "1234"
                                                  << "10";
        QTest::addRow("%s: blanks alone empty the entry", way) << way << "   "
                                                               << "";
    }
    QTest::newRow("middle button: digits") << "middle button"
                                           << "5"
                                           << "105";
    QTest::newRow("middle button: a letter") << "middle button"
                                             << "x"
                                             << "10";
    QTest::newRow("middle button: too many digits") << "middle button"
                                                    << "55"
                                                    << "10";
    QTest::newRow("Ctrl+V is a typed character") << "Ctrl+V"
                                                 << "7"
                                                 << "10";
}

void TestEntries::pasting()
{
    QFETCH(QString, way);
    QFETCH(QString, pasted);
    QFETCH(QString, text);

    GuiDriver driver;
    QVERIFY(driver.Show());
    QCOMPARE(driver.Run(QStringLiteral("@txtTimesDay")), QString());
    QLineEdit *edit = driver.Entry(Ctl::txtTimesDay);
    QCOMPARE(edit->selectedText(), QStringLiteral("10"));

    QClipboard *clipboard = QGuiApplication::clipboard();
    if (way == QLatin1String("middle button")) {
        if (!clipboard->supportsSelection())
            QSKIP("this window system has no selection to paste with the middle button");
        clipboard->setText(pasted, QClipboard::Selection);
        QTRY_COMPARE(clipboard->text(QClipboard::Selection), pasted);
        // X pastes where the middle button is pressed: here behind the text.
        const QPoint end(edit->width() - 3, edit->height() / 2);
        QTest::mouseClick(driver.Window().windowHandle(), Qt::MiddleButton, {}, edit->mapTo(&driver.Window(), end));
    } else {
        clipboard->setText(pasted);
        QTRY_COMPARE(clipboard->text(), pasted);
        if (way == QLatin1String("context menu")) {
            QContextMenuEvent request(QContextMenuEvent::Mouse, edit->rect().center(),
                                      edit->mapToGlobal(edit->rect().center()));
            QApplication::sendEvent(edit, &request);
            QMenu *menu = nullptr;
            QTRY_VERIFY((menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())));
            const QList<QAction *> actions = menu->actions();
            const auto found = std::find_if(actions.begin(), actions.end(), [](const QAction *a) {
                return a->text().startsWith(QLatin1String("&Paste"));
            });
            QAction *paste = found == actions.end() ? nullptr : *found;
            QVERIFY(paste && paste->isEnabled());
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(paste).center());
            QTRY_VERIFY(!QApplication::activePopupWidget());
        } else if (way == QLatin1String("input method")) {
            QInputMethodEvent commit;
            commit.setCommitString(pasted);
            QApplication::sendEvent(edit, &commit);
        } else {
            QCOMPARE(driver.Run(QStringLiteral("<%1>").arg(way)), QString());
        }
    }

    QCOMPARE(edit->text(), text);
    QCOMPARE(driver.FocusName(), QStringLiteral("txtTimesDay"));
    QCOMPARE(driver.EntryColourProblem(), QString());
    QCOMPARE(driver.MessageLines(), QStringList());
    // Whatever got in is a number the calculation can use.
    const QString uses = text.trimmed();
    QCOMPARE(driver.Window().State().TimesDay, uses.toFloat());
    for (const QString &result : Results(driver))
        QVERIFY2(!result.isEmpty() && result.toDouble() >= 0 && result.size() < 16, qPrintable(result));
}

void TestEntries::resultBoxesTakeNoText_data()
{
    QTest::addColumn<QString>("reach");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("input");

    const std::pair<const char *, const char *> boxes[] = {{"@txtTimesDay <Enter>", "txtBatteryLife"},
                                                           {"@txtCapacity", "txtCapacity"},
                                                           {"@txtTotalUse <Home>", "txtTotalUse"}};
    for (const auto &[reach, box] : boxes) {
        QTest::addRow("%s, typed digits", box) << reach << box << "12";
        QTest::addRow("%s, Backspace and Delete", box) << reach << box << "<Backspace> <Delete> <End> <Backspace>";
        QTest::addRow("%s, Ctrl+V", box) << reach << box << "<Ctrl+V>";
        QTest::addRow("%s, Shift+Insert", box) << reach << box << "<Shift+Insert>";
        QTest::addRow("%s, input method", box) << reach << box << "(commit)";
    }
}

// The result boxes take the focus from a click or Enter, but no text in any way.
void TestEntries::resultBoxesTakeNoText()
{
    QFETCH(QString, reach);
    QFETCH(QString, box);
    QFETCH(QString, input);

    GuiDriver driver;
    QVERIFY(driver.Show());
    QGuiApplication::clipboard()->setText(QStringLiteral("7"));
    QCOMPARE(driver.Run(reach), QString());
    QCOMPARE(driver.FocusName(), box);
    const Ctl id = *GuiDriver::FromName(box);
    const QString before = driver.Text(id);

    if (input == QLatin1String("(commit)")) {
        QInputMethodEvent commit;
        commit.setCommitString(QStringLiteral("7"));
        QApplication::sendEvent(driver.Control(id), &commit);
    } else {
        QCOMPARE(driver.Run(input), QString());
    }

    QCOMPARE(driver.Text(id), before);
    QCOMPARE(driver.FocusName(), box);
    QCOMPARE(driver.MessageLines(), QStringList());
}

void TestEntries::dropsAreRefused_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("entry");

    QTest::newRow("on the entry that has the focus") << "@txtTimesDay"
                                                     << "txtTimesDay";
    QTest::newRow("on an entry at rest") << "@txtRespondTime"
                                         << "txtTimesDay";
    QTest::newRow("on a result box") << "@txtRespondTime"
                                     << "txtTotalUse";
}

// Text dropped on an entry would change it without the focus, and so without the check on leaving.
void TestEntries::dropsAreRefused()
{
    QFETCH(QString, script);
    QFETCH(QString, entry);

    GuiDriver driver;
    QVERIFY(driver.Show());
    QCOMPARE(driver.Run(script), QString());
    const Ctl id = *GuiDriver::FromName(entry);
    QWidget *edit = driver.Control(id);
    const QString before = driver.Text(id);
    const QString focus = driver.FocusName();

    QMimeData data;
    data.setText(QStringLiteral("5"));
    const QPoint end(edit->width() - 3, edit->height() / 2);
    QDragEnterEvent enter(end, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(edit, &enter);
    QVERIFY(!enter.isAccepted());
    QDropEvent drop(end, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(edit, &drop);

    QCOMPARE(driver.Text(id), before);
    QCOMPARE(driver.FocusName(), focus);
    QCOMPARE(Results(driver), StartResults.split(u'/'));
}

void TestEntries::clickIntoEntrySelectsAll_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<double>("where");

    for (const char *entry : {"txtTimesDay", "txtAvgRXTime"}) {
        QTest::addRow("%s, left end", entry) << entry << 0.05;
        QTest::addRow("%s, middle", entry) << entry << 0.5;
        QTest::addRow("%s, right end", entry) << entry << 0.95;
    }
}

void TestEntries::clickIntoEntrySelectsAll()
{
    QFETCH(QString, entry);
    QFETCH(double, where);

    GuiDriver driver;
    QVERIFY(driver.Show());
    const Ctl id = *GuiDriver::FromName(entry);
    QLineEdit *edit = driver.Entry(id);
    QWindow *window = driver.Window().windowHandle();
    const QPoint point =
        edit->mapTo(&driver.Window(), QPoint(static_cast<int>(edit->width() * where), edit->height() / 2));

    // Press, a small drag, release: the click that brings the focus selects the whole text.
    QTest::mousePress(window, Qt::LeftButton, {}, point);
    QTest::mouseMove(window, point + QPoint(-3, 0));
    QTest::mouseRelease(window, Qt::LeftButton, {}, point + QPoint(-3, 0));
    QCOMPARE(driver.FocusName(), entry);
    QVERIFY(driver.IsHighlighted(id));
    QCOMPARE(edit->selectedText(), edit->text());
    QCOMPARE(driver.Window().State().SavedValue, edit->text().toFloat());

    // A click into the entry that has the focus places the caret as usual.
    QTest::mouseClick(window, Qt::LeftButton, {}, point);
    QVERIFY(!edit->hasSelectedText());
    QVERIFY(driver.IsHighlighted(id));
}

// A right click brings the focus and the highlight, with the whole text selected for the menu.
void TestEntries::rightClickIntoEntry()
{
    GuiDriver driver(GuiDriver::Boxes::Real);
    QVERIFY(driver.Show());
    QCOMPARE(driver.Run(QStringLiteral("@txtTXperUse 50")), QString());
    QCOMPARE(driver.Click(Ctl::txtTimesDay, Qt::RightButton), QString());

    QCOMPARE(driver.MessageLines(), QStringList{Limits(1, 20)});
    QCOMPARE(driver.FocusName(), QStringLiteral("txtTXperUse"));
    QTRY_VERIFY(!QApplication::activePopupWidget());

    QCOMPARE(driver.Run(QStringLiteral("7")), QString());
    QCOMPARE(driver.Click(Ctl::txtTimesDay, Qt::RightButton), QString());
    QCOMPARE(driver.FocusName(), QStringLiteral("txtTimesDay"));
    QCOMPARE(driver.Entry(Ctl::txtTimesDay)->selectedText(), QStringLiteral("10"));
    QCOMPARE(driver.EntryColourProblem(), QString());
    QMenu *menu = nullptr;
    QTRY_VERIFY((menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())));
    QTest::keyClick(menu, Qt::Key_Escape);
    QTRY_VERIFY(!QApplication::activePopupWidget());
    QCOMPARE(driver.FocusName(), QStringLiteral("txtTimesDay"));
    QCOMPARE(driver.MessageLines().size(), 1);
}

void TestEntries::takenBackFocus_data()
{
    QTest::addColumn<QString>("leave");
    QTest::addColumn<QString>("third");

    QTest::newRow("Tab") << "<Tab>"
                         << "txtAvgTXTime";
    QTest::newRow("Shift+Tab") << "<Shift+Tab>"
                               << "txtRespondTime";
    QTest::newRow("Enter") << "<Enter>"
                           << "txtBatteryLife";
    QTest::newRow("click on an entry") << "@txtAvgRXTime"
                                       << "txtAvgRXTime";
    QTest::newRow("click on a result box") << "@txtTransmissions"
                                           << "txtTransmissions";
    QTest::newRow("click on an option") << "@optNiCd"
                                        << "optNiCd";
    QTest::newRow("click on the selected option") << "@optZMR130"
                                                  << "optZMR130";
}

// The focus-lost handler moves the focus back into the entry from inside the toolkit's own focus
// change: the entry ends up focused and highlighted, the handlers run once, and the control the
// user went for is left alone.
void TestEntries::takenBackFocus()
{
    QFETCH(QString, leave);
    QFETCH(QString, third);

    GuiDriver driver;
    QVERIFY(driver.Show());
    QWidget *thirdWidget = driver.Control(*GuiDriver::FromName(third));
    int clicks = 0;
    for (QAbstractButton *button : driver.Window().findChildren<QAbstractButton *>()) {
        connect(button, &QAbstractButton::clicked, this, [&clicks] { ++clicks; });
        connect(button, &QAbstractButton::toggled, this, [&clicks] { ++clicks; });
    }
    QSignalSpy focusObjects(driver.Window().windowHandle(), &QWindow::focusObjectChanged);

    QCOMPARE(driver.Run("@txtTXperUse 50 " + leave), QString());

    QCOMPARE(driver.MessageLines(), QStringList{Limits(1, 20)});
    QLineEdit *edit = driver.Entry(Ctl::txtTXperUse);
    QCOMPARE(driver.FocusName(), QStringLiteral("txtTXperUse"));
    QCOMPARE(edit->text(), QStringLiteral(" 2"));
    QCOMPARE(edit->selectedText(), QStringLiteral(" 2"));
    QCOMPARE(driver.Window().State().SavedValue, 2.0f);
    QCOMPARE(driver.EntryColourProblem(), QString());
    QCOMPARE(Results(driver), StartResults.split(u'/'));
    QVERIFY(!thirdWidget->hasFocus());
    QCOMPARE(clicks, 0);
    QVERIFY(driver.Window().findChild<QRadioButton *>(QStringLiteral("optAlkaline"))->isChecked());
    QVERIFY(driver.Window().findChild<QRadioButton *>(QStringLiteral("optZMR130"))->isChecked());
    // The input method follows the entry that kept the focus.
    QTRY_VERIFY(!focusObjects.isEmpty() && focusObjects.last().at(0).value<QObject *>() == edit);

    // The restored entry is checked again when left, against its own previous value.
    QCOMPARE(driver.Run("60 " + leave), QString());
    QCOMPARE(driver.MessageLines(), (QStringList{Limits(1, 20), Limits(1, 20)}));
    QCOMPARE(edit->text(), QStringLiteral(" 2"));
    QCOMPARE(driver.FocusName(), QStringLiteral("txtTXperUse"));

    // And a valid value lets the user go where they wanted.
    QCOMPARE(driver.Run("5 " + leave), QString());
    QCOMPARE(driver.MessageLines().size(), 2);
    QCOMPARE(edit->text(), QStringLiteral("5"));
    QCOMPARE(driver.FocusName(), third);
    QCOMPARE(driver.EntryColourProblem(), QString());
}

void TestEntries::comingBack_data()
{
    QTest::addColumn<ComingBack>("order");
    QTest::addColumn<GuiDriver::Boxes>("boxes");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("typed");

    const struct {
        ComingBack order;
        const char *name;
    } orders[] = {{ComingBack::ActivationThenClick, "activation, then click"},
                  {ComingBack::FocusThenActivation, "focus, then activation"},
                  {ComingBack::ClickWhileInactive, "click while inactive"}};
    for (const auto &order : orders) {
        for (const char *target : {"txtAvgTXTime", "optZMR270"}) {
            for (const char *typed : {"50", "5"}) {
                QTest::addRow("%s on %s, %s typed", order.name, target, typed)
                    << order.order << GuiDriver::Boxes::Recorded << target << typed;
            }
        }
        QTest::addRow("%s on txtAvgTXTime, real box", order.name)
            << order.order << GuiDriver::Boxes::Real << "txtAvgTXTime"
            << "50";
    }
}

// Type a value into txtTXperUse (limits 1 to 20), switch to another program, and come back by
// clicking straight into another control: the check on leaving runs whatever the order in which
// the focus and the activation arrive, before the control clicked gains anything.
void TestEntries::comingBack()
{
    QFETCH(ComingBack, order);
    QFETCH(GuiDriver::Boxes, boxes);
    QFETCH(QString, target);
    QFETCH(QString, typed);

    GuiDriver driver(boxes);
    QVERIFY(driver.Show());
    QCOMPARE(driver.Run("@txtTXperUse " + typed), QString());
    QLineEdit *edit = driver.Entry(Ctl::txtTXperUse);
    QWidget *targetWidget = driver.Control(*GuiDriver::FromName(target));

    QWidget other;
    QVERIFY(ActivateOther(other));
    QCOMPARE(driver.MessageLines(), QStringList());
    QCOMPARE(edit->text(), typed);

    bool clicked = true;
    switch (order) {
    case ComingBack::ActivationThenClick:
        ComeBack(driver.Window(), other);
        QTRY_COMPARE(QApplication::activeWindow(), &driver.Window());
        QCOMPARE(driver.Run('@' + target), QString());
        break;
    case ComingBack::FocusThenActivation:
        clicked = false;
        targetWidget->setFocus(Qt::MouseFocusReason);
        QCOMPARE(driver.MessageLines(), QStringList());
        ComeBack(driver.Window(), other);
        break;
    case ComingBack::ClickWhileInactive:
        QCOMPARE(driver.Run('@' + target), QString());
        ComeBack(driver.Window(), other);
        break;
    }
    QTRY_COMPARE(QApplication::activeWindow(), &driver.Window());

    const bool refused = typed == QLatin1String("50");
    QWidget *expectedFocus = refused ? static_cast<QWidget *>(edit) : targetWidget;
    QTRY_COMPARE(QApplication::focusWidget(), expectedFocus);
    QCOMPARE(driver.MessageLines(), refused ? QStringList{Limits(1, 20)} : QStringList());
    QCOMPARE(edit->text(), refused ? QStringLiteral(" 2") : typed);
    QCOMPARE(driver.Window().State().TXperUse, refused ? 2.0f : 5.0f);
    QCOMPARE(driver.EntryColourProblem(), QString());
    if (refused) {
        QCOMPARE(edit->selectedText(), QStringLiteral(" 2"));
        QCOMPARE(Results(driver), StartResults.split(u'/'));
    }
    // The click counts only when the user may leave the entry.
    auto *fast = driver.Window().findChild<QRadioButton *>(QStringLiteral("optZMR270"));
    QCOMPARE(fast->isChecked(), !refused && clicked && targetWidget == fast);
    if (auto *entry = qobject_cast<QLineEdit *>(targetWidget); entry && !refused)
        QCOMPARE(entry->selectedText(), entry->text());

    // What the user types next goes where the focus is, and the entry is checked again on leaving.
    QCOMPARE(driver.Run(QStringLiteral("<Tab>")), QString());
    QCOMPARE(driver.MessageLines().size(), refused ? 1 : 0);
    QCOMPARE(driver.EntryColourProblem(), QString());
}

void TestEntries::restoreAfterRealBox_data()
{
    QTest::addColumn<QString>("leave");
    QTest::addColumn<GuiDriver::Dismissal>("dismissal");

    QTest::newRow("Tab, OK clicked") << "<Tab>" << GuiDriver::Dismissal::ClickOk;
    QTest::newRow("Tab, Enter pressed") << "<Tab>" << GuiDriver::Dismissal::PressEnter;
    QTest::newRow("Enter, Escape pressed") << "<Enter>" << GuiDriver::Dismissal::PressEscape;
    QTest::newRow("click on an entry, box closed") << "@txtRespondTime" << GuiDriver::Dismissal::CloseBox;
    QTest::newRow("click on an option, OK clicked") << "@optZMR270" << GuiDriver::Dismissal::ClickOk;
}

// With the real message box, which takes the activation from the window while it is open.
void TestEntries::restoreAfterRealBox()
{
    QFETCH(QString, leave);
    QFETCH(GuiDriver::Dismissal, dismissal);

    GuiDriver driver(GuiDriver::Boxes::Real);
    driver.SetDismissal(dismissal);
    QVERIFY(driver.Show());

    QCOMPARE(driver.Run("@txtTXperUse 50 " + leave), QString());

    // Active again at once, before the window system has had a say; Wayland lets only the
    // compositor give the activation back (the driver waits for it).
    QCOMPARE(QApplication::activeWindow(), &driver.Window());
    QCOMPARE(driver.MessageLines(), QStringList{Limits(1, 20)});
    const GuiDriver::Message &box = driver.Messages().front();
    QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(box.icon, QMessageBox::NoIcon);

    QLineEdit *edit = driver.Entry(Ctl::txtTXperUse);
    QCOMPARE(driver.FocusName(), QStringLiteral("txtTXperUse"));
    QCOMPARE(edit->text(), QStringLiteral(" 2"));
    QCOMPARE(edit->selectedText(), QStringLiteral(" 2"));
    QCOMPARE(driver.Window().State().SavedValue, 2.0f);
    QCOMPARE(driver.EntryColourProblem(), QString());
    QVERIFY(driver.Window().findChild<QRadioButton *>(QStringLiteral("optZMR130"))->isChecked());
    QCOMPARE(Results(driver), StartResults.split(u'/'));

    // Whatever the window system does with the activation later runs no handler.
    QTRY_VERIFY(driver.Window().isActiveWindow());
    QCOMPARE(driver.MessageLines().size(), 1);
    QCOMPARE(driver.EntryColourProblem(), QString());

    QCOMPARE(driver.Run(QStringLiteral("60 <Tab>")), QString());
    QCOMPARE(driver.MessageLines(), (QStringList{Limits(1, 20), Limits(1, 20)}));
    QCOMPARE(edit->text(), QStringLiteral(" 2"));
    QCOMPARE(driver.FocusName(), QStringLiteral("txtTXperUse"));
    QCOMPARE(driver.EntryColourProblem(), QString());

    QCOMPARE(driver.Run(QStringLiteral("5 <Tab>")), QString());
    QCOMPARE(driver.FocusName(), QStringLiteral("txtAvgTXTime"));
    QCOMPARE(driver.MessageLines().size(), 2);
    QCOMPARE(Results(driver), QStringLiteral("14000/69.9/200.2/10010").split(u'/'));
    QCOMPARE(driver.EntryColourProblem(), QString());
}

// The over-a-day box comes up while the user types: the entry keeps the focus and its highlight,
// and the check on leaving restores the value without a second box.
void TestEntries::overDayWithRealBox()
{
    GuiDriver driver(GuiDriver::Boxes::Real);
    driver.SetDismissal(GuiDriver::Dismissal::PressEnter);
    QVERIFY(driver.Show());

    QCOMPARE(driver.Run(QStringLiteral("@txtTimesDay 100 <Tab> 255 <Tab> <Tab> 255")), QString());
    QCOMPARE(QApplication::activeWindow(), &driver.Window());
    QCOMPARE(driver.MessageLines(), QStringList{DayLine});
    QCOMPARE(driver.Text(Ctl::txtAvgTXTime), QStringLiteral("255"));
    QCOMPARE(driver.FocusName(), QStringLiteral("txtAvgTXTime"));
    QCOMPARE(driver.EntryColourProblem(), QString());
    QCOMPARE(Results(driver), QStringLiteral("14000/2313.3/6/1200").split(u'/'));
    QCOMPARE(driver.Window().State().CalcError, 1.0f);
    QTRY_VERIFY(driver.Window().isActiveWindow());
    QCOMPARE(driver.MessageLines().size(), 1);

    QCOMPARE(driver.Run(QStringLiteral("<Tab>")), QString());
    QCOMPARE(driver.MessageLines().size(), 1);
    QCOMPARE(driver.Text(Ctl::txtAvgTXTime), QStringLiteral(" 5"));
    QCOMPARE(driver.Entry(Ctl::txtAvgTXTime)->selectedText(), QStringLiteral(" 5"));
    QCOMPARE(driver.FocusName(), QStringLiteral("txtAvgTXTime"));
    QCOMPARE(driver.EntryColourProblem(), QString());
    QCOMPARE(Results(driver), QStringLiteral("14000/1703.1/8.2/1640").split(u'/'));
}

// A context menu takes the focus away for a moment; that is no leaving of the entry.
void TestEntries::popupMenuRunsNoCheck()
{
    GuiDriver driver(GuiDriver::Boxes::Real);
    QVERIFY(driver.Show());
    QCOMPARE(driver.Run(QStringLiteral("@txtTXperUse 50")), QString());
    QLineEdit *edit = driver.Entry(Ctl::txtTXperUse);

    QContextMenuEvent request(QContextMenuEvent::Keyboard, edit->rect().center(),
                              edit->mapToGlobal(edit->rect().center()));
    QApplication::sendEvent(edit, &request);
    QMenu *menu = nullptr;
    QTRY_VERIFY((menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())));
    QTest::keyClick(menu, Qt::Key_Escape);
    QTRY_VERIFY(!QApplication::activePopupWidget());

    QTRY_COMPARE(driver.FocusName(), QStringLiteral("txtTXperUse"));
    QCOMPARE(driver.MessageLines(), QStringList());
    QCOMPARE(edit->text(), QStringLiteral("50"));
    QCOMPARE(driver.EntryColourProblem(), QString());

    QCOMPARE(driver.Run(QStringLiteral("<Tab>")), QString());
    QCOMPARE(driver.MessageLines(), QStringList{Limits(1, 20)});
    QCOMPARE(edit->text(), QStringLiteral(" 2"));
}

// The logic writes texts longer than the entry takes by typing: a custom capacity of 100000
// comes back with its leading space, seven characters, and every visit selects all of them, so
// what the user types next replaces the whole value.
void TestEntries::restoredSevenCharactersAllSelected()
{
    GuiDriver driver;
    QVERIFY(driver.Show());
    QCOMPARE(driver.Run(QStringLiteral("@optCustom @txtCustom 100000 <Tab>")), QString());
    QCOMPARE(driver.FocusName(), QStringLiteral("optTurnoff"));
    QCOMPARE(driver.Run(QStringLiteral("@txtCustom <Backspace> <Tab>")), QString());

    QCOMPARE(driver.MessageLines(), QStringList{Limits(100, 100000)});
    QLineEdit *edit = driver.Entry(Ctl::txtCustom);
    QCOMPARE(edit->text(), QStringLiteral(" 100000"));
    QCOMPARE(driver.Text(Ctl::txtCapacity), QStringLiteral(" 100000"));
    QCOMPARE(edit->selectedText(), QStringLiteral(" 100000"));
    QCOMPARE(Results(driver), (QStringList{QStringLiteral(" 100000"), "43", "2325.5", "46510"}));

    QCOMPARE(driver.Run(QStringLiteral("<Tab> @txtCustom")), QString());
    QCOMPARE(driver.MessageLines().size(), 1);
    QCOMPARE(edit->selectedText(), QStringLiteral(" 100000"));
    QCOMPARE(driver.Window().State().SavedValue, 100000.0f);

    QCOMPARE(driver.Run(QStringLiteral("5000 <Tab>")), QString());
    QCOMPARE(edit->text(), QStringLiteral("5000"));
    QCOMPARE(driver.Window().State().Capacity, 5000.0f);
    QCOMPARE(driver.MessageLines().size(), 1);
    QCOMPARE(Results(driver), (QStringList{QStringLiteral("5000"), "43", "116.2", "2324"}));
}

void TestEntries::closingWithValueOutOfLimits_data()
{
    QTest::addColumn<GuiDriver::Boxes>("boxes");
    QTest::newRow("messages recorded") << GuiDriver::Boxes::Recorded;
    QTest::newRow("real message boxes") << GuiDriver::Boxes::Real;
}

void TestEntries::closingWithValueOutOfLimits()
{
    QFETCH(GuiDriver::Boxes, boxes);

    GuiDriver driver(boxes);
    QVERIFY(driver.Show());
    QCOMPARE(driver.Run(QStringLiteral("@txtTXperUse 50")), QString());

    QVERIFY(driver.Window().close());
    QTRY_VERIFY(!driver.Window().isVisible());
    QVERIFY(!QApplication::activeModalWidget());
    QCOMPARE(driver.MessageLines(), QStringList());
    QCOMPARE(driver.Text(Ctl::txtTXperUse), QStringLiteral("50"));
}

WINDOW_TEST_MAIN(TestEntries)
#include "tst_entries.moc"
