#include "ui/resultnavigation.h"

#include <QKeyEvent>
#include <QWidget>

#include <algorithm>

ResultNavigation::ResultNavigation(QObject *parent, std::vector<QWidget *> boxes)
    : QObject(parent), boxes_(std::move(boxes))
{
    for (QWidget *box : boxes_)
        box->installEventFilter(this);
}

bool ResultNavigation::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto &key = *static_cast<QKeyEvent *>(event);
    if ((key.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier
        || (key.key() != Qt::Key_Up && key.key() != Qt::Key_Down))
        return false;
    const auto at = std::find(boxes_.begin(), boxes_.end(), watched);
    if (at == boxes_.end())
        return false;
    const std::size_t count = boxes_.size();
    const std::size_t index = static_cast<std::size_t>(at - boxes_.begin());
    const std::size_t step = key.key() == Qt::Key_Down ? 1 : count - 1;
    for (std::size_t n = 1; n < count; ++n) {
        QWidget *next = boxes_[(index + n * step) % count];
        if (next->isVisible() && next->isEnabled()) {
            next->setFocus(Qt::OtherFocusReason);
            break;
        }
    }
    return true;
}
