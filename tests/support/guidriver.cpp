#include "tests/support/guidriver.h"

#include "layout/layout.h"
#include "tests/support/activewindow.h"
#include "ui/calculatorwindow.h"
#include "ui/qtcontrolview.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTest>
#include <QWindow>

#include <map>

namespace {

struct NamedKey {
    Qt::Key key;
    // What the X keyboard gives as the key's text.
    const char *text;
    Qt::KeyboardModifiers modifiers;
};

const std::map<QString, NamedKey> &NamedKeys()
{
    static const std::map<QString, NamedKey> keys{
        {QStringLiteral("Tab"), {Qt::Key_Tab, "\t", {}}},
        {QStringLiteral("Shift+Tab"), {Qt::Key_Backtab, "", Qt::ShiftModifier}},
        {QStringLiteral("Enter"), {Qt::Key_Return, "\r", {}}},
        {QStringLiteral("KpEnter"), {Qt::Key_Enter, "\r", Qt::KeypadModifier}},
        {QStringLiteral("Backspace"), {Qt::Key_Backspace, "\b", {}}},
        {QStringLiteral("Delete"), {Qt::Key_Delete, "\x7f", {}}},
        {QStringLiteral("Escape"), {Qt::Key_Escape, "\x1b", {}}},
        {QStringLiteral("Space"), {Qt::Key_Space, " ", {}}},
        {QStringLiteral("Home"), {Qt::Key_Home, "", {}}},
        {QStringLiteral("End"), {Qt::Key_End, "", {}}},
        {QStringLiteral("Left"), {Qt::Key_Left, "", {}}},
        {QStringLiteral("Right"), {Qt::Key_Right, "", {}}},
        {QStringLiteral("Up"), {Qt::Key_Up, "", {}}},
        {QStringLiteral("Down"), {Qt::Key_Down, "", {}}},
        {QStringLiteral("Shift+Insert"), {Qt::Key_Insert, "", Qt::ShiftModifier}},
    };
    return keys;
}

bool HasColours(const QLineEdit *edit, QColor back, QColor fore)
{
    const QPalette palette = edit->palette();
    return palette.color(QPalette::Base) == back && palette.color(QPalette::Text) == fore;
}

} // namespace

GuiDriver::GuiDriver(Boxes boxes) : window_(std::make_unique<CalculatorWindow>())
{
    if (boxes == Boxes::Recorded) {
        window_->View().SetMessageFunction([this](const QString &text, const QString &title) {
            messages_.append({title, text});
        });
    } else {
        // The box runs its own event loop, in which this timer keeps firing.
        dismisser_.setInterval(10);
        QObject::connect(&dismisser_, &QTimer::timeout, [this] { DismissOpenBox(); });
        dismisser_.start();
    }
}

GuiDriver::~GuiDriver() = default;

bool GuiDriver::Show()
{
    if (!ActiveWindow::Show(window_.get()))
        return false;
    QWidget *first = Control(Layout::StartFocus());
    return QTest::qWaitFor([first] { return QApplication::focusWidget() == first; });
}

CalculatorWindow &GuiDriver::Window() const
{
    return *window_;
}

QWidget *GuiDriver::Control(Ctl id) const
{
    return window_->Control(id);
}

QLineEdit *GuiDriver::Entry(Ctl id) const
{
    return qobject_cast<QLineEdit *>(Control(id));
}

std::optional<Ctl> GuiDriver::FromName(const QString &name)
{
    for (const ControlLayout &c : Layout::Controls())
        if (name == QLatin1String(c.name))
            return c.id;
    return std::nullopt;
}

QString GuiDriver::Name(Ctl id)
{
    return QString::fromLatin1(Layout::Of(id).name);
}

QString GuiDriver::Text(Ctl id) const
{
    // Entries are line edits, result boxes labels: both hold their text in "text".
    return Control(id)->property("text").toString();
}

QString GuiDriver::FocusName() const
{
    const QWidget *focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QStringLiteral("(none)");
}

bool GuiDriver::IsHighlighted(Ctl entry) const
{
    return HasColours(Entry(entry), Qt::black, Qt::white);
}

bool GuiDriver::IsAtRest(Ctl entry) const
{
    return HasColours(Entry(entry), Qt::white, Qt::black);
}

QString GuiDriver::EntryColourProblem() const
{
    static constexpr Ctl entries[] = {Ctl::txtTimesDay,  Ctl::txtRespondTime, Ctl::txtTXperUse,
                                      Ctl::txtAvgTXTime, Ctl::txtAvgRXTime,   Ctl::txtCustom};
    QStringList problems;
    for (const Ctl id : entries) {
        const bool focused = QApplication::focusWidget() == Control(id);
        if (focused && !IsHighlighted(id))
            problems << Name(id) + QStringLiteral(" has the focus but is not highlighted");
        if (!focused && !IsAtRest(id))
            problems << Name(id) + QStringLiteral(" has no focus but is not at rest");
    }
    return problems.join(QStringLiteral("; "));
}

