#pragma once

#include "core/controlid.h"

#include <string>
#include <string_view>

struct Rgb {
    unsigned char red, green, blue;
    friend bool operator==(const Rgb &, const Rgb &) = default;
};

inline constexpr Rgb Black{0, 0, 0};
inline constexpr Rgb White{255, 255, 255};
inline constexpr Rgb Navy{0, 0, 128};

// The operations the calculator's logic performs on the window's controls, free of any toolkit.
// Whoever implements it keeps the event rules: writing a different text into a text box runs
// its text-changed handler before the write returns; moving the focus runs the focus handlers as
// FocusVisit rules (the focus-lost handler of the entry left, then the focus-gained one); unchecking
// the check box runs its clicked handler when the state changes; a message box moves no focus.
class ControlView {
public:
    virtual ~ControlView() = default;

    virtual std::string Text(Ctl id) const = 0;
    virtual void SetText(Ctl id, std::string_view text) = 0;
    virtual void SetVisible(Ctl id, bool visible) = 0;
    virtual void SetBackColor(Ctl id, Rgb color) = 0;
    virtual void SetForeColor(Ctl id, Rgb color) = 0;
    // A selection reaching past the end of the text ends at the end.
    virtual void SetSelection(Ctl id, int start, int length) = 0;
    virtual void SetFocus(Ctl id) = 0;
    virtual bool IsChecked(Ctl id) const = 0;
    virtual void Uncheck(Ctl id) = 0;
    // Modal, one OK button, no icon; returns when the user has dismissed it.
    virtual void ShowMessage(std::string_view text, std::string_view title) = 0;
    // The user's regional decimal separator.
    virtual std::string_view DecimalSeparator() const = 0;
};
