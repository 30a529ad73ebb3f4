#pragma once

#include "core/controlview.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

class ControlEvents;

// ControlView held in memory, starting from the window's designed texts, that keeps the event
// rules of the toolkit itself and plays the user's clicks and keys.
class FakeControlView final : public ControlView {
public:
    struct Message {
        std::string text;
        std::string title;
    };
    struct Write {
        Ctl id;
        std::string text;
    };
    // One user action: click a control, or type these character codes ('\b' Backspace, '\r' Enter)
    // into the control that has the focus.
    using UserStep = std::variant<Ctl, std::string>;

    explicit FakeControlView(std::string separator = ".");

    // Receives the handlers the event rules run; without it no handler runs.
    void SetEvents(ControlEvents *events);

    std::string Text(Ctl id) const override;
    void SetText(Ctl id, std::string_view text) override;
    void SetVisible(Ctl id, bool visible) override;
    void SetBackColor(Ctl id, Rgb color) override;
    void SetForeColor(Ctl id, Rgb color) override;
    void SetSelection(Ctl id, int start, int length) override;
    void SetFocus(Ctl id) override;
    bool IsChecked(Ctl id) const override;
    void Uncheck(Ctl id) override;
    void ShowMessage(std::string_view text, std::string_view title) override;
    std::string_view DecimalSeparator() const override;

    bool IsVisible(Ctl id) const;
    Rgb BackColor(Ctl id) const;
    Rgb ForeColor(Ctl id) const;
    // Start and length.
    std::pair<int, int> Selection(Ctl id) const;
    std::optional<Ctl> Focus() const;
    const std::vector<Message> &Messages() const;
    // Every text the logic wrote into a control, in order, changed or not.
    const std::vector<Write> &Writes() const;

    // A mouse click: the focus moves to the control first; an option or the check box then
    // changes and runs its clicked handler, unless a focus-lost handler took the focus back.
    void UserClick(Ctl id);
    // A key typed into the control that has the focus: the key filter first, then the edit.
    void UserType(int code);
    void Perform(const std::vector<UserStep> &steps);

private:
    struct State {
        std::string text;
        bool visible = true;
        Rgb back{};
        Rgb fore{};
        bool checked = false;
        int selStart = 0;
        int selLength = 0;
    };

    State &Of(Ctl id);
    const State &Of(Ctl id) const;
    void Change(Ctl id, std::string text, int caret);

    std::array<State, CtlCount> controls_;
    std::string separator_;
    ControlEvents *events_ = nullptr;
    std::optional<Ctl> focus_;
    // Whether the focus owner's focus-gained handler has run; one that never got it loses nothing.
    bool focusGained_ = true;
    std::vector<Message> messages_;
    std::vector<Write> writes_;
};
