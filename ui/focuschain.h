#pragma once

#include <QWidget>

#include <vector>

// The Tab order of the window: skips hidden controls and the controls that are no Tab stops,
// and enters a group of option buttons at its selected option.
class FocusChain {
public:
    struct Link {
        QWidget *widget;
        bool tabStop;
    };

    explicit FocusChain(std::vector<Link> links);

    // Moves the focus to the next (or previous) Tab stop after the focused control.
    bool Move(bool forward);
    QWidget *Next(const QWidget *from, bool forward) const;

private:
    bool Accepts(const Link &link) const;

    std::vector<Link> links_;
};
