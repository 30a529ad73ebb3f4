#pragma once

#include "core/controlview.h"

#include <array>
#include <string>

// A ControlView without a window: it keeps the texts written to it and counts the messages, so
// a calculation can be run again beside the real window and its texts compared.
class MonkeyView final : public ControlView {
public:
    explicit MonkeyView(std::string separator);

    std::string Text(Ctl id) const override;
    void SetText(Ctl id, std::string_view text) override;
    void SetVisible(Ctl, bool) override {}
    void SetBackColor(Ctl, Rgb) override {}
    void SetForeColor(Ctl, Rgb) override {}
    void SetSelection(Ctl, int, int) override {}
    void SetFocus(Ctl) override {}
    bool IsChecked(Ctl) const override { return false; }
    void Uncheck(Ctl) override {}
    void ShowMessage(std::string_view text, std::string_view title) override;
    std::string_view DecimalSeparator() const override;

    int Messages() const;

private:
    std::string separator_;
    std::array<std::string, CtlCount> texts_;
    int messages_ = 0;
};
