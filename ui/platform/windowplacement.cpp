#include "ui/platform/windowplacement.h"

#include "ui/platform/x11session.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>

WindowPlacement::WindowPlacement(QWidget *window) : QObject(window), window_(window)
{
    window_->installEventFilter(this);
}

QPoint WindowPlacement::Centre() const
{
    const QScreen *screen = window_->screen() ? window_->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return window_->pos();
    const QRect available = screen->availableGeometry();
    const QRect frame = window_->frameGeometry();
    // Before the window system has framed the window, its frame is its client area.
    return available.center() - QPoint(frame.width() / 2, frame.height() / 2) + QPoint(1, 1);
}

bool WindowPlacement::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != window_)
        return false;
    if (event->type() == QEvent::Show && !placed_) {
        window_->move(Centre());
        X11Session::ForbidMoving(window_);
        placed_ = true;
    } else if ((event->type() == QEvent::Move || event->type() == QEvent::WindowActivate) && placed_ && !returning_
               && returns_ < 3 && window_->isVisible()) {
        // Queued: the window system is still in the middle of the move. Activation counts too: a
        // window manager frames the window without moving its client area, so the frame's size is
        // only known, and the window only truly centred, once the window is active.
        returning_ = true;
        QTimer::singleShot(0, this, [this] {
            const QPoint centre = Centre();
            if (window_->pos() != centre) {
                ++returns_;
                window_->move(centre);
            } else {
                returns_ = 0;
            }
            returning_ = false;
        });
    }
    return false;
}
