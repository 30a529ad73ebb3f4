#pragma once

#include "core/calcstate.h"
#include "core/controlevents.h"
#include "core/windowhandlers.h"
#include "layout/layoutcontrolview.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The window's calculation without a window: its state and handlers on its controls kept as
// texts, loaded as at start. Nobody leaves an entry here, so focus moves run no handler: there is
// no check on leaving to put a previous value back, and values are checked before they are entered.
// Each change recalculates from the whole state, so only the last calculation's outcome counts.
class Calculation final : private ControlEvents {
public:
    explicit Calculation(std::string separator);
    Calculation(const Calculation &) = delete;
    Calculation &operator=(const Calculation &) = delete;

    // Selects an option or toggles the check box, as a click on it does.
    void Select(Ctl id);
    // Writes text into a numeric entry, which stores it and recalculates, as typing it does.
    void Enter(Ctl entry, std::string_view text);
    // Takes the inputs another face shows: its selected options, its check box and its entries' texts.
    void Take(const ControlView &shown);
    // Enters each value of entry from from to to (either way, step apart) and calls each after it.
    void Sweep(Ctl entry, long from, long to, long step, const std::function<void(long)> &each);

    // Whether the last calculation showed the over-a-day message.
    bool OverDay() const;
    const std::string &Shown(Ctl id) const;
    bool IsChecked(Ctl id) const;
    const std::vector<TextControlView::Message> &Messages() const;
    // Its controls, as another calculation takes them.
    const ControlView &View() const;
    // The calculator's numbers behind the texts, for the report of the field conditions.
    const CalcState &State() const;

private:
    void FocusGained(Ctl) override {}
    void FocusLost(Ctl) override {}
    int KeyTyped(Ctl, int code) override { return code; }
    void TextChanged(Ctl id) override;
    void Clicked(Ctl id) override;

    CalcState state_;
    LayoutControlView view_;
    WindowHandlers handlers_;
};
