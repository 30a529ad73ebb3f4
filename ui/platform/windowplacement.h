#pragma once

#include <QObject>
#include <QPoint>

class QWidget;

// Keeps a fixed window at the centre of its screen: it opens there, the window system is asked
// not to offer moving it, and it is put back if it is moved anyway.
// For X window managers; a Wayland compositor places windows itself and ignores all of this.
class WindowPlacement : public QObject {
    Q_OBJECT
public:
    explicit WindowPlacement(QWidget *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPoint Centre() const;

    QWidget *window_;
    bool placed_ = false;
    bool returning_ = false;
    // Moves back in a row; a window system that insists on its own place wins after a few.
    int returns_ = 0;
};
