#pragma once

#include "core/calcstate.h"
#include "core/controlid.h"

#include <QWidget>

#include <array>
#include <memory>

class EventBinding;
class FieldOpener;
class FocusChain;
class QtControlView;
class WindowHandlers;

// The calculator's one window: its controls, its state and the handlers behind them.
class CalculatorWindow : public QWidget {
    Q_OBJECT
public:
    explicit CalculatorWindow(QWidget *parent = nullptr);
    ~CalculatorWindow() override;

    QWidget *Control(Ctl id) const;
    const CalcState &State() const;
    QtControlView &View() const;
    // Opens the field window and keeps it following the calculator.
    FieldOpener &Fields() const { return *fieldOpener_; }

protected:
    bool focusNextPrevChild(bool next) override;
    void closeEvent(QCloseEvent *event) override;

private:
    CalcState state_;
    std::array<QWidget *, CtlCount> controls_{};
    std::unique_ptr<QtControlView> view_;
    std::unique_ptr<WindowHandlers> handlers_;
    std::unique_ptr<FocusChain> focusChain_;
    EventBinding *binding_ = nullptr;
    FieldOpener *fieldOpener_ = nullptr;
};
