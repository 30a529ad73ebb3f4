#include "ui/windowactivation.h"

#include "ui/x11session.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>

#if __has_include(<xcb/xcb.h>)
#include <xcb/xcb.h>
#define ZMR_HAVE_XCB 1
#endif

WindowActivation::WindowActivation(QWidget *window)
    : QObject(window), window_(window)
{
    window_->installEventFilter(this);
}

bool WindowActivation::MayActivate()
{
    // Qt would otherwise believe the window active while the keyboard is still elsewhere.
    return !OnWayland();
}

bool WindowActivation::OnWayland()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

bool WindowActivation::eventFilter(QObject *watched, QEvent *event)
{
    // Qt keeps the request until the window is mapped.
    if (watched == window_ && event->type() == QEvent::Show && !WindowManagerRuns()
        && QGuiApplication::platformName() == QLatin1String("xcb"))
        window_->activateWindow();
    return false;
}

bool WindowActivation::WindowManagerRuns()
{
#ifdef ZMR_HAVE_XCB
    xcb_connection_t *connection = X11Session::Connection();
    if (!connection)
        return true;
    const xcb_atom_t property = X11Session::Atom("_NET_SUPPORTING_WM_CHECK", true);
    // A window manager announces itself with this property on the root window.
    if (property == XCB_ATOM_NONE)
        return false;
    xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    if (!screen)
        return true;
    xcb_get_property_reply_t *reply = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, screen->root, property, XCB_ATOM_WINDOW, 0, 1), nullptr);
    if (!reply)
        return true;
    const bool runs = xcb_get_property_value_length(reply) > 0;
    free(reply);
    return runs;
#else
    return true;
#endif
}
