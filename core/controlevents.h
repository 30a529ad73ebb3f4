#pragma once

#include "core/controlid.h"

// The handlers the toolkit binding delivers the controls' events to.
class ControlEvents {
public:
    virtual ~ControlEvents() = default;

    virtual void FocusGained(Ctl id) = 0;
    virtual void FocusLost(Ctl id) = 0;
    // Returns the character code to let through, or 0 to discard the key.
    virtual int KeyTyped(Ctl id, int code) = 0;
    virtual void TextChanged(Ctl id) = 0;
    virtual void Clicked(Ctl id) = 0;
};
