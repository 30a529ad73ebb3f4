#include "tests/support/windowtest.h"

#include <QTest>

CalculatorWindow &WindowTest::Window()
{
    return window_;
}

QWidget *WindowTest::Control(Ctl id) const
{
    return window_.Control(id);
}

bool WindowTest::ShowActive()
{
    window_.show();
    if (!QTest::qWaitForWindowExposed(&window_))
        return false;
    window_.activateWindow();
    return QTest::qWaitForWindowActive(&window_);
}
