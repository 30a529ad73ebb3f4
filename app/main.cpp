#include "cli/commandline.h"
#include "ui/calculatorwindow.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    if (CommandLine::Wanted(argc, argv))
        return CommandLine::Run(argc, argv);
    QApplication app(argc, argv);
    CalculatorWindow window;
    window.show();
    return app.exec();
}
