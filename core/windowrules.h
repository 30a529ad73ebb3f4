#pragma once

#include "core/controlid.h"
#include "core/controlview.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

struct CalcState;

// What the window rules look at: each control as the user sees it, and where the focus is.
struct WindowSnapshot {
    struct Control {
        // The control's name, for the reports.
        std::string_view name;
        std::string text;
        bool shown = true;
        bool checked = false;
        Rgb back = White;
        Rgb fore = Black;
    };
    std::array<Control, CtlCount> controls;
    std::optional<Ctl> focus;
    std::string separator;

    Control &operator[](Ctl id) { return controls[Index(id)]; }
    const Control &operator[](Ctl id) const { return controls[Index(id)]; }
};

// The rules the window keeps between any two user actions, checked from outside through what
// it shows and its state, whatever drives it: the same rules for the real window and for its
// controls kept as texts. It remembers the results of the last complete calculation it saw, which
// stay on display after the over-a-day message.
class WindowRules {
public:
    struct Failure {
        std::string rule;
        std::string detail;
    };

    // The first rule broken, if any.
    std::optional<Failure> Check(const CalcState &state, const WindowSnapshot &window);

    // Whether text is a whole number inside the limits, as every entry holds once it is left.
    static bool HoldsValue(std::string_view text, float low, float high);
    // Whether text is a number as the calculation writes them: digits, and a fraction after the
    // separator, nothing else (so no "nan", "inf", sign or exponent).
    static bool IsPlainNumber(std::string_view text, std::string_view separator);
    // Whether a message box with this text and title is one the window may show.
    static bool IsKnownMessage(std::string_view text, std::string_view title, std::string_view separator);

private:
    std::optional<std::array<std::string, 3>> lastComplete_;
};
