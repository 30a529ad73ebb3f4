#pragma once

#include <QSvgRenderer>
#include <QWidget>

// A picture drawn from vector artwork at the screen's resolution.
class SvgPicture : public QWidget {
    Q_OBJECT
public:
    SvgPicture(const QString &resource, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QSvgRenderer renderer_;
};
