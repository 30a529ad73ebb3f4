#pragma once

#include <cstdint>
#include <string_view>

struct xcb_connection_t;

// The program's X connection, where the window runs on X, and the atoms asked of it.
class X11Session {
public:
    // Null on every other platform (offscreen and Wayland among them, which may still answer
    // as X11 without a connection) and in a build without xcb.
    static xcb_connection_t *Connection();
    // The atom of that name, or 0 (none) when there is none; onlyIfExists asks the server not
    // to create it.
    static std::uint32_t Atom(std::string_view name, bool onlyIfExists);
};
