#pragma once

#include "core/controlevents.h"
#include "core/entryhandlers.h"
#include "core/selectionhandlers.h"

// All handlers of the window: its loaded handler, the entries' and the selections'.
class WindowHandlers final : public ControlEvents {
public:
    WindowHandlers(CalcState &state, ControlView &view);

    // Runs once when the window has been built, before it shows.
    void Loaded();

    void FocusGained(Ctl id) override;
    void FocusLost(Ctl id) override;
    int KeyTyped(Ctl id, int code) override;
    void TextChanged(Ctl id) override;
    void Clicked(Ctl id) override;

private:
    CalcState &state_;
    ControlView &view_;
    EntryHandlers entries_;
    SelectionHandlers selections_;
};