QString GuiDriver::Run(const QString &script)
{
    for (qsizetype i = 0; i < script.size();) {
        const QChar c = script[i];
        if (c.isSpace()) {
            ++i;
        } else if (c == u'@') {
            qsizetype end = i + 1;
            while (end < script.size() && (script[end].isLetterOrNumber()))
                ++end;
            const QString name = script.mid(i + 1, end - i - 1);
            const std::optional<Ctl> id = FromName(name);
            if (!id)
                return QStringLiteral("no control named ") + name;
            if (QString problem = Click(*id); !problem.isEmpty())
                return problem;
            i = end;
        } else if (c == u'<') {
            const qsizetype end = script.indexOf(u'>', i + 1);
            if (end < 0)
                return QStringLiteral("unclosed key name in ") + script;
            if (QString problem = Press(script.mid(i + 1, end - i - 1)); !problem.isEmpty())
                return problem;
            i = end + 1;
        } else {
            if (!QApplication::focusWidget())
                return QStringLiteral("no control has the focus to type ") + c;
            Type(c);
            ++i;
        }
    }
    return {};
}

QString GuiDriver::Click(Ctl id, Qt::MouseButton button)
{
    QWidget *widget = Control(id);
    if (!widget->isVisible())
        return Name(id) + QStringLiteral(" is hidden and cannot be clicked");
    // Through the window, as the window system delivers it: the control under the point gets it.
    const qsizetype before = messages_.size();
    QTest::mouseClick(window_->windowHandle(), button, {}, widget->mapTo(window_.get(), widget->rect().center()));
    WaitAfterBox(before);
    return {};
}

void GuiDriver::WaitAfterBox(qsizetype messagesBefore)
{
    // On Wayland only the compositor gives the activation back once a box has gone, a moment
    // later, and a user waits for it; elsewhere the window is active again at once.
    if (ActiveWindow::OnWayland() && dismisser_.isActive() && messages_.size() > messagesBefore)
        (void)ActiveWindow::Wait(window_.get());
}

QString GuiDriver::Press(const QString &keyName)
{
    QWidget *focus = QApplication::focusWidget();
    if (!focus)
        return QStringLiteral("no control has the focus to press ") + keyName;
    const auto named = NamedKeys().find(keyName);
    if (named != NamedKeys().end()) {
        const NamedKey &k = named->second;
        const qsizetype before = messages_.size();
        QTest::sendKeyEvent(QTest::Click, focus, k.key, QString::fromLatin1(k.text), k.modifiers);
        WaitAfterBox(before);
        return {};
    }
    // Ctrl with a letter types the letter's control character, as the X keyboard does.
    static const QString ctrl = QStringLiteral("Ctrl+");
    if (keyName.startsWith(ctrl) && keyName.size() == ctrl.size() + 1 && keyName.back().isLetter()) {
        const char letter = keyName.back().toUpper().toLatin1();
        const auto key = static_cast<Qt::Key>(Qt::Key_A + (letter - 'A'));
        QTest::sendKeyEvent(QTest::Click, focus, key, QString(QChar(letter - 'A' + 1)), Qt::ControlModifier);
        return {};
    }
    return QStringLiteral("unknown key ") + keyName;
}

void GuiDriver::Type(QChar character)
{
    const char ascii = character.toLatin1();
    const qsizetype before = messages_.size();
    QTest::keyClick(QApplication::focusWidget(), ascii);
    WaitAfterBox(before);
}

void GuiDriver::SetDismissal(Dismissal how)
{
    dismissal_ = how;
}

const QList<GuiDriver::Message> &GuiDriver::Messages() const
{
    return messages_;
}

QStringList GuiDriver::MessageLines() const
{
    QStringList lines;
    for (const Message &m : messages_)
        lines << m.title + u'|' + m.text;
    return lines;
}

void GuiDriver::DismissOpenBox()
{
    auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    if (dismissing_ || !box || !box->isVisible())
        return;
    const QScopedValueRollback answering(dismissing_, true);
    if (openBox_ != box) {
        openBox_ = box;
        openFor_.start();
    }
    // A user answers the box once it has come up in front, with the window behind it
    // inactive; the window system may take a moment to get there.
    constexpr int ActivationTimeout = 5000;
    const bool active = box->isActiveWindow();
    if (!active && openFor_.elapsed() < ActivationTimeout)
        return;
    messages_.append({box->windowTitle(), box->text(), box->standardButtons(), box->icon()});
    if (!active)
        messages_.back().title.prepend(QStringLiteral("(never active) "));
    switch (dismissal_) {
    case Dismissal::ClickOk:
        if (QAbstractButton *ok = box->button(QMessageBox::Ok))
            QTest::mouseClick(ok, Qt::LeftButton);
        break;
    case Dismissal::PressEnter:
        QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, Qt::Key_Return);
        break;
    case Dismissal::PressEscape:
        QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, Qt::Key_Escape);
        break;
    case Dismissal::CloseBox:
        box->close();
        break;
    }
    if (box->isVisible()) {
        // Not dismissed: the test fails on the messages, and the box must not block it.
        messages_.back().title.prepend(QStringLiteral("(not dismissed) "));
        box->done(QMessageBox::Ok);
    }
}
