#include "ui/platform/x11session.h"

#include "ui/platform/platform.h"

#include <QWidget>

#include <cstdint>
#include <cstdlib>
#include <string_view>

#ifdef ZMR_HAVE_XCB
#include <xcb/xcb.h>

namespace {

xcb_connection_t *Connection()
{
    if (!Platform::OnX())
        return nullptr;
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// The atom of that name, or none; onlyIfExists asks the server not to create it.
xcb_atom_t Atom(xcb_connection_t *connection, std::string_view name, bool onlyIfExists)
{
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, onlyIfExists, static_cast<uint16_t>(name.size()), name.data()),
        nullptr);
    if (!reply)
        return XCB_ATOM_NONE;
    const xcb_atom_t atom = reply->atom;
    std::free(reply);
    return atom;
}

} // namespace

bool X11Session::WindowManagerRuns()
{
    xcb_connection_t *connection = Connection();
    if (!connection)
        return true;
    const xcb_atom_t property = Atom(connection, "_NET_SUPPORTING_WM_CHECK", true);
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
    std::free(reply);
    return runs;
}

void X11Session::ForbidMoving(QWidget *window)
{
    xcb_connection_t *connection = Connection();
    if (!connection)
        return;
    const xcb_atom_t hintsAtom = Atom(connection, "_MOTIF_WM_HINTS", false);
    if (hintsAtom == XCB_ATOM_NONE)
        return;
    // Functions: minimize and close only (no move, resize or maximize); decorations: border,
    // title, menu and minimize button.
    constexpr uint32_t FunctionsAndDecorations = 1 | 2;
    constexpr uint32_t FuncMinimize = 8, FuncClose = 32;
    constexpr uint32_t DecorBorder = 2, DecorTitle = 8, DecorMenu = 16, DecorMinimize = 32;
    const uint32_t hints[5] = {FunctionsAndDecorations, FuncMinimize | FuncClose,
                               DecorBorder | DecorTitle | DecorMenu | DecorMinimize, 0, 0};
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window->winId()), hintsAtom,
                        hintsAtom, 32, 5, hints);
    xcb_flush(connection);
}

#else

bool X11Session::WindowManagerRuns()
{
    return true;
}

void X11Session::ForbidMoving(QWidget *)
{
}

#endif
