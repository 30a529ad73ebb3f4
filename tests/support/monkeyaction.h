#pragma once

#include "core/controlid.h"

#include <QPointF>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

// One user action of a monkey run, described without reference to the window's state, so that
// any part of a run replays on a fresh window.
struct MonkeyAction {
    // Menu: a right click on target, then the item of its context menu named in text, if the
    // menu has it enabled, else Escape. SwitchAway: another window is activated, then this one.
    enum class Kind { Key, Click, Paste, Menu, SwitchAway };
    enum class PasteWay { ShiftInsert, LineEditPaste, InputMethod };

    Kind kind = Kind::Key;
    Qt::Key key = Qt::Key_unknown;
    Qt::KeyboardModifiers modifiers;
    // The text a key types, the text pasted, or the menu item chosen.
    QString text;
    Ctl target = Ctl::txtTimesDay;
    // Where a click or right click lands, as fractions of the target's width and height.
    QPointF at;
    PasteWay way = PasteWay::ShiftInsert;

    // One line that Parse reads back into the same action.
    QString Describe() const;
    static std::optional<MonkeyAction> Parse(const QString &line);

    // count actions drawn from seed: the same seed gives the same actions on every platform.
    static std::vector<MonkeyAction> Script(std::uint64_t seed, int count);
};
