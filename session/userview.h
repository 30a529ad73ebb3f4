#pragma once

#include "core/useractions.h"
#include "layout/layoutcontrolview.h"

#include <optional>
#include <string>
#include <string_view>

// The user's verbs on the window's controls kept as texts: what a key, a click, a paste or a move
// of the focus does, decided here once for every face, fuzz target and test double.
class UserView : public LayoutControlView, public UserActions {
public:
    // The keys that do more than type their character.
    enum class Key { Backspace, Delete, Tab, Backtab, Left, Right, Up, Down, Space, Enter, Home, End };

    explicit UserView(std::string separator);

    using LayoutControlView::Focus;
    // The focus comes to the control, as the window system, a press or an assistive tool moves it.
    void Focus(Ctl id);
    // A click: the focus moves to the control first; an option or the check box then changes and
    // runs its clicked handler, unless a check on leaving took the focus back. In an entry that
    // has the focus already it puts the caret at caret, when given.
    void Click(Ctl id, std::optional<int> caret = std::nullopt);
    // A character typed into the focused control.
    void Type(int code);
    void PressKey(Key key);
    // Tab (forward) or Shift+Tab: round the window's focus order from the focused control, or
    // from the one given (none: from before the first).
    void Tab(bool forward);
    void TabFrom(std::optional<Ctl> from, bool forward);
    // Text pasted over the selection of the focused entry.
    void Paste(std::string_view text);
    // An assistive tool replaces start to end of the focused entry's text, or selects.
    void AssistiveReplace(int start, int end, std::string_view text);
    void AssistiveSelect(int start, int length);
    // An option becomes the selected one of its frame, or the check box toggles, as a click on
    // it with the focus there already does.
    void Press(Ctl id) override;
    // The entry's text becomes text, as typing or pasting all of it does.
    void Type(Ctl entry, std::string_view text) override;
    // An edit the key filter never saw (a paste, a drop, a composition) would leave text in the
    // entry: whether it takes it. It takes it only with the focus, and only as it takes a paste.
    bool TakesEdit(Ctl entry, std::string_view text) const;
    // Such an edit, made with the caret at caret: the entry keeps the text it takes, or its own.
    // Returns whether it took the text.
    bool Edit(Ctl entry, std::string_view text, int caret);
    // Text dropped on the control: whether it takes it. An entry refuses: the text would change
    // it without the focus coming to it, and the check on leaving would never run.
    bool Drop(Ctl id) const;
    // Whether characters typed into an entry that keeps kept characters besides its selection go
    // in, as the key filter and the greatest length let them; the filter's handler runs for each.
    bool LetsIn(Ctl entry, std::string_view typed, std::size_t kept);
    // The same for one key: a character code, or Backspace (which goes in whatever the length).
    bool LetsKeyIn(Ctl entry, int code, std::size_t kept);
    // The key Ctrl and a letter (A to Z, or one of the five signs after it) type: the control
    // character the key filter sees, or nothing for any other key.
    static std::optional<int> ControlCharacter(char letter);
    // Whether the session moves the focus for the key in the control, rather than the control
    // editing or choosing by itself: Tab anywhere, Enter in an entry, Up and Down in a result.
    bool MovesFocus(std::optional<Ctl> id, Key key) const;
    // The user leaves the window for another and comes back: the focus stays and no handler runs.
    void Leave();
    void Return();
    bool Away() const;

private:
    // The focused entry that takes edits, or nothing.
    std::optional<Ctl> EditedEntry() const;
    // An edit of the entry: the text it would hold with the caret there, if it takes it.
    void Edited(Ctl entry, std::string text, int caret);
    void Erase(Ctl entry, bool backward);
    void StepOption(Ctl option, bool forward);

    bool away_ = false;
};
