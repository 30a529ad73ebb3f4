#include "tests/support/windowtestmain.h"
#include "ui/calculatorwindow.h"
#include "ui/qtcontrolview.h"
#include "ui/resultbox.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QSet>
#include <QStringList>
#include <QTest>

#include <algorithm>
#include <memory>

// What a screen reader finds in the window, and the window used from the keyboard alone.
class TestAccessibility : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void controlsAreNamedAndDescribed_data();
    void controlsAreNamedAndDescribed();
    void namesMatchTheVisibleTexts();
    void everyControlIsInTheAccessibleTree();
    void resultValueIsReadOutAndFollowsTheCalculation();
    void assistiveActionSelectsLikeAClick_data();
    void assistiveActionSelectsLikeAClick();

    void questionsAreNamedGroups();
    void textIsReadWholeWithOneLook_data();
    void textIsReadWholeWithOneLook();
    void assistiveWritingIsHeldToTyping_data();
    void assistiveWritingIsHeldToTyping();
    void characterRectanglesCoverThePaintedText_data();
    void characterRectanglesCoverThePaintedText();

    void tabWalksTheFocusOrder_data();
    void tabWalksTheFocusOrder();
    void keyboardAloneSetsEveryInput();
    void upAndDownGoRoundTheResults();

private:
    QWidget *Named(const QString &name) const;
    QAccessibleInterface *Accessible(const QString &name) const;
    // Presses a key where the keyboard focus is, as a user does; returns the control that has it then.
    QString Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void Type(const QString &digits);

    std::unique_ptr<CalculatorWindow> window_;
    QStringList messages_;
};

void TestAccessibility::init()
{
    messages_.clear();
    window_ = std::make_unique<CalculatorWindow>();
    window_->View().SetMessageFunction([this](const QString &text, const QString &) { messages_ << text; });
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    QTRY_VERIFY(QApplication::focusWidget() != nullptr);
}

void TestAccessibility::cleanup()
{
    window_.reset();
    QVERIFY2(messages_.isEmpty(), qPrintable(messages_.join(u'\n')));
}

QWidget *TestAccessibility::Named(const QString &name) const
{
    if (window_->objectName() == name)
        return window_.get();
    return window_->findChild<QWidget *>(name);
}

QAccessibleInterface *TestAccessibility::Accessible(const QString &name) const
{
    QWidget *widget = Named(name);
    return widget ? QAccessible::queryAccessibleInterface(widget) : nullptr;
}

QString TestAccessibility::Press(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QWidget *focus = QApplication::focusWidget();
    if (!focus)
        return QStringLiteral("<no focus>");
    QTest::keyClick(focus, key, modifiers);
    focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QStringLiteral("<no focus>");
}

void TestAccessibility::Type(const QString &digits)
{
    for (const QChar digit : digits)
        QTest::keyClick(QApplication::focusWidget(), digit.toLatin1());
}

void TestAccessibility::controlsAreNamedAndDescribed_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QAccessible::Role>("role");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");

    const auto entry = [](const char *control, const char *question, const char *limits) {
        QTest::newRow(control) << control << QAccessible::EditableText << false << question << limits;
    };
    entry("txtTimesDay", "How many times per day will the Callbox be used?", "1 - 100 times per day");
    entry("txtRespondTime", "How long does it take to respond to a call from the Callbox?",
          "1 - 255 seconds\nIMPORTANT:  The ZMR Reset Time must be programmed to allow for the response time if it "
          "is greater than 10 seconds.");
    entry("txtTXperUse", "How many times will the Callbox transmit each time it is used?", "1 - 20 times");
    entry("txtAvgTXTime", "What is the average length of each transmission?", "1 - 255 seconds");
    entry("txtAvgRXTime", "What is the average length of each response message?", "1 - 255 seconds");
    entry("txtCustom", "Custom battery capacity", "1000 - 100,000 mAH");

    const auto result = [](const char *control, const char *label, const char *unit) {
        QTest::newRow(control) << control << QAccessible::EditableText << true << label << unit;
    };
    result("txtCapacity", "Battery Capacity", "mAH");
    result("txtTotalUse", "Total Daily Use", "mAH");
    result("txtBatteryLife", "Battery Life", "Days");
    result("txtTransmissions", "Total Transmissions", "Transmissions");

    const auto option = [](const char *control, const char *caption, const char *tip) {
        QTest::newRow(control) << control << QAccessible::RadioButton << false << caption << tip;
    };
    option("optZMR130", "ZMR-130", "Includes QN and Canada models");
    option("optZMR270", "ZMR-270", "Includes QN and Canada models");
    option("optAlkaline", "14,000 mAH Alkaline", "Typical D-cell Alkaline battery");
    option("optNiCd", "5000 mAH NiCd", "Typical D-cell NiCd battery");
    option("optCustom", "Custom Battery", "Select to specify battery capacity");
    const char *note = "\nNOTE:  Battery Saver has no effect when Auto Turn-Off is used.";
    QTest::newRow("optTurnoff") << "optTurnoff" << QAccessible::RadioButton << false << "Auto Turn-Off"
                                << QStringLiteral("Push-to-talk button must be pushed to turn Callbox on") + note;
    option("optIntercom", "Intercom", "Callbox is on all the time");

    QTest::newRow("ckbBatterySaver") << "ckbBatterySaver" << QAccessible::CheckBox << false << "Battery Saver"
                                     << QStringLiteral("Battery Saver increases battery life with Intercom operation")
                                            + note;
}

