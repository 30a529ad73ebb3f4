#pragma once

#include "core/controlid.h"

#include <string_view>

// A face's way of acting as its user does, so that inputs from outside the window (a link) run
// through the same handlers as clicks and typing.
class UserActions {
public:
    virtual ~UserActions() = default;

    // A click on an option or the check box: the option becomes the selected one of its frame,
    // the box toggles, and the clicked handler runs.
    virtual void Press(Ctl id) = 0;
    // The entry's text becomes text, as typing or pasting it does, and its text-changed handler runs.
    virtual void Type(Ctl entry, std::string_view text) = 0;
};
