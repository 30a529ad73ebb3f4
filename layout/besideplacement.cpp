#include "layout/besideplacement.h"

#include <algorithm>
#include <array>

namespace {

// Moves start so that length fits between low and low + span where it can; else starts at low.
int KeepWithin(int start, int length, int low, int span)
{
    return std::max(low, std::min(start, low + span - length));
}

} // namespace

ScreenRect PlaceBeside(const ScreenRect &calculator, int width, int height, const ScreenRect &screen)
{
    const int right = screen.left + screen.width;
    const int bottom = screen.top + screen.height;
    const int top = KeepWithin(calculator.top, height, screen.top, screen.height);
    const int left = KeepWithin(calculator.left, width, screen.left, screen.width);
    struct Side {
        ScreenRect place;
        // The room the side leaves, less what the window needs: negative where it does not fit.
        int room;
    };
    const std::array<Side, 4> sides{{
        {{calculator.left + calculator.width, top, width, height},
         right - (calculator.left + calculator.width) - width},
        {{calculator.left - width, top, width, height}, calculator.left - screen.left - width},
        {{left, calculator.top + calculator.height, width, height},
         bottom - (calculator.top + calculator.height) - height},
        {{left, calculator.top - height, width, height}, calculator.top - screen.top - height},
    }};
    for (const Side &side : sides)
        if (side.room >= 0)
            return side.place;
    // Nowhere without covering part of the calculator: the roomiest side, kept on the screen.
    const Side &best =
        *std::max_element(sides.begin(), sides.end(), [](const Side &a, const Side &b) { return a.room < b.room; });
    return {KeepWithin(best.place.left, width, screen.left, screen.width),
            KeepWithin(best.place.top, height, screen.top, screen.height), width, height};
}