void TestAccessibility::controlsAreNamedAndDescribed()
{
    QFETCH(QString, control);
    QFETCH(QAccessible::Role, role);
    QFETCH(bool, readOnly);
    QFETCH(QString, name);
    QFETCH(QString, description);

    QAccessibleInterface *iface = Accessible(control);
    QVERIFY2(iface && iface->isValid(), qPrintable(control));
    QCOMPARE(iface->role(), role);
    QCOMPARE(iface->text(QAccessible::Name), name);
    QCOMPARE(iface->text(QAccessible::Description), description);
    QCOMPARE(bool(iface->state().readOnly), readOnly);
    QVERIFY(!iface->state().disabled);
    // A result box takes the focus from a click, so a screen reader can land on it.
    QVERIFY(iface->state().focusable);
}

void TestAccessibility::namesMatchTheVisibleTexts()
{
    // What a screen reader says is what a sighted user reads: the question beside an entry, the
    // label and unit beside a result box, the caption and tooltip of a button.
    QList<QLabel *> labels = window_->findChildren<QLabel *>();
    labels.removeIf([](const QLabel *label) { return qobject_cast<const ResultBox *>(label) != nullptr; });
    const auto placeOf = [this](const QWidget *w) { return QRect(w->mapTo(window_.get(), QPoint(0, 0)), w->size()); };
    int entries = 0, results = 0, buttons = 0;
    for (QWidget *edit : window_->findChildren<QWidget *>()) {
        if (!qobject_cast<QLineEdit *>(edit) && !qobject_cast<ResultBox *>(edit))
            continue;
        if (edit->objectName() == u"txtCustom")
            continue; // it has no label of its own; its row is the battery question
        const QRect box = placeOf(edit);
        // The nearest labels on the box's row, to its left and to its right.
        const QLabel *left = nullptr, *right = nullptr;
        for (const QLabel *label : labels) {
            const QRect r = placeOf(label);
            if (r.top() > box.center().y() || r.bottom() < box.center().y())
                continue;
            if (r.center().x() < box.left() && (!left || r.right() > placeOf(left).right()))
                left = label;
            if (r.center().x() > box.right() && (!right || r.left() < placeOf(right).left()))
                right = label;
        }
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(edit);
        const QString name = iface->text(QAccessible::Name);
        const QString description = iface->text(QAccessible::Description);
        QVERIFY2(left, qPrintable(edit->objectName()));
        if (qobject_cast<ResultBox *>(edit)) {
            ++results;
            QVERIFY2(right, qPrintable(edit->objectName()));
            QCOMPARE(name + u':', left->text());
            QCOMPARE(description, right->text());
        } else {
            ++entries;
            // The question without its number: "4.  How many ..." reads as "How many ...".
            QVERIFY2(left->text().front().isDigit(), qPrintable(left->text()));
            QCOMPARE(QStringLiteral("  ") + name, left->text().mid(left->text().indexOf(u'.') + 1));
            // The tooltip, then any note on the window that explains the entry.
            QCOMPARE(description.split(u'\n').front(), edit->toolTip());
        }
    }
    for (QAbstractButton *button : window_->findChildren<QAbstractButton *>()) {
        ++buttons;
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(button);
        QCOMPARE(iface->text(QAccessible::Name), button->text());
        QCOMPARE(iface->text(QAccessible::Description).split(u'\n').front(), button->toolTip());
    }
    QCOMPARE(entries, 5);
    QCOMPARE(results, 4);
    QCOMPARE(buttons, 8);
}

