#include "ui/windowplacement.h"

#include "ui/x11session.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#if __has_include(<xcb/xcb.h>)
#include <xcb/xcb.h>
#define ZMR_HAVE_XCB 1
#endif

WindowPlacement::WindowPlacement(QWidget *window)
    : QObject(window), window_(window)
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
        ForbidMoving();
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

void WindowPlacement::ForbidMoving()
{
#ifdef ZMR_HAVE_XCB
    xcb_connection_t *connection = X11Session::Connection();
    const xcb_atom_t hintsAtom = X11Session::Atom("_MOTIF_WM_HINTS", false);
    if (!connection || hintsAtom == XCB_ATOM_NONE)
        return;
    // Functions: minimize and close only (no move, resize or maximize); decorations: border,
    // title, menu and minimize button.
    constexpr uint32_t FunctionsAndDecorations = 1 | 2;
    constexpr uint32_t FuncMinimize = 8, FuncClose = 32;
    constexpr uint32_t DecorBorder = 2, DecorTitle = 8, DecorMenu = 16, DecorMinimize = 32;
    const uint32_t hints[5] = {FunctionsAndDecorations, FuncMinimize | FuncClose,
                               DecorBorder | DecorTitle | DecorMenu | DecorMinimize, 0, 0};
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window_->winId()), hintsAtom,
                        hintsAtom, 32, 5, hints);
    xcb_flush(connection);
#endif
}
