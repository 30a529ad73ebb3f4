#pragma once

#include "core/controlid.h"

struct CalcState;
class ControlView;

// The clicked handlers of the option buttons and the Battery Saver box.
class SelectionHandlers {
public:
    SelectionHandlers(CalcState &state, ControlView &view);

    static bool IsSelection(Ctl id);
    void Clicked(Ctl id);

private:
    void ShowCustom(bool shown);

    CalcState &state_;
    ControlView &view_;
};
