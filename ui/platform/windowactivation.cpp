#include "ui/platform/windowactivation.h"

#include "ui/platform/platform.h"
#include "ui/platform/x11session.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

WindowActivation::WindowActivation(QWidget *window) : QObject(window), window_(window)
{
    window_->installEventFilter(this);
}

bool WindowActivation::MayActivate()
{
    // Qt would otherwise believe the window active while the keyboard is still elsewhere.
    return !Platform::OnWayland();
}

void WindowActivation::TakeBack(QWidget *window)
{
    if (!MayActivate() || !window->isVisible() || QApplication::activeWindow() == window)
        return;
    window->activateWindow();
    // The window system answers later, or never, and until then a focus move sends no focus
    // events: Qt 6.4's one public way to have the window active at once is setActiveWindow
    // (deprecated from Qt 6.5 on, which offers none).
    QApplication::setActiveWindow(window);
}

bool WindowActivation::eventFilter(QObject *watched, QEvent *event)
{
    // Qt keeps the request until the window is mapped.
    if (watched == window_ && event->type() == QEvent::Show && Platform::OnX() && !X11Session::WindowManagerRuns())
        window_->activateWindow();
    return false;
}
