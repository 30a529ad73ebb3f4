#pragma once

#include "core/controlid.h"
#include "core/controlview.h"

#include <array>
#include <optional>
#include <span>

enum class Kind { TextBox, Label, Frame, Option, CheckBox, Picture };
enum class FontStyle { Regular, Bold, Band, Title };

enum LayoutFlag : unsigned {
    ReadOnly = 1u << 0,
    NoBorder = 1u << 1,
    Centred = 1u << 2,
    NotTabStop = 1u << 3,
    Hidden = 1u << 4,
    Selected = 1u << 5,
    WordWrap = 1u << 6,
};

// One control of the window as designed: place and size in twips, within the window or frame.
struct ControlLayout {
    Ctl id;
    const char *name;
    Kind kind;
    std::optional<Ctl> container;
    int left, top, width, height;
    const char *text;
    const char *tooltip;
    FontStyle font;
    Rgb back;
    Rgb fore;
    unsigned flags;
    // What a screen reader says for the control, where its own text does not say it.
    const char *accessibleName;
    const char *accessibleDescription;
    // An entry's greatest length, from its row of the limits table (0 for other controls); to show
    // it, since FitsLength is what enforces it.
    int maxLength = 0;
};

// A line of text on the window that explains a control, read out with it.
struct Note {
    Ctl note;
    Ctl explains;
};

// The window's design, the one place that holds it.
namespace Layout {

inline constexpr int TwipsPerPixel = 15;
inline constexpr int ClientWidth = 9015;
inline constexpr int ClientHeight = 5580;
inline constexpr const char *Title = "ZMR Battery Life Calculator";
inline constexpr const char *WindowName = "Tolvane";

int Pixels(int twips);

// Every control, from the top of the stacking order down.
std::span<const ControlLayout> Controls();
const ControlLayout &Of(Ctl id);

// The focus order; the four result boxes at the end take the focus, but not from the Tab key.
std::span<const Ctl> FocusOrder();

// The NOTE and IMPORTANT lines and the controls they explain.
std::span<const Note> ExplainingNotes();

} // namespace Layout
