#pragma once

#include "session/userview.h"

#include <string>
#include <variant>
#include <vector>

// The window's controls kept as texts, playing the user's clicks and keys through the session's
// verbs, and recording every text the logic writes.
class FakeControlView final : public UserView {
public:
    struct Write {
        Ctl id;
        std::string text;
    };
    // One user action: click a control, or type these character codes ('\b' Backspace, '\r' Enter)
    // into the control that has the focus.
    using UserStep = std::variant<Ctl, std::string>;

    explicit FakeControlView(std::string separator = ".");

    void SetText(Ctl id, std::string_view text) override;
    // Every text the logic wrote into a control, in order, changed or not.
    const std::vector<Write> &Writes() const;

    // A mouse click on the control.
    void UserClick(Ctl id);
    // A key typed into the control that has the focus: the key filter first, then the edit.
    void UserType(int code);
    void Perform(const std::vector<UserStep> &steps);

private:
    std::vector<Write> writes_;
};
