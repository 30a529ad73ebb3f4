#pragma once

#include <QGuiApplication>
#include <QLatin1String>

// Which window system the program runs on: the one place that asks. Header only, so that every
// platform workaround, the X session among them, can ask without linking more.
class Platform {
public:
    // A Wayland compositor places windows itself, refuses activation a program takes for itself
    // and ends a program whose maximized window keeps another size.
    static bool OnWayland() { return QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }
    // An X server, natively or through XWayland (Qt's xcb platform).
    static bool OnX() { return QGuiApplication::platformName() == QLatin1String("xcb"); }
};
