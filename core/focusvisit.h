#pragma once

#include "core/controlid.h"

#include <functional>
#include <optional>

class ControlEvents;

// The focus rules every face follows: an entry's visit begins with its focus-gained handler and
// ends with its focus-lost handler (the check on leaving); a visit ends before the next begins,
// and when that check takes the focus back, the control the focus was going to gets no visit.
class FocusVisit {
public:
    // Receives the handlers; without them the rules are kept but no handler runs.
    void SetEvents(ControlEvents *events);

    // The control whose visit is open: its focus-gained handler has run, its focus-lost not yet.
    std::optional<Ctl> Open() const;
    // A focus-lost handler is running.
    bool Leaving() const;

    // The window starts with the focus on id: its visit is open without a handler having run.
    void Start(Ctl id);
    // The focus has come to id: the open visit of another control ends first. focusOnId answers,
    // after its check on leaving, whether the focus is still on id; returns that answer.
    bool Arrive(Ctl id, const std::function<bool()> &focusOnId);
    // Whether a visit of id begins now: it is an entry and its visit is not open already.
    bool Begins(Ctl id) const;
    // Begins the visit of id, running its focus-gained handler.
    void Begin(Ctl id);
    // Ends the open visit, if any, running its focus-lost handler.
    void End();

private:
    ControlEvents *events_ = nullptr;
    std::optional<Ctl> open_;
    bool leaving_ = false;
};
