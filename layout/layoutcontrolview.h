#pragma once

#include "core/textcontrolview.h"
#include "core/windowrules.h"

#include <string>

// The window's controls as its layout designs them, kept as texts without a toolkit.
class LayoutControlView : public TextControlView {
public:
    explicit LayoutControlView(std::string separator);

    // A click on an option or the check box that has the focus already: the option becomes the
    // selected one of its frame, the box toggles, and the clicked handler runs. An option that is
    // selected already runs nothing.
    void Press(Ctl id);

    // What the window's rules look at, with the controls' names and the entries' lengths.
    WindowSnapshot Snapshot() const;
};
