#include "ui/x11session.h"

#include <QGuiApplication>

#include <cstdlib>

#if __has_include(<xcb/xcb.h>)
#include <xcb/xcb.h>
#define ZMR_HAVE_XCB 1
#endif

xcb_connection_t *X11Session::Connection()
{
#ifdef ZMR_HAVE_XCB
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
#else
    return nullptr;
#endif
}

std::uint32_t X11Session::Atom(std::string_view name, bool onlyIfExists)
{
#ifdef ZMR_HAVE_XCB
    xcb_connection_t *connection = Connection();
    if (!connection)
        return XCB_ATOM_NONE;
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, onlyIfExists, static_cast<uint16_t>(name.size()), name.data()), nullptr);
    if (!reply)
        return XCB_ATOM_NONE;
    const xcb_atom_t atom = reply->atom;
    std::free(reply);
    return atom;
#else
    (void)name;
    (void)onlyIfExists;
    return 0;
#endif
}
