#include "bench/quitafterpaint.h"
#include "ui/calculatorwindow.h"

#include <QApplication>

// The program's start-up, ended after the window's first paint.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    CalculatorWindow window;
    new QuitAfterPaint(&window);
    window.show();
    return app.exec();
}
