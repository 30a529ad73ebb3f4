#include "bench/quitafterpaint.h"

#include <QApplication>
#include <QWidget>

// The least a program that shows a window of the calculator's size does before its first paint.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(601, 372);
    new QuitAfterPaint(&window);
    window.show();
    return app.exec();
}
