#pragma once

#include "core/controlid.h"

#include <QObject>
#include <QPointer>

#include <array>

class ControlView;
class FieldWindow;
class QAction;
class QWidget;
struct CalcState;

// Opens the field window from the calculator: its command in the window's context menu (a right
// click on the window, or the menu key on an option) and on a shortcut, and keeps the field window
// following every change of the calculator. The calculator's own controls stay as they are.
class FieldOpener : public QObject {
    Q_OBJECT
public:
    FieldOpener(QWidget *window, const std::array<QWidget *, CtlCount> &controls, const CalcState &state,
                const ControlView &shown);

    // Shows the field window, made the first time, and gives it the keyboard.
    void Open();
    QAction *Command() const { return command_; }
    // The field window once it has been opened, else null.
    FieldWindow *Window() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void ShowMenu(const QPoint &at);
    void OnCalculatorChanged();
    // On its first opening the field window goes beside the calculator, covering none of it where
    // the screen has the room (a Wayland compositor places it itself).
    void PlaceBesideCalculator();

    QWidget *window_;
    const CalcState &state_;
    const ControlView &shown_;
    QAction *command_ = nullptr;
    QPointer<FieldWindow> field_;
};
