#pragma once

#include <QObject>

class QWidget;
class QWindow;

// Lets the compositor answer a window's last frame before the window is hidden. Qt 6.4's Wayland
// client takes those answers on a thread of its own and frees them unguarded when a window hides,
// so a window hidden while an answer arrives can bring the program down.
class FrameSettle : public QObject {
    Q_OBJECT
public:
    // Waits, on Wayland only, until no frame of the window is left unanswered, for at most a few
    // frames' time; elsewhere returns at once. The window is to hide straight after.
    static void BeforeHide(QWidget *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit FrameSettle(QWindow *handle);

    QWindow *handle_;
    bool updated_ = false;
};
