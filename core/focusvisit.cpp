#include "core/focusvisit.h"

#include "core/controlevents.h"
#include "core/entryhandlers.h"

void FocusVisit::SetEvents(ControlEvents *events)
{
    events_ = events;
}

std::optional<Ctl> FocusVisit::Open() const
{
    return open_;
}

bool FocusVisit::Leaving() const
{
    return leaving_;
}

void FocusVisit::Start(Ctl id)
{
    open_.reset();
    if (EntryHandlers::IsEntry(id))
        open_ = id;
}

bool FocusVisit::Arrive(Ctl id, const std::function<bool()> &focusOnId)
{
    if (!open_ || open_ == id)
        return true;
    End();
    return focusOnId();
}

bool FocusVisit::Begins(Ctl id) const
{
    // Only the entries have focus handlers.
    return EntryHandlers::IsEntry(id) && open_ != id;
}

void FocusVisit::Begin(Ctl id)
{
    open_ = id;
    if (events_)
        events_->FocusGained(id);
}

void FocusVisit::End()
{
    if (!open_)
        return;
    // Reset first: a control whose focus the check takes back at once has nothing to check later.
    const Ctl id = *open_;
    open_.reset();
    const bool nested = leaving_;
    leaving_ = true;
    if (events_)
        events_->FocusLost(id);
    leaving_ = nested;
}
