#pragma once

// A rectangle of the screen in pixels, or the size and place of a window's frame on it.
struct ScreenRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    bool operator==(const ScreenRect &) const = default;
};

// Where a second window (its frame width by height) opens beside the calculator's frame, so that
// it covers none of it: to the right where the screen's free area holds it, else to the left,
// else below, else above, and where none holds it, the side with the most room, kept on the
// screen. It lines up with the calculator's top (or left, below and above).
ScreenRect PlaceBeside(const ScreenRect &calculator, int width, int height, const ScreenRect &screen);
