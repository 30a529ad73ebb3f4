#include "ui/clickgate.h"

void ClickGate::Await(QWidget *widget, Fate fate)
{
    awaitedOn_ = fate == Fate::Delivered ? nullptr : widget;
    awaited_ = fate;
}

bool ClickGate::KeepsPress(QWidget *widget)
{
    if (awaitedOn_ && awaitedOn_ == widget) {
        clickOn_ = widget;
        held_ = true;
        voided_ = awaited_ == Fate::Voided;
        awaitedOn_ = nullptr;
        return true;
    }
    awaitedOn_ = nullptr;
    voided_ = false;
    return held_ && clickOn_ == widget;
}

bool ClickGate::KeepsMove(QWidget *widget, bool buttonsHeld) const
{
    return held_ && clickOn_ == widget && buttonsHeld;
}

bool ClickGate::KeepsRelease(QWidget *widget, bool buttonsHeld)
{
    if (!held_ || clickOn_ != widget)
        return false;
    if (!buttonsHeld)
        held_ = false;
    return true;
}

bool ClickGate::KeepsMouseContextMenu(QWidget *widget)
{
    if (!voided_ || clickOn_ != widget)
        return false;
    voided_ = false;
    return true;
}
