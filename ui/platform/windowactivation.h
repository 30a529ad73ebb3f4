#pragma once

#include <QObject>

class QWidget;

// Asks for the keyboard when the window is shown where nothing else gives it: on an X server
// with no window manager no window is ever activated unless it asks. Under a window manager, and
// on Wayland, the window system decides, and the window takes nothing by itself.
class WindowActivation : public QObject {
    Q_OBJECT
public:
    explicit WindowActivation(QWidget *window);

    // Whether the program may activate its own window (after a message box, for instance).
    static bool MayActivate();
    // Makes the window active again when a message box has closed, at once where the program may
    // activate it. Where it may not, the event binding catches up once the window system does.
    static void TakeBack(QWidget *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *window_;
};
