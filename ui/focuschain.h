#pragma once

#include "core/controlid.h"

#include <QWidget>

#include <array>

// The Tab order of the window, as the layout sets it: skips hidden controls and the controls that
// are no Tab stops, and enters a group of option buttons at its selected option.
class FocusChain {
public:
    explicit FocusChain(const std::array<QWidget *, CtlCount> &controls);

    // Moves the focus to the next (or previous) Tab stop after the focused control.
    bool Move(bool forward);
    QWidget *Next(const QWidget *from, bool forward) const;

private:
    std::array<QWidget *, CtlCount> controls_;
};
