#include "session/calculation.h"

#include "core/entrylimits.h"
#include "core/inputwords.h"

#include <span>

Calculation::Calculation(std::string separator) : view_(std::move(separator)), handlers_(state_, view_)
{
    view_.SetEvents(this);
    handlers_.Loaded();
}

void Calculation::TextChanged(Ctl id)
{
    handlers_.TextChanged(id);
}

void Calculation::Clicked(Ctl id)
{
    handlers_.Clicked(id);
}

void Calculation::Select(Ctl id)
{
    view_.Press(id);
}

void Calculation::Enter(Ctl entry, std::string_view text)
{
    view_.SetText(entry, text);
}

bool Calculation::OverDay() const
{
    return state_.CalcError == 1;
}

const std::string &Calculation::Shown(Ctl id) const
{
    return view_.Shown(id);
}

bool Calculation::IsChecked(Ctl id) const
{
    return view_.IsChecked(id);
}

const ControlView &Calculation::View() const
{
    return view_;
}

const CalcState &Calculation::State() const
{
    return state_;
}

const std::vector<TextControlView::Message> &Calculation::Messages() const
{
    return view_.Messages();
}

void Calculation::Take(const ControlView &shown)
{
    // The operation before the check box: Battery Saver goes with Intercom only.
    for (std::span<const Choice> group :
         {std::span<const Choice>(RadioChoices), std::span<const Choice>(BatteryChoices),
          std::span<const Choice>(OperationChoices)})
        for (const Choice &c : group)
            if (shown.IsChecked(c.option))
                Select(c.option);
    if (shown.IsChecked(Ctl::ckbBatterySaver) != IsChecked(Ctl::ckbBatterySaver))
        Select(Ctl::ckbBatterySaver);
    // The custom capacity's text sets the capacity whichever battery is chosen: it counts only
    // with the custom battery, whose choice has taken it already.
    for (const EntryRow &e : Entries)
        if (e.id != Ctl::txtCustom || shown.IsChecked(Ctl::optCustom))
            Enter(e.id, shown.Text(e.id));
}

void Calculation::Sweep(Ctl entry, long from, long to, long step, const std::function<void(long)> &each)
{
    const long direction = from <= to ? 1 : -1;
    for (long value = from; (value - to) * direction <= 0; value += direction * step) {
        Enter(entry, std::to_string(value));
        each(value);
    }
}
