#include "ui/focuschain.h"

#include "layout/layout.h"

#include <QAbstractButton>
#include <QApplication>

#include <algorithm>

FocusChain::FocusChain(const std::array<QWidget *, CtlCount> &controls) : controls_(controls)
{
}

QWidget *FocusChain::Next(const QWidget *from, bool forward) const
{
    const auto at = std::find(controls_.begin(), controls_.end(), from);
    const std::optional<Ctl> id =
        at == controls_.end() ? std::nullopt : std::optional<Ctl>(static_cast<Ctl>(at - controls_.begin()));
    const auto shows = [this](Ctl c) {
        const QWidget *w = controls_[Index(c)];
        return w->isVisible() && w->isEnabled();
    };
    const auto checked = [this](Ctl c) {
        const auto *button = qobject_cast<const QAbstractButton *>(controls_[Index(c)]);
        return button && button->isChecked();
    };
    const std::optional<Ctl> next = Layout::TabStep(id, forward, shows, checked);
    return next ? controls_[Index(*next)] : nullptr;
}

bool FocusChain::Move(bool forward)
{
    QWidget *next = Next(QApplication::focusWidget(), forward);
    if (!next)
        return false;
    next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}
