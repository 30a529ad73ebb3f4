#pragma once

#include "core/controlview.h"
#include "core/focusvisit.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class ControlEvents;

// ControlView held in memory: it keeps every control's text, visibility, colours, check mark and
// selection, records the messages shown, and keeps the event rules itself (the focus rules of
// FocusVisit among them).
class TextControlView : public ControlView {
public:
    struct Message {
        std::string text;
        std::string title;
    };
    // What a control shows when the window is built.
    struct Built {
        std::string_view text;
        bool visible = true;
        bool checked = false;
        Rgb back = White;
        Rgb fore = Black;
    };

    explicit TextControlView(std::string separator);

    // Receives the handlers the event rules run; without it no handler runs.
    void SetEvents(ControlEvents *events);
    // Sets a control as built, running no handler.
    void Build(Ctl id, const Built &built);
    // Puts the focus where the window starts with it, running no handler.
    void BuildFocus(Ctl id);

    std::string Text(Ctl id) const override;
    void SetText(Ctl id, std::string_view text) override;
    void SetVisible(Ctl id, bool visible) override;
    void SetBackColor(Ctl id, Rgb color) override;
    void SetForeColor(Ctl id, Rgb color) override;
    void SetSelection(Ctl id, int start, int length) override;
    void SetFocus(Ctl id) override;
    // The focus went to something beside the window's controls (a panel of a face): the open
    // visit ends with its check on leaving, which may take the focus back.
    void FocusOutside();
    bool IsChecked(Ctl id) const override;
    void Uncheck(Ctl id) override;
    void ShowMessage(std::string_view text, std::string_view title) override;
    std::string_view DecimalSeparator() const override;

    // The text as it is, without a copy.
    const std::string &Shown(Ctl id) const;
    bool IsVisible(Ctl id) const;
    Rgb BackColor(Ctl id) const;
    Rgb ForeColor(Ctl id) const;
    // Start and length.
    std::pair<int, int> Selection(Ctl id) const;
    std::optional<Ctl> Focus() const;
    const std::vector<Message> &Messages() const;

protected:
    // The user's side of the toolkit: a check mark that changes by a click, and an edit that
    // leaves the caret at the given place; the text-changed handler runs if the text changed.
    void SetChecked(Ctl id, bool checked);
    void Change(Ctl id, std::string text, int caret);
    ControlEvents *Events() const;

private:
    struct State {
        std::string text;
        bool visible = true;
        Rgb back = White;
        Rgb fore = Black;
        bool checked = false;
        int selStart = 0;
        int selLength = 0;
    };

    State &Of(Ctl id);
    const State &Of(Ctl id) const;

    std::array<State, CtlCount> controls_;
    std::string separator_;
    ControlEvents *events_ = nullptr;
    std::optional<Ctl> focus_;
    FocusVisit visit_;
    std::vector<Message> messages_;
};
