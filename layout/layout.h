#pragma once

#include "core/controlid.h"
#include "core/controlview.h"

#include <array>
#include <functional>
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

// The face a FontStyle is drawn with: a family that metrically matches the design's font, with
// a fallback of the same metrics, at a size in pixels.
struct FontFace {
    const char *family;
    const char *fallback;
    int pixelSize;
    bool bold;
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

const FontFace &FaceOf(FontStyle style);

// The focus order; the four result boxes at the end take the focus, but not from the Tab key.
std::span<const Ctl> FocusOrder();
// Whether a control of that kind takes the focus: the text boxes, the options and the check box.
bool TakesFocus(Kind kind);
bool TakesFocus(Ctl id);
// Where the focus is when the window starts: the first control of the focus order shown as built.
Ctl StartFocus();

// Where Tab (forward) or Shift+Tab moves the focus from a control, or from none: round the focus
// order to the next Tab stop that shows, an option only where it is the selected one of its frame
// or its frame has none selected; nothing when no control takes it.
std::optional<Ctl> TabStep(std::optional<Ctl> from, bool forward, const std::function<bool(Ctl)> &shows,
                           const std::function<bool(Ctl)> &checked);

// Where Up (down false) or Down (down true) moves the focus from a result box: round the result
// boxes in their focus order, to the next one that shows; nothing from a control that is no
// result box, or when no other one shows.
std::optional<Ctl> ResultStep(Ctl result, bool down, const std::function<bool(Ctl)> &shows);

// The NOTE and IMPORTANT lines and the controls they explain.
std::span<const Note> ExplainingNotes();

} // namespace Layout
