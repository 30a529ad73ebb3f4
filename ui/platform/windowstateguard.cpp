#include "ui/platform/windowstateguard.h"

#include "ui/platform/platform.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

WindowStateGuard::WindowStateGuard(QWidget *window, Minimized minimized)
    : QObject(window), window_(window), minimized_(minimized)
{
    // Qt 6.4 on Wayland counts a window whose last frame the compositor has not answered within
    // 100 ms as hidden, and acknowledges a maximized state that comes meanwhile without giving the
    // compositor the window's new size; weston then ends the program. A busy machine answers that
    // slowly. Without the count the size always goes with the acknowledgement. Qt reads this when
    // it makes a window's native counterpart, at the window's first show; a value the user set
    // stays.
    if (!qEnvironmentVariableIsSet("QT_WAYLAND_FRAME_CALLBACK_TIMEOUT"))
        qputenv("QT_WAYLAND_FRAME_CALLBACK_TIMEOUT", "0");
    window_->installEventFilter(this);
}

bool WindowStateGuard::eventFilter(QObject *watched, QEvent *event)
{
    // The window's handle exists once it shows. Its signal, unlike the widget's state change
    // event, comes at once when a title-bar button asks for the new state, before the window
    // system answers.
    if (watched == window_ && event->type() == QEvent::Show && !connected_ && window_->windowHandle()) {
        connected_ = true;
        connect(window_->windowHandle(), &QWindow::windowStateChanged, this, &WindowStateGuard::OnStateChanged);
    }
    // The limits come back only once the window system has given the window its own size again:
    // until then it may still be configured maximized.
    if (watched == window_ && event->type() == QEvent::Resize && lifted_ && window_->size() == minimum_
        && !(window_->windowHandle()->windowStates() & (Qt::WindowMaximized | Qt::WindowFullScreen))) {
        lifted_ = false;
        window_->setMinimumSize(minimum_);
        window_->setMaximumSize(maximum_);
    }
    return false;
}

void WindowStateGuard::OnStateChanged(Qt::WindowState state)
{
    if (state == Qt::WindowMinimized) {
        // A compositor may offer no way back to a minimized window; a box out of reach would
        // leave the window behind it blocked.
        if (minimized_ == Minimized::Dismisses)
            QTimer::singleShot(0, window_, [window = window_] { window->close(); });
        return;
    }
    if (state == Qt::WindowMaximized || state == Qt::WindowFullScreen) {
        // The request has gone out already, and a Wayland compositor ends the program if the
        // window then keeps a size other than the one it is given: there it may grow until it is
        // back. Elsewhere the window system keeps the window's limits.
        if (!lifted_ && Platform::OnWayland()) {
            minimum_ = window_->minimumSize();
            maximum_ = window_->maximumSize();
            lifted_ = true;
            window_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        }
        // Asked again each time the window system reports the state: on Wayland the request to
        // go back only goes out once the compositor has made the window maximized.
        QTimer::singleShot(0, window_, [window = window_] {
            constexpr Qt::WindowStates Grown = Qt::WindowMaximized | Qt::WindowFullScreen;
            if (QWindow *handle = window->windowHandle(); handle && (handle->windowStates() & Grown))
                handle->setWindowStates(handle->windowStates() & ~Grown);
        });
        return;
    }
}
