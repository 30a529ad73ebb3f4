#include "ui/calculatorwindow.h"

#include <QApplication>

// The window's start, called by the program once it has loaded this module.
extern "C" int ZmrWindowMain(int argc, char *argv[])
{
    QApplication app(argc, argv);
    CalculatorWindow window;
    window.show();
    return app.exec();
}
