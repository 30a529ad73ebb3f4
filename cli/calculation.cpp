#include "cli/calculation.h"

Calculation::Calculation(std::string separator)
    : view_(std::move(separator)), handlers_(state_, view_)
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

const std::vector<TextControlView::Message> &Calculation::Messages() const
{
    return view_.Messages();
}
