#pragma once

#include "core/controlid.h"

#include <QObject>

#include <array>
#include <optional>

class ControlEvents;
class QKeyEvent;
class QWidget;

// Delivers the Qt events of the window's controls to the calculator's handlers, in the order
// and with the focus rules the handlers rely on.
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
    bool OnKeyPress(Ctl id, QWidget *widget, QKeyEvent *event);
    bool OnMousePress();

    QWidget *window_;
    std::array<QWidget *, CtlCount> controls_;
    ControlEvents &events_;
    bool attached_ = true;
    // The entry whose focus-gained handler ran last, until its focus-lost handler runs.
    std::optional<Ctl> focused_;
    // The mouse press that follows a focus change it caused is not delivered.
    bool swallowNextPress_ = false;
};
