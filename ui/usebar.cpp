#include "ui/usebar.h"

#include "core/fieldreport.h"
#include "core/sharebar.h"

#include <QAccessible>
#include <QPainter>

UseBar::UseBar(QWidget *parent) : QWidget(parent)
{
    setMinimumHeight(18);
}

QColor UseBar::PartColour(std::size_t part)
{
    const Rgb c = DailyUseParts[part % DailyUseParts.size()].colour;
    return QColor(c.red, c.green, c.blue);
}

QSize UseBar::sizeHint() const
{
    return {360, 18};
}

void UseBar::SetShares(const std::array<double, 6> &sharePercent, const QString &readOut)
{
    const bool told = accessibleDescription() != readOut;
    shares_ = sharePercent;
    setAccessibleDescription(readOut);
    if (told && QAccessible::isActive()) {
        QAccessibleEvent changed(this, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&changed);
    }
    update();
}

void UseBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect area = rect().adjusted(0, 0, -1, -1);
    const std::array<int, 6> widths = ShareBarWidths(shares_, area.width());
    int left = area.left();
    for (std::size_t i = 0; i < widths.size(); ++i) {
        painter.fillRect(QRect(left, area.top(), widths[i], area.height()), PartColour(i));
        left += widths[i];
    }
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawRect(area);
}
