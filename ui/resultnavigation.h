#pragma once

#include "core/controlid.h"

#include <QObject>

#include <array>

class QWidget;

// Up and Down move the focus round the result boxes, in their focus order, so that every result
// can be reached from the keyboard; the boxes stay out of the Tab order of the inputs.
class ResultNavigation : public QObject {
    Q_OBJECT
public:
    ResultNavigation(QObject *parent, const std::array<QWidget *, CtlCount> &controls);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::array<QWidget *, CtlCount> controls_;
};
