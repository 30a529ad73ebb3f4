#include "tests/support/activewindow.h"

#include <QApplication>
#include <QGuiApplication>
#include <QTest>
#include <QWidget>

bool ActiveWindow::Show(QWidget *window, int timeout)
{
    window->show();
    if (!QTest::qWaitForWindowExposed(window, timeout))
        return false;
    window->activateWindow();
    return Wait(window, timeout);
}

bool ActiveWindow::Wait(QWidget *window, int timeout)
{
    return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }, timeout);
}

bool ActiveWindow::OnWayland()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}
