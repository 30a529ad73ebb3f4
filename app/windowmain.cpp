#include "app/windowentry.h"
#include "ui/calculatorwindow.h"
#include "ui/platform/platformexit.h"

#include <QApplication>

// The window's start, called by the program once it has loaded this module.
int ZmrWindowMain(int argc, char *argv[])
{
    QApplication app(argc, argv);
    int status = 0;
    {
        CalculatorWindow window;
        window.show();
        status = app.exec();
    }
    return PlatformExit::Finish(status);
}
