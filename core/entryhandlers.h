#pragma once

#include "core/controlid.h"

struct CalcState;
class ControlView;

// The six numeric entries: key filter, highlight on focus, store and recalculate on change,
// range check and restore on leaving.
class EntryHandlers {
public:
    EntryHandlers(CalcState &state, ControlView &view);

    static bool IsEntry(Ctl id);
    // Whether the key filter lets the character in: digits only.
    static bool IsDigitKey(int code);
    // Whether the control refuses text dropped on it: an entry does, since dropped text would
    // change it without the focus coming to it, and the check on leaving would never run.
    static bool RefusesDrop(Ctl id);

    void FocusGained(Ctl entry);
    int KeyTyped(Ctl entry, int code);
    void TextChanged(Ctl entry);
    void FocusLost(Ctl entry);

    void Highlight(Ctl entry);
    void CheckLimit(Ctl entry);

private:
    CalcState &state_;
    ControlView &view_;
};
