#include "ui/focuschain.h"

#include <QApplication>
#include <QRadioButton>

#include <algorithm>

namespace {

// An unchecked option button whose group has a checked one is reached with the arrow keys.
bool IsPassedOver(const QWidget *widget)
{
    auto *option = qobject_cast<const QRadioButton *>(widget);
    if (!option || option->isChecked())
        return false;
    const auto siblings = option->parentWidget()->findChildren<QRadioButton *>(Qt::FindDirectChildrenOnly);
    return std::any_of(siblings.begin(), siblings.end(), [](const QRadioButton *b) { return b->isChecked(); });
}

} // namespace

FocusChain::FocusChain(std::vector<Link> links)
    : links_(std::move(links))
{
}

bool FocusChain::Accepts(const Link &link) const
{
    return link.tabStop && link.widget->isVisible() && link.widget->isEnabled() && !IsPassedOver(link.widget);
}

QWidget *FocusChain::Next(const QWidget *from, bool forward) const
{
    const int count = static_cast<int>(links_.size());
    const auto at = std::find_if(links_.begin(), links_.end(), [from](const Link &l) { return l.widget == from; });
    int index = at == links_.end() ? (forward ? -1 : count) : static_cast<int>(at - links_.begin());
    for (int step = 0; step < count; ++step) {
        index = (index + (forward ? 1 : -1) + count) % count;
        if (Accepts(links_[static_cast<std::size_t>(index)]))
            return links_[static_cast<std::size_t>(index)].widget;
    }
    return nullptr;
}

bool FocusChain::Move(bool forward)
{
    QWidget *next = Next(QApplication::focusWidget(), forward);
    if (!next)
        return false;
    next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}
