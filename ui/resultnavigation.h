#pragma once

#include <QObject>

#include <vector>

class QWidget;

// Up and Down move the focus round the result boxes, in their focus order, so that every result
// can be reached from the keyboard; the boxes stay out of the Tab order of the inputs.
class ResultNavigation : public QObject {
    Q_OBJECT
public:
    ResultNavigation(QObject *parent, std::vector<QWidget *> boxes);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::vector<QWidget *> boxes_;
};
