#include <QCoreApplication>

// The least a Qt program without a window does: construct the application object and end.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    return 0;
}
