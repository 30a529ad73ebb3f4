#pragma once

#include "core/controlid.h"

// The keys the handlers know by name; every other key is the code of the character it types.
// Each face maps its own key events to these.
namespace Key {
inline constexpr int Backspace = 8;
inline constexpr int Enter = 13;
// What KeyTyped returns for a key it discards.
inline constexpr int Discarded = 0;
} // namespace Key

// The handlers the toolkit binding delivers the controls' events to.
class ControlEvents {
public:
    virtual ~ControlEvents() = default;

    virtual void FocusGained(Ctl id) = 0;
    virtual void FocusLost(Ctl id) = 0;
    // Returns the character code to let through, or Key::Discarded.
    virtual int KeyTyped(Ctl id, int code) = 0;
    virtual void TextChanged(Ctl id) = 0;
    virtual void Clicked(Ctl id) = 0;
};
