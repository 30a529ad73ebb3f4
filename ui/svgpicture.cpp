#include "ui/svgpicture.h"

#include <QPainter>

SvgPicture::SvgPicture(const QString &resource, QWidget *parent) : QWidget(parent), renderer_(resource)
{
}

void SvgPicture::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer_.render(&painter, QRectF(QPointF(0, 0), renderer_.defaultSize()));
}
