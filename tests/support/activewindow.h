#pragma once

class QWidget;

// Waits until the window system has really activated a window: QApplication reports it active
// (qWaitForWindowActive settles for exposure on platforms, Wayland among them, that report no
// activation capability).
class ActiveWindow {
public:
    // Waits for the window to be exposed, asks for the activation (only a window system without
    // a window manager needs the request) and waits until the window is the active one.
    [[nodiscard]] static bool Show(QWidget *window, int timeout = 5000);
    [[nodiscard]] static bool Wait(QWidget *window, int timeout = 5000);
    // Wayland lets no program place its windows or take the activation itself.
    static bool OnWayland();
};
