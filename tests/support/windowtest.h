#pragma once

#include "core/controlid.h"
#include "ui/calculatorwindow.h"

class QWidget;

// The calculator's window as the user meets it: shown, and the active window.
class WindowTest {
public:
    WindowTest() = default;
    WindowTest(const WindowTest &) = delete;
    WindowTest &operator=(const WindowTest &) = delete;

    CalculatorWindow &Window();
    QWidget *Control(Ctl id) const;

    // Shows the window, asks the window system to activate it and waits until it is active.
    // Focus only moves between controls, and focus handlers only run, in an active window.
    [[nodiscard]] bool ShowActive();

private:
    CalculatorWindow window_;
};
