#pragma once

#include <QObject>
#include <QSize>

class QWidget;

// Keeps a window of fixed size usable whatever title-bar buttons the window system draws for it
// (Qt's own title bar on Wayland offers maximize on every window): a maximized window goes back
// to its size, and a message box that is minimized is dismissed rather than left out of reach.
// Made before the window first shows.
class WindowStateGuard : public QObject {
    Q_OBJECT
public:
    enum class Minimized { Kept, Dismisses };

    WindowStateGuard(QWidget *window, Minimized minimized);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void OnStateChanged(Qt::WindowState state);

    QWidget *window_;
    Minimized minimized_;
    // The size limits to put back once the window is normal again.
    QSize minimum_;
    QSize maximum_;
    bool lifted_ = false;
    bool connected_ = false;
};
