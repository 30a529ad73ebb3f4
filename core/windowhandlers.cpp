#include "core/windowhandlers.h"

#include "core/calcbattery.h"
#include "core/calcstate.h"

WindowHandlers::WindowHandlers(CalcState &state, ControlView &view)
    : state_(state), view_(view), entries_(state, view), selections_(state, view)
{
}

void WindowHandlers::Loaded()
{
    state_.SetStartValues();
    CalcBattery(state_, view_);
}

void WindowHandlers::FocusGained(Ctl id)
{
    if (EntryHandlers::IsEntry(id))
        entries_.FocusGained(id);
}

void WindowHandlers::FocusLost(Ctl id)
{
    if (EntryHandlers::IsEntry(id))
        entries_.FocusLost(id);
}

int WindowHandlers::KeyTyped(Ctl id, int code)
{
    return EntryHandlers::IsEntry(id) ? entries_.KeyTyped(id, code) : code;
}

void WindowHandlers::TextChanged(Ctl id)
{
    if (EntryHandlers::IsEntry(id))
        entries_.TextChanged(id);
}

void WindowHandlers::Clicked(Ctl id)
{
    if (SelectionHandlers::IsSelection(id))
        selections_.Clicked(id);
}