void TestAccessibility::everyControlIsInTheAccessibleTree()
{
    QAccessibleInterface *root = QAccessible::queryAccessibleInterface(window_.get());
    QVERIFY(root);
    // A window, announced by its title; not a "filler" that screen readers pass over.
    QCOMPARE(root->role(), QAccessible::Window);
    QCOMPARE(root->text(QAccessible::Name), QStringLiteral("ZMR Battery Life Calculator"));
    QAccessibleInterface *logo = Accessible(QStringLiteral("Image1"));
    QVERIFY(logo);
    QCOMPARE(logo->role(), QAccessible::Graphic);
    QVERIFY(!logo->text(QAccessible::Name).isEmpty());

    // A screen reader walks down from the window; every control must be found on the way, hidden
    // ones included (they show later).
    QSet<QObject *> reached;
    QList<QAccessibleInterface *> pending{root};
    while (!pending.isEmpty()) {
        QAccessibleInterface *iface = pending.takeFirst();
        reached.insert(iface->object());
        for (int i = 0; i < iface->childCount(); ++i) {
            QAccessibleInterface *child = iface->child(i);
            QVERIFY(child);
            QCOMPARE(child->parent()->object(), iface->object());
            pending << child;
        }
    }
    const QList<QWidget *> controls = window_->findChildren<QWidget *>();
    int named = 0;
    for (QWidget *control : controls) {
        if (!qobject_cast<QLineEdit *>(control) && !qobject_cast<ResultBox *>(control)
            && !qobject_cast<QAbstractButton *>(control))
            continue;
        ++named;
        QVERIFY2(reached.contains(control), qPrintable(control->objectName()));
    }
    QCOMPARE(named, 18);
}

void TestAccessibility::resultValueIsReadOutAndFollowsTheCalculation()
{
    QAccessibleInterface *life = Accessible(QStringLiteral("txtBatteryLife"));
    QVERIFY(life);
    const QString before = life->text(QAccessible::Value);
    QVERIFY(!before.isEmpty());
    QCOMPARE(before, Named(QStringLiteral("txtBatteryLife"))->property("text").toString());

    QTest::mouseClick(Named(QStringLiteral("optNiCd")), Qt::LeftButton);
    QCOMPARE(Accessible(QStringLiteral("txtCapacity"))->text(QAccessible::Value), QStringLiteral("5000"));
    QCOMPARE_NE(life->text(QAccessible::Value), before);
}

void TestAccessibility::assistiveActionSelectsLikeAClick_data()
{
    QTest::addColumn<QStringList>("first");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("shown");

    QTest::newRow("optZMR270") << QStringList{} << "optZMR270"
                               << "txtTotalUse"
                               << "39.6";
    QTest::newRow("optNiCd") << QStringList{} << "optNiCd"
                             << "txtCapacity"
                             << "5000";
    QTest::newRow("optIntercom") << QStringList{} << "optIntercom"
                                 << "txtTotalUse"
                                 << "2581.8";
    QTest::newRow("ckbBatterySaver") << QStringList{"optIntercom"} << "ckbBatterySaver"
                                     << "txtTotalUse"
                                     << "1644.7";
}

void TestAccessibility::assistiveActionSelectsLikeAClick()
{
    // A screen reader user chooses with the control's accessible action, not with a click:
    // the results must follow all the same.
    QFETCH(QStringList, first);
    QFETCH(QString, control);
    QFETCH(QString, result);
    QFETCH(QString, shown);

    for (const QString &name : first)
        QTest::mouseClick(Named(name), Qt::LeftButton);
    QAccessibleInterface *iface = Accessible(control);
    QAccessibleActionInterface *actions = iface->actionInterface();
    QVERIFY(actions);
    QVERIFY(!actions->actionNames().isEmpty());
    // The first action is the one a screen reader performs on "activate".
    actions->doAction(actions->actionNames().front());
    QTRY_VERIFY(iface->state().checked);
    // The decimal separator is the user's; the expected texts are written with a full stop.
    QString value = Accessible(result)->text(QAccessible::Value);
    value.replace(QLocale().decimalPoint(), QStringLiteral("."));
    QCOMPARE(value, shown);
}

