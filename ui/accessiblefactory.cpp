#include "ui/accessiblefactory.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace {

QAccessibleInterface *Create(const QString &className, QObject *object)
{
    auto *widget = qobject_cast<QWidget *>(object);
    if (!widget)
        return nullptr;
    if (className == u"CalculatorWindow")
        return new QAccessibleWidget(widget, QAccessible::Window);
    if (className == u"SvgPicture")
        return new QAccessibleWidget(widget, QAccessible::Graphic);
    return nullptr;
}

} // namespace

namespace AccessibleFactory {

void Install()
{
    QAccessible::installFactory(Create);
}

} // namespace AccessibleFactory
