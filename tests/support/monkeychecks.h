#pragma once

#include "core/controlid.h"

#include <QString>

#include <array>
#include <optional>

class CalculatorWindow;
struct CalcState;

// The rules the window keeps between any two user actions, checked from outside through its
// controls and its state.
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

    // The first rule the window breaks, if any.
    static std::optional<Failure> Check(const CalculatorWindow &window);

    // Whether text is a whole number inside the limits, as every entry holds once it is left.
    static bool HoldsValue(const QString &text, float low, float high);
    // Whether text shows a number the way the window writes them: no letters, so no "nan", "inf"
    // or exponent.
    static bool IsPlainNumber(const QString &text);
    // Whether a message box with this text and title is one the window may show.
    static bool IsKnownMessage(const QString &text, const QString &title);
};