void TestAccessibility::questionsAreNamedGroups()
{
    // Each option frame is a group named by its question, without the number; a screen reader
    // says it when the focus enters the frame. The note below question 3 explains its group.
    const QList<QFrame *> frames = window_->findChildren<QFrame *>(Qt::FindDirectChildrenOnly);
    int groups = 0;
    for (QFrame *frame : frames) {
        if (frame->metaObject() != &QFrame::staticMetaObject)
            continue;
        ++groups;
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(frame);
        QCOMPARE(iface->role(), QAccessible::Grouping);
        const QString name = iface->text(QAccessible::Name);
        // The question label sits to the left of the frame, on its first line.
        const QLabel *question = nullptr;
        for (const QLabel *label : window_->findChildren<QLabel *>(Qt::FindDirectChildrenOnly)) {
            const int middle = label->geometry().center().y();
            if (middle >= frame->geometry().top() && middle <= frame->geometry().bottom() && label->x() < frame->x()
                && label->text().front().isDigit())
                question = label;
        }
        QVERIFY2(question, qPrintable(frame->objectName()));
        QCOMPARE(QStringLiteral("  ") + name, question->text().mid(question->text().indexOf(u'.') + 1));
        QVERIFY(iface->childCount() >= 2);
    }
    QCOMPARE(groups, 3);
    QCOMPARE(Accessible(QStringLiteral("Frame3"))->text(QAccessible::Description),
             QStringLiteral("NOTE:  Battery Saver has no effect when Auto Turn-Off is used."));
}

void TestAccessibility::textIsReadWholeWithOneLook_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("typed");

    QTest::newRow("result box") << "txtBatteryLife" << QString();
    QTest::newRow("entry at start") << "txtTimesDay" << QString();
    QTest::newRow("entry typed into") << "txtRespondTime"
                                      << "123";
    QTest::newRow("one digit") << "txtTXperUse" << QString();
}

void TestAccessibility::textIsReadWholeWithOneLook()
{
    QFETCH(QString, control);
    QFETCH(QString, typed);

    QWidget *widget = Named(control);
    if (!typed.isEmpty()) {
        widget->setFocus(Qt::TabFocusReason);
        Type(typed);
    }
    const QString shown = widget->property("text").toString();
    QAccessibleInterface *iface = Accessible(control);
    QAccessibleTextInterface *text = iface->textInterface();
    QVERIFY(text);
    QCOMPARE(text->text(0, text->characterCount()), shown);
    QCOMPARE(text->characterCount(), shown.size());
    QCOMPARE(iface->text(QAccessible::Value), shown);
    // Every offset lies in one run over the whole text; the run says how the text looks.
    for (int offset = 0; offset < shown.size(); ++offset) {
        int start = -1, end = -1;
        const QString attributes = text->attributes(offset, &start, &end);
        QCOMPARE(start, 0);
        QCOMPARE(end, shown.size());
        QVERIFY(attributes.contains(QStringLiteral("font-family:") + QFontInfo(widget->font()).family()));
    }
    // Selecting through the interface selects in the control.
    const int from = shown.size() > 1 ? 1 : 0;
    text->setSelection(0, from, int(shown.size()));
    int start = -1, end = -1;
    text->selection(0, &start, &end);
    QCOMPARE(start, from);
    QCOMPARE(end, shown.size());
    QCOMPARE(text->selectionCount(), 1);
    text->removeSelection(0);
    QCOMPARE(text->selectionCount(), 0);
    if (!typed.isEmpty())
        widget->setFocus(Qt::TabFocusReason); // stays: the value is out of limits
    messages_.clear();
}

void TestAccessibility::assistiveWritingIsHeldToTyping_data()
{
    QTest::addColumn<bool>("focused");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("shown");

    QTest::newRow("digits") << true << "25"
                            << "25";
    QTest::newRow("a letter") << true << "2a"
                              << "10";
    QTest::newRow("too long") << true << "1000"
                              << "10";
    QTest::newRow("not where the user is") << false << "25"
                                           << "10";
}

void TestAccessibility::assistiveWritingIsHeldToTyping()
{
    // Voice control and braille displays write text through the accessible, not with keys.
    QFETCH(bool, focused);
    QFETCH(QString, written);
    QFETCH(QString, shown);

    QWidget *timesDay = Named(QStringLiteral("txtTimesDay"));
    if (focused)
        timesDay->setFocus(Qt::TabFocusReason);
    QAccessibleEditableTextInterface *editable = Accessible(QStringLiteral("txtTimesDay"))->editableTextInterface();
    QVERIFY(editable);
    editable->replaceText(0, 2, written);
    QCOMPARE(timesDay->property("text").toString(), shown);
    QCOMPARE(window_->State().TimesDay, shown.toFloat());
}

