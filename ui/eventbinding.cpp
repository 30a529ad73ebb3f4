#include "ui/eventbinding.h"

#include "ui/controlevents.h"
#include "ui/entryhandlers.h"
#include "ui/layout.h"
#include "ui/selectionhandlers.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace {

constexpr int NoCharacter = -1;

// The character a key press types, as a person means it, or NoCharacter for keys that move
// the focus or the caret or type nothing.
int TypedCode(const QKeyEvent &key)
{
    switch (key.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Delete:
        return NoCharacter;
    default:
        break;
    }
    const QString text = key.text();
    if (text.isEmpty())
        return NoCharacter;
    return text.front().unicode();
}

// Focus changes that come from the window being activated or a popup, not from a move
// between controls.
bool MovesNoFocus(Qt::FocusReason reason)
{
    return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
}

} // namespace

EventBinding::EventBinding(QWidget *window, const std::array<QWidget *, CtlCount> &controls, ControlEvents &events)
    : QObject(window), window_(window), controls_(controls), events_(events)
{
    window_->installEventFilter(this);
    for (std::size_t i = 0; i < CtlCount; ++i) {
        const Ctl id = static_cast<Ctl>(i);
        QWidget *widget = controls_[i];
        if (widget->focusPolicy() != Qt::NoFocus)
            widget->installEventFilter(this);
        if (EntryHandlers::IsEntry(id)) {
            connect(static_cast<QLineEdit *>(widget), &QLineEdit::textChanged, this, [this, id] {
                if (attached_)
                    events_.TextChanged(id);
            });
        } else if (SelectionHandlers::IsSelection(id)) {
            connect(static_cast<QAbstractButton *>(widget), &QAbstractButton::clicked, this, [this, id] {
                if (attached_)
                    events_.Clicked(id);
            });
        }
    }
}

void EventBinding::Detach()
{
    attached_ = false;
}

std::optional<Ctl> EventBinding::Find(QObject *watched) const
{
    for (std::size_t i = 0; i < CtlCount; ++i)
        if (controls_[i] == watched)
            return static_cast<Ctl>(i);
    return std::nullopt;
}

bool EventBinding::eventFilter(QObject *watched, QEvent *event)
{
    if (!attached_)
        return false;
    if (watched == window_) {
        // Closing the window ends the program: no check of the entry being left.
        if (event->type() == QEvent::Close)
            attached_ = false;
        return false;
    }
    switch (event->type()) {
    case QEvent::FocusIn:
    case QEvent::FocusOut:
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
        break;
    default:
        return false;
    }
    const std::optional<Ctl> id = Find(watched);
    if (!id)
        return false;
    auto *widget = static_cast<QWidget *>(watched);
    if (event->type() == QEvent::MouseButtonPress)
        return OnMousePress();
    if (!EntryHandlers::IsEntry(*id))
        return false;
    if (event->type() == QEvent::KeyPress)
        return OnKeyPress(*id, widget, static_cast<QKeyEvent *>(event));
    return OnFocusEvent(*id, widget, event);
}

bool EventBinding::OnFocusEvent(Ctl id, QWidget *widget, QEvent *event)
{
    const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
    if (MovesNoFocus(reason))
        return false;
    // The entry's own focus handling goes first: it would otherwise deselect or select all
    // after the handler has set the selection.
    static_cast<QObject *>(widget)->event(event);
    const bool byMouse = reason == Qt::MouseFocusReason;
    if (event->type() == QEvent::FocusIn) {
        focused_ = id;
        // The press would place the caret and lose the selection the handler makes.
        swallowNextPress_ = byMouse;
        events_.FocusGained(id);
    } else if (focused_ == id) {
        // A control that never gained the focus in the handlers' sense (one whose focus a
        // focus-lost handler took back at once) has nothing to check.
        focused_.reset();
        events_.FocusLost(id);
        // The handler kept the user in the entry: the click elsewhere does not count.
        if (byMouse && focused_ == id)
            swallowNextPress_ = true;
    }
    return true;
}

bool EventBinding::OnKeyPress(Ctl id, QWidget *widget, QKeyEvent *event)
{
    const int code = TypedCode(*event);
    if (code == NoCharacter)
        return false;
    const int passed = events_.KeyTyped(id, code);
    if (passed == 0)
        return true;
    if (passed == 8)
        return false;
    // The maximum length limits typing; text the logic writes stays whole.
    auto *edit = static_cast<QLineEdit *>(widget);
    const int maxLength = Layout::Of(id).maxLength;
    const auto length = edit->text().size() - edit->selectedText().size();
    if (maxLength > 0 && length >= maxLength)
        return true;
    return false;
}

bool EventBinding::OnMousePress()
{
    const bool swallow = swallowNextPress_;
    swallowNextPress_ = false;
    return swallow;
}
