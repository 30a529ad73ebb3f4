#include "core/entryhandlers.h"

#include "core/calcbattery.h"
#include "core/calcstate.h"
#include "core/controlevents.h"
#include "core/controlview.h"
#include "core/entrylimits.h"
#include "core/numbertext.h"

#include <string>

EntryHandlers::EntryHandlers(CalcState &state, ControlView &view) : state_(state), view_(view)
{
}

bool EntryHandlers::IsEntry(Ctl id)
{
    return FindEntry(id) != nullptr;
}

void EntryHandlers::FocusGained(Ctl entry)
{
    Highlight(entry);
}

int EntryHandlers::KeyTyped(Ctl, int code)
{
    if (code == Key::Backspace)
        return code;
    if (code == Key::Enter)
        view_.SetFocus(Ctl::txtBatteryLife);
    return IsDigitKey(code) ? code : Key::Discarded;
}

bool EntryHandlers::RefusesDrop(Ctl id)
{
    return IsEntry(id);
}

bool EntryHandlers::IsDigitKey(int code)
{
    return code >= '0' && code <= '9';
}

void EntryHandlers::TextChanged(Ctl entry)
{
    const EntryRow *e = FindEntry(entry);
    if (!e)
        return;
    const std::string text = view_.Text(entry);
    if (!text.empty()) {
        state_.*(e->field) = static_cast<float>(ReadNumber(text, view_.DecimalSeparator()));
    } else if (entry == Ctl::txtTXperUse) {
        // The nested run of this handler stores the 0.
        view_.SetText(entry, "0");
    } else {
        state_.*(e->field) = 0;
    }

    if (entry == Ctl::txtRespondTime)
        state_.ResetTime = state_.RespondTime > 10 ? state_.RespondTime : 10;
    if (entry == Ctl::txtCustom)
        view_.SetText(Ctl::txtCapacity, text);

    CalcBattery(state_, view_);

    if (e->backToEntryOnError && state_.CalcError == 1)
        view_.SetFocus(entry);
}

void EntryHandlers::FocusLost(Ctl entry)
{
    const EntryRow *e = FindEntry(entry);
    if (!e)
        return;
    state_.LowLimit = e->low;
    state_.HighLimit = e->high;
    CheckLimit(entry);
}

void EntryHandlers::Highlight(Ctl entry)
{
    view_.SetBackColor(entry, Black);
    view_.SetForeColor(entry, White);
    // The whole text: a restored " 100000" has seven characters, and a digit left unselected
    // would silently join what the user types next.
    const std::string text = view_.Text(entry);
    view_.SetSelection(entry, 0, static_cast<int>(text.size()));
    state_.SavedValue = static_cast<float>(ReadNumber(text, view_.DecimalSeparator()));
}

void EntryHandlers::CheckLimit(Ctl entry)
{
    view_.SetForeColor(entry, Black);
    view_.SetBackColor(entry, White);
    state_.LimitShown = 0;

    const std::string_view sep = view_.DecimalSeparator();
    const std::string text = view_.Text(entry);
    state_.EnteredValue = text.empty() ? 0 : static_cast<float>(ReadNumber(text, sep));

    if (OutsideLimits(state_.EnteredValue, state_.LowLimit, state_.HighLimit)) {
        view_.ShowMessage(LimitMessage(state_.LowLimit, state_.HighLimit, sep), LimitTitle);
        state_.LimitShown = 1;
    }

    if (state_.LimitShown == 1 || state_.CalcError == 1 || text.empty()) {
        view_.SetText(entry, SignedText(state_.SavedValue, sep));
        view_.SetFocus(entry);
    }
}
