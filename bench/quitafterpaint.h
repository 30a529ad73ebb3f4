#pragma once

#include <QObject>

class QWidget;

// Ends the program once the window it watches has been painted for the first time.
class QuitAfterPaint : public QObject {
public:
    explicit QuitAfterPaint(QWidget *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool quitting_ = false;
};
