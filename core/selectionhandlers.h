#pragma once

#include "core/controlid.h"

#include <functional>
#include <optional>

struct CalcState;
class ControlView;

// The clicked handlers of the option buttons and the Battery Saver box.
class SelectionHandlers {
public:
    SelectionHandlers(CalcState &state, ControlView &view);

    static bool IsSelection(Ctl id);
    // The option an arrow key moves to from option: every arrow key goes round the options of
    // its question in their focus order, whatever their places on the window, skipping those
    // not available. Nothing when the question has no other option to go to.
    static std::optional<Ctl> NextOption(Ctl option, bool forward, const std::function<bool(Ctl)> &available);
    void Clicked(Ctl id);

private:
    void ShowCustom(bool shown);

    CalcState &state_;
    ControlView &view_;
};