void TestAccessibility::characterRectanglesCoverThePaintedText_data()
{
    QTest::addColumn<QString>("control");
    for (const char *name : {"txtBatteryLife", "txtCapacity", "txtTotalUse", "txtTimesDay", "txtAvgTXTime"})
        QTest::newRow(name) << name;
}

void TestAccessibility::characterRectanglesCoverThePaintedText()
{
    // A screen magnifier or a braille display's cursor routing goes by these rectangles: they
    // must lie where the characters are painted.
    QFETCH(QString, control);
    QWidget *widget = Named(control);
    QAccessibleTextInterface *text = Accessible(control)->textInterface();
    QVERIFY(text);
    QRect characters;
    int lastLeft = -1;
    for (int offset = 0; offset < text->characterCount(); ++offset) {
        const QRect global = text->characterRect(offset);
        QVERIFY(global.isValid());
        QVERIFY(global.left() > lastLeft);
        lastLeft = global.left();
        QCOMPARE(text->offsetAtPoint(global.center()), offset);
        characters |= QRect(widget->mapFromGlobal(global.topLeft()), global.size());
    }
    QVERIFY(text->characterRect(text->characterCount()).isNull());

    const QImage image = widget->grab().toImage();
    const qreal ratio = image.devicePixelRatio();
    const QRgb background = widget->palette().color(widget->backgroundRole()).rgb();
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < qGray(background) - 96)
                ink |= QRect(int(x / ratio), int(y / ratio), 1, 1);
    QVERIFY2(!ink.isEmpty(), "no text painted");
    // Line edits draw a frame of their own: only ink inside the text's line counts.
    if (qobject_cast<QLineEdit *>(widget))
        ink &= QRect(0, characters.top(), widget->width(), characters.height());
    const QString where = QStringLiteral("characters %1,%2 %3x%4, painted %5,%6 %7x%8")
                              .arg(characters.x())
                              .arg(characters.y())
                              .arg(characters.width())
                              .arg(characters.height())
                              .arg(ink.x())
                              .arg(ink.y())
                              .arg(ink.width())
                              .arg(ink.height());
    QVERIFY2(characters.adjusted(-1, -1, 1, 1).contains(ink), qPrintable(where));
    QVERIFY2(characters.width() <= ink.width() + 4, qPrintable(where));
}

void TestAccessibility::tabWalksTheFocusOrder_data()
{
    QTest::addColumn<QStringList>("select");
    QTest::addColumn<QStringList>("order");

    // Tab enters an option group at its selected option; hidden controls are skipped.
    QTest::newRow("as the window opens") << QStringList{}
                                         << QStringList{"optZMR130",    "optAlkaline",    "optTurnoff",
                                                        "txtTimesDay",  "txtRespondTime", "txtTXperUse",
                                                        "txtAvgTXTime", "txtAvgRXTime"};
    QTest::newRow("custom battery, intercom")
        << QStringList{"optZMR270", "optCustom", "optIntercom"}
        << QStringList{"optZMR270",   "optCustom",      "txtCustom",   "optIntercom",  "ckbBatterySaver",
                       "txtTimesDay", "txtRespondTime", "txtTXperUse", "txtAvgTXTime", "txtAvgRXTime"};
}

void TestAccessibility::tabWalksTheFocusOrder()
{
    QFETCH(QStringList, select);
    QFETCH(QStringList, order);

    for (const QString &name : select) {
        auto *option = qobject_cast<QAbstractButton *>(Named(name));
        QVERIFY(option);
        QTest::mouseClick(option, Qt::LeftButton);
        QTRY_VERIFY(option->isChecked());
    }
    Named(order.front())->setFocus(Qt::OtherFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), Named(order.front()));

    QStringList forward{order.front()};
    for (qsizetype i = 0; i < order.size(); ++i)
        forward << Press(Qt::Key_Tab);
    QCOMPARE(forward, order + QStringList{order.front()});

    QStringList backward{order.front()};
    for (qsizetype i = 0; i < order.size(); ++i)
        backward << Press(Qt::Key_Backtab, Qt::ShiftModifier);
    QStringList reversed(order.rbegin(), order.rend());
    QCOMPARE(backward, QStringList{order.front()} + reversed);
}

