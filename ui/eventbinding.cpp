#include "ui/eventbinding.h"

#include "core/controlevents.h"
#include "core/entryhandlers.h"
#include "core/entrylimits.h"
#include "core/selectionhandlers.h"
#include "layout/layout.h"

#include <QAbstractButton>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

namespace {

constexpr int NoCharacter = -1;

// The character a key press types, as a person means it, or NoCharacter for keys that move
// the focus or the caret or type nothing.
int TypedCode(const QKeyEvent &key)
{
    switch (key.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return Key::Enter;
    case Qt::Key_Backspace:
        return Key::Backspace;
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
    visit_.SetEvents(&events_);
    window_->installEventFilter(this);
    for (std::size_t i = 0; i < CtlCount; ++i) {
        const Ctl id = static_cast<Ctl>(i);
        QWidget *widget = controls_[i];
        if (widget->focusPolicy() != Qt::NoFocus)
            widget->installEventFilter(this);
        if (EntryHandlers::IsEntry(id)) {
            connect(static_cast<QLineEdit *>(widget), &QLineEdit::textChanged, this, [this, id] {
                if (Delivers())
                    events_.TextChanged(id);
            });
        } else if (SelectionHandlers::IsSelection(id)) {
            // Every change of state, not only a click: the arrow keys and an assistive tool's
            // toggle select without one. An option runs its handler when it becomes selected.
            const bool option = Layout::Of(id).kind == Kind::Option;
            connect(static_cast<QAbstractButton *>(widget), &QAbstractButton::toggled, this,
                    [this, id, option](bool on) {
                        if (Delivers() && (on || !option))
                            events_.Clicked(id);
                    });
        }
    }
}

void EventBinding::Detach()
{
    attached_ = false;
}

bool EventBinding::Delivers() const
{
    return attached_ && !closing_;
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
    if (!Delivers())
        return false;
    if (watched == window_) {
        if (event->type() == QEvent::Close)
            closing_ = true;
        return false;
    }
    const std::optional<Ctl> id = Find(watched);
    if (!id)
        return false;
    auto *widget = static_cast<QWidget *>(watched);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        OnInactiveClick(*id, widget);
        return OnMouseEvent(widget, *static_cast<QMouseEvent *>(event));
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
        return OnMouseEvent(widget, *static_cast<QMouseEvent *>(event));
    case QEvent::ContextMenu:
        return static_cast<QContextMenuEvent *>(event)->reason() == QContextMenuEvent::Mouse
               && clicks_.KeepsMouseContextMenu(widget);
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        if (!EntryHandlers::RefusesDrop(*id))
            return false;
        event->ignore();
        return true;
    case QEvent::KeyPress:
        if (Layout::Of(*id).kind == Kind::Option)
            return OnOptionKey(*id, *static_cast<QKeyEvent *>(event));
        return EntryHandlers::IsEntry(*id) && OnKeyPress(*id, widget, static_cast<QKeyEvent *>(event));
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        return OnFocusEvent(*id, widget, event);
    default:
        return false;
    }
}

bool EventBinding::OnFocusEvent(Ctl id, QWidget *widget, QEvent *event)
{
    const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
    const bool entry = EntryHandlers::IsEntry(id);
    if (event->type() == QEvent::FocusOut) {
        // Deactivation and popups leave the focus where it is; every other focus-out ends a visit.
        if (!entry || MovesNoFocus(reason) || visit_.Open() != id)
            return false;
        // The control the focus is going to, which the click was made on.
        QWidget *target = QApplication::focusWidget();
        // A message box's button taking the focus before the window system has told the
        // application that the box is the active window (Wayland): no move between controls.
        if (target && target->window() != window_)
            return false;
        static_cast<QObject *>(widget)->event(event);
        visit_.End();
        // The handler kept the user in the entry: the click elsewhere does not count.
        if (reason == Qt::MouseFocusReason && window_->focusWidget() == widget && target != widget)
            clicks_.Await(target, ClickGate::Fate::Voided);
        return true;
    }
    // While a focus-lost handler runs, the window coming back from its message box moves nothing.
    if (visit_.Leaving() && MovesNoFocus(reason))
        return false;
    // A control gains the focus while an entry's visit has not ended, whatever the window system
    // delivered first (the activation, or the focus with no focus-out at all).
    if (!visit_.Arrive(id, [this, widget] { return window_->focusWidget() == widget; }))
        return true;
    if (!visit_.Begins(id))
        return false;
    // The entry's own focus handling goes first: it would otherwise deselect or select all
    // after the handler has set the selection.
    static_cast<QObject *>(widget)->event(event);
    Gain(id, widget, reason == Qt::MouseFocusReason);
    return true;
}

void EventBinding::Gain(Ctl id, QWidget *widget, bool byMouse)
{
    // The click would place the caret and lose the selection the handler makes.
    clicks_.Await(widget, byMouse ? ClickGate::Fate::Swallowed : ClickGate::Fate::Delivered);
    visit_.Begin(id);
}

void EventBinding::OnInactiveClick(Ctl id, QWidget *widget)
{
    // In a window that is not active, a click moves the focus without any focus event (and the
    // activation may come later, or never): the handlers catch up before the click counts.
    if (window_->focusWidget() != widget || QApplication::activeWindow() == window_)
        return;
    if (!visit_.Arrive(id, [this, widget] { return window_->focusWidget() == widget; })) {
        // The check took the focus back: the click does not count at all.
        clicks_.Await(widget, ClickGate::Fate::Voided);
        return;
    }
    if (visit_.Begins(id))
        Gain(id, widget, true);
}

bool EventBinding::OnKeyPress(Ctl id, QWidget *widget, QKeyEvent *event)
{
    const int code = TypedCode(*event);
    if (code == NoCharacter)
        return false;
    const int passed = events_.KeyTyped(id, code);
    auto *edit = static_cast<QLineEdit *>(widget);
    const auto kept = edit->text().size() - edit->selectedText().size();
    return !KeyGoesIn(id, passed, static_cast<std::size_t>(kept));
}

bool EventBinding::OnOptionKey(Ctl id, const QKeyEvent &event)
{
    if ((event.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    bool forward = true;
    switch (event.key()) {
    case Qt::Key_Up:
    case Qt::Key_Left:
        forward = false;
        break;
    case Qt::Key_Down:
    case Qt::Key_Right:
        break;
    default:
        return false;
    }
    // The toolkit's own arrows go by place and stop at the ends: the core's order replaces them.
    const std::optional<Ctl> to = SelectionHandlers::NextOption(id, forward, [this](Ctl other) {
        const QWidget *w = controls_[Index(other)];
        return w->isVisible() && w->isEnabled();
    });
    if (!to)
        return true;
    QWidget *next = controls_[Index(*to)];
    next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    static_cast<QAbstractButton *>(next)->click();
    return true;
}

bool EventBinding::OnMouseEvent(QWidget *widget, const QMouseEvent &event)
{
    const bool held = event.buttons() != Qt::NoButton;
    switch (event.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        return clicks_.KeepsPress(widget);
    case QEvent::MouseMove:
        return clicks_.KeepsMove(widget, held);
    case QEvent::MouseButtonRelease:
        return clicks_.KeepsRelease(widget, held);
    default:
        return false;
    }
}
