#pragma once

#include "core/controlid.h"
#include "core/windowrules.h"

#include <QString>

#include <array>
#include <optional>

class CalculatorWindow;
struct CalcState;

// The window's rules (WindowRules) checked on the real window, through its widgets and its
// state, and the test's own table of the entries' limits, against which the program's is checked.
class MonkeyChecks {
public:
    struct Failure {
        QString check;
        QString detail;
    };

    struct Entry {
        Ctl id;
        float CalcState::*field;
        float low;
        float high;
    };
    static const std::array<Entry, 6> &Entries();

    // The first rule the window breaks, if any. The results after an over-a-day message are
    // compared with the last complete ones that this object saw.
    std::optional<Failure> Check(const CalculatorWindow &window);

    // What the rules see of the window.
    static WindowSnapshot Snapshot(const CalculatorWindow &window);

    // Whether text is a whole number inside the limits, as every entry holds once it is left.
    static bool HoldsValue(const QString &text, float low, float high);
    // Whether a message box with this text and title is one the window may show.
    static bool IsKnownMessage(const QString &text, const QString &title);

private:
    WindowRules rules_;
};
