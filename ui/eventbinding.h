#pragma once

#include "core/controlid.h"
#include "core/focusvisit.h"
#include "ui/clickgate.h"

#include <QObject>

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

    // Stops all delivery, for the window's controls outlive its handlers.
    void Detach();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Whether events still reach the handlers: attached, and the window not closing.
    bool Delivers() const;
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
    // Closing the window ends the program: no check of the entry being left.
    bool closing_ = false;
    FocusVisit visit_;
    ClickGate clicks_;
};
