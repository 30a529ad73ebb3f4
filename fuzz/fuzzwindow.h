#pragma once

#include "layout/layoutcontrolview.h"

#include <string>
#include <string_view>

// The window's controls kept as texts, with the user's side of the toolkit as the window's
// binding gives it: keys as the focused control takes them, clicks, the Tab order, the arrow
// keys, pasted text and text written by an assistive tool (both held to what the entry takes).
class FuzzWindow final : public LayoutControlView {
public:
    enum class Key { Backspace, Delete, Tab, Backtab, Left, Right, Up, Down, Space, Enter };

    explicit FuzzWindow(std::string separator);

    // A character typed into the focused control.
    void Type(int code);
    void PressKey(Key key);
    // A mouse click; in an entry that has the focus already it puts the caret at caret.
    void Click(Ctl id, int caret);
    // The window system moves the focus, as activation and assistive tools do.
    void MoveFocus(Ctl id);
    // Text pasted over the selection of the focused entry.
    void Paste(std::string_view text);
    // An assistive tool replaces start to end of the focused entry's text, or selects.
    void AssistiveReplace(int start, int end, std::string_view text);
    void AssistiveSelect(int start, int length);
    // The entry's text becomes text, as typing or pasting all of it does.
    void Enter(Ctl entry, std::string_view text);

private:
    // The focused entry that takes edits, or nothing.
    std::optional<Ctl> EditedEntry() const;
    // An edit of the entry: the text it would hold with the caret there, if it takes it.
    void Edit(Ctl entry, std::string text, int caret);
    void FocusNextInput(bool forward);
    void FocusNextOption(Ctl option, bool forward);
    void FocusNextResult(Ctl result, bool forward);
};
