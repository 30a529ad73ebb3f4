#pragma once

#include <QPointer>
#include <QWidget>

// What becomes of the mouse clicks on the window's controls after a focus move: a click that
// moved the focus is not delivered to the control it was made on (its press would place the
// caret in the entry it gave the focus to, and its moves would drag a selection there), and a
// click whose focus the check on leaving took back does not count at all, nor does the context
// menu it would open.
class ClickGate {
public:
    enum class Fate {
        // Delivered to the control as it is.
        Delivered,
        // The press, the moves and the release are kept from the control.
        Swallowed,
        // Swallowed, and the context menu the press would open is refused too.
        Voided,
    };

    // The next press on widget meets fate; any other press is delivered. Delivered forgets it.
    void Await(QWidget *widget, Fate fate);

    // Whether each event of a click on widget is kept from it.
    bool KeepsPress(QWidget *widget);
    bool KeepsMove(QWidget *widget, bool buttonsHeld) const;
    bool KeepsRelease(QWidget *widget, bool buttonsHeld);
    bool KeepsMouseContextMenu(QWidget *widget);

private:
    // The press awaited, and what becomes of it.
    QPointer<QWidget> awaitedOn_;
    Fate awaited_ = Fate::Delivered;
    // The click being kept from its control, while a button is held, and whether it was voided.
    QPointer<QWidget> clickOn_;
    bool held_ = false;
    bool voided_ = false;
};
