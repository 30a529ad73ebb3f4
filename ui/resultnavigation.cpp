#include "ui/resultnavigation.h"

#include "ui/layout.h"

#include <QKeyEvent>
#include <QWidget>

#include <algorithm>

ResultNavigation::ResultNavigation(QObject *parent, const std::array<QWidget *, CtlCount> &controls)
    : QObject(parent), controls_(controls)
{
    for (const ControlLayout &c : Layout::Controls())
        if (c.flags & ReadOnly)
            controls_[Index(c.id)]->installEventFilter(this);
}

bool ResultNavigation::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto &key = *static_cast<QKeyEvent *>(event);
    if ((key.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier
        || (key.key() != Qt::Key_Up && key.key() != Qt::Key_Down))
        return false;
    const auto at = std::find(controls_.begin(), controls_.end(), watched);
    if (at == controls_.end())
        return false;
    const auto shows = [this](Ctl id) {
        const QWidget *box = controls_[Index(id)];
        return box->isVisible() && box->isEnabled();
    };
    const Ctl id = static_cast<Ctl>(at - controls_.begin());
    if (const std::optional<Ctl> next = Layout::ResultStep(id, key.key() == Qt::Key_Down, shows))
        controls_[Index(*next)]->setFocus(Qt::OtherFocusReason);
    return true;
}
