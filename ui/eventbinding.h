#pragma once

#include "core/controlid.h"
#include "core/focusvisit.h"

#include <QObject>
#include <QPointer>

#include <array>
#include <optional>

class ControlEvents;
class QKeyEvent;
class QMouseEvent;
class QWidget;

// Delivers the Qt events of the window's controls to the calculator's handlers, in the order
// the handlers rely on and following the core's focus rules (FocusVisit).
class EventBinding : public QObject {
    Q_OBJECT
public:
    EventBinding(QWidget *window, const std::array<QWidget *, CtlCount> &controls, ControlEvents &events);

    // Stops all delivery, for instance while the window closes.
    void Detach();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::optional<Ctl> Find(QObject *watched) const;
    bool OnFocusEvent(Ctl id, QWidget *widget, QEvent *event);
    // Runs the focus-gained handler of an entry the focus has come to.
    void Gain(Ctl id, QWidget *widget, bool byMouse);
    void OnInactiveClick(Ctl id, QWidget *widget);
    bool OnKeyPress(Ctl id, QWidget *widget, QKeyEvent *event);
    bool OnOptionKey(Ctl id, const QKeyEvent &event);
    bool OnMouseEvent(QWidget *widget, const QMouseEvent &event);

    QWidget *window_;
    std::array<QWidget *, CtlCount> controls_;
    ControlEvents &events_;
    bool attached_ = true;
    FocusVisit visit_;
    // A click that moved the focus is not delivered to the control it was made on: its press
    // would place the caret in the entry it gave the focus to, and its moves would drag a
    // selection there. A click whose focus a focus-lost handler took back does not count at
    // all, nor does the context menu it would open.
    QPointer<QWidget> swallowPressOn_;
    bool voidClick_ = false;
    QPointer<QWidget> swallowingClickOn_;
    QPointer<QWidget> voidedClickOn_;
};
