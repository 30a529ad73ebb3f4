#include "tests/support/windowtest.h"

#include "tests/support/activewindow.h"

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
    return ActiveWindow::Show(&window_);
}
