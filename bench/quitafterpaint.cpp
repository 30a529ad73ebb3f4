#include "bench/quitafterpaint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

QuitAfterPaint::QuitAfterPaint(QWidget *window) : QObject(window)
{
    window->installEventFilter(this);
}

bool QuitAfterPaint::eventFilter(QObject *, QEvent *event)
{
    // Queued, so that the paint in progress, its children's and the flush to the screen finish first.
    if (event->type() == QEvent::Paint && !quitting_) {
        quitting_ = true;
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    }
    return false;
}
