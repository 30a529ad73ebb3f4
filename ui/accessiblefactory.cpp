#include "ui/accessiblefactory.h"

#include "ui/resultbox.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace {

// A result box reads as the read-only text box it stands for, its result as the value.
class ResultBoxAccessible : public QAccessibleWidget {
public:
    explicit ResultBoxAccessible(ResultBox *box)
        : QAccessibleWidget(box, QAccessible::EditableText)
    {
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        s.selectableText = true;
        return s;
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return static_cast<ResultBox *>(widget())->text();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface *Create(const QString &className, QObject *object)
{
    auto *widget = qobject_cast<QWidget *>(object);
    if (!widget)
        return nullptr;
    if (className == u"CalculatorWindow")
        return new QAccessibleWidget(widget, QAccessible::Window);
    if (auto *box = qobject_cast<ResultBox *>(object))
        return new ResultBoxAccessible(box);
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
