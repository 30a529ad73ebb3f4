#pragma once

#include "core/controlview.h"

#include <QString>

#include <array>
#include <functional>
#include <string>

class ControlEvents;
class QWidget;

// ControlView on Qt widgets.
class QtControlView final : public ControlView {
public:
    using MessageFunction = std::function<void(const QString &text, const QString &title)>;

    QtControlView(QWidget *window, const std::array<QWidget *, CtlCount> &controls, const QString &decimalSeparator);

    // Receives the clicked handler that unchecking the check box runs.
    void SetEvents(ControlEvents *events);
    // Replaces the message box, for instance to record messages in tests.
    void SetMessageFunction(MessageFunction function);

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

private:
    void SetColor(Ctl id, bool background, Rgb color);

    QWidget *window_;
    std::array<QWidget *, CtlCount> controls_;
    std::string separator_;
    ControlEvents *events_ = nullptr;
    MessageFunction message_;
};
