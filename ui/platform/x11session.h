#pragma once

class QWidget;

// The program's only conversation with an X server: the window-manager check and the window
// hints. Off X (offscreen and Wayland among them, which may still answer as X11 without a
// connection) and in a build without xcb it asks nothing.
class X11Session {
public:
    // Whether a window manager runs; true off X, where nothing more is to be done about it.
    static bool WindowManagerRuns();
    // Asks the window manager to offer minimizing and closing the window only: no moving,
    // resizing or maximizing.
    static void ForbidMoving(QWidget *window);
};
