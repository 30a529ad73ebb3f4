#include "ui/accessibility/focusannouncer.h"

#include <QAccessible>
#include <QApplication>
#include <QWidget>

FocusAnnouncer::FocusAnnouncer(QWidget *window) : QObject(window), window_(window)
{
    connect(qApp, &QApplication::focusChanged, this, &FocusAnnouncer::OnFocusChanged);
}

void FocusAnnouncer::OnFocusChanged()
{
    if (changes_++ == 0)
        QMetaObject::invokeMethod(this, &FocusAnnouncer::Settle, Qt::QueuedConnection);
}

void FocusAnnouncer::Settle()
{
    // A single change was announced rightly; only changes made inside another one can end with
    // a stale announcement.
    const bool nested = changes_ > 1;
    changes_ = 0;
    QWidget *focus = QApplication::focusWidget();
    if (!nested || !focus || focus->window() != window_ || !QAccessible::isActive())
        return;
    QAccessibleEvent event(focus, QAccessible::Focus);
    QAccessible::updateAccessibility(&event);
}