void TestAccessibility::keyboardAloneSetsEveryInput()
{
    // No mouse from here on: the window opens with the focus on the first option.
    QCOMPARE(QApplication::focusWidget(), Named(QStringLiteral("optZMR130")));
    const auto checked = [this](const char *name) { return static_cast<QAbstractButton *>(Named(name))->isChecked(); };

    QCOMPARE(Press(Qt::Key_Right), QStringLiteral("optZMR270"));
    QVERIFY(checked("optZMR270"));
    QCOMPARE(window_->State().TXCurrent, 427.0f);

    QCOMPARE(Press(Qt::Key_Tab), QStringLiteral("optAlkaline"));
    QCOMPARE(Press(Qt::Key_Right), QStringLiteral("optNiCd"));
    QCOMPARE(Press(Qt::Key_Right), QStringLiteral("optCustom"));
    QVERIFY(checked("optCustom"));
    QCOMPARE(Press(Qt::Key_Tab), QStringLiteral("txtCustom"));
    Type(QStringLiteral("20000")); // the entry selects its text on entering: typing replaces it
    QCOMPARE(Named(QStringLiteral("txtCapacity"))->property("text").toString(), QStringLiteral("20000"));
    QCOMPARE(window_->State().Capacity, 20000.0f);

    QCOMPARE(Press(Qt::Key_Tab), QStringLiteral("optTurnoff"));
    QCOMPARE(Press(Qt::Key_Right), QStringLiteral("optIntercom"));
    QVERIFY(checked("optIntercom"));
    QCOMPARE(window_->State().OperationMode, 2.0f);
    QCOMPARE(Press(Qt::Key_Tab), QStringLiteral("ckbBatterySaver"));
    QCOMPARE(Press(Qt::Key_Space), QStringLiteral("ckbBatterySaver"));
    QVERIFY(checked("ckbBatterySaver"));
    QCOMPARE(window_->State().OperationMode, 3.0f);

    const struct {
        const char *entry;
        const char *digits;
        float CalcState::*field;
    } entries[] = {
        {"txtTimesDay", "20", &CalcState::TimesDay},  {"txtRespondTime", "30", &CalcState::RespondTime},
        {"txtTXperUse", "3", &CalcState::TXperUse},   {"txtAvgTXTime", "6", &CalcState::AvgTXTime},
        {"txtAvgRXTime", "4", &CalcState::AvgRXTime},
    };
    for (const auto &e : entries) {
        QCOMPARE(Press(Qt::Key_Tab), QString::fromLatin1(e.entry));
        const QString useBefore = Accessible(QStringLiteral("txtTotalUse"))->text(QAccessible::Value);
        Type(QString::fromLatin1(e.digits));
        QCOMPARE(window_->State().*(e.field), QString::fromLatin1(e.digits).toFloat());
        QVERIFY2(Accessible(QStringLiteral("txtTotalUse"))->text(QAccessible::Value) != useBefore, e.entry);
    }
    QCOMPARE(window_->State().ResetTime, 30.0f);

    // Enter leaves the last entry for the battery life, and Tab goes on from there.
    QCOMPARE(Press(Qt::Key_Return), QStringLiteral("txtBatteryLife"));
    QCOMPARE(Press(Qt::Key_Tab), QStringLiteral("optZMR270"));
}

void TestAccessibility::upAndDownGoRoundTheResults()
{
    // Enter leaves an entry for the battery life; from there Down and Up reach every result.
    Named(QStringLiteral("txtAvgRXTime"))->setFocus(Qt::TabFocusReason);
    QCOMPARE(Press(Qt::Key_Return), QStringLiteral("txtBatteryLife"));
    QStringList down;
    for (int i = 0; i < 4; ++i)
        down << Press(Qt::Key_Down);
    QCOMPARE(down, (QStringList{"txtTransmissions", "txtCapacity", "txtTotalUse", "txtBatteryLife"}));
    QStringList up;
    for (int i = 0; i < 4; ++i)
        up << Press(Qt::Key_Up);
    QCOMPARE(up, (QStringList{"txtTotalUse", "txtCapacity", "txtTransmissions", "txtBatteryLife"}));
    // Left and Right still move within the result's text; Tab and Shift+Tab leave the results.
    QCOMPARE(Press(Qt::Key_Right), QStringLiteral("txtBatteryLife"));
    QCOMPARE(Press(Qt::Key_Down), QStringLiteral("txtTransmissions"));
    QCOMPARE(Press(Qt::Key_Tab), QStringLiteral("optZMR130"));
    QCOMPARE(Press(Qt::Key_Backtab, Qt::ShiftModifier), QStringLiteral("txtAvgRXTime"));
    // An entry ignores Up and Down as before.
    QCOMPARE(Press(Qt::Key_Down), QStringLiteral("txtAvgRXTime"));
}

WINDOW_TEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
