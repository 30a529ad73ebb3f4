#include "ui/platform/windowactivation.h"

#include "ui/platform/platform.h"
#include "ui/platform/x11session.h"

#include <QEvent>
#include <QWidget>

WindowActivation::WindowActivation(QWidget *window)
    : QObject(window), window_(window)
{
    window_->installEventFilter(this);
}

bool WindowActivation::MayActivate()
{
    // Qt would otherwise believe the window active while the keyboard is still elsewhere.
    return !Platform::OnWayland();
}

bool WindowActivation::eventFilter(QObject *watched, QEvent *event)
{
    // Qt keeps the request until the window is mapped.
    if (watched == window_ && event->type() == QEvent::Show && Platform::OnX() && !X11Session::WindowManagerRuns())
        window_->activateWindow();
    return false;
}
