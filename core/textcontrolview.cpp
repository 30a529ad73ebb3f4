#include "core/textcontrolview.h"

#include "core/controlevents.h"

#include <algorithm>

TextControlView::TextControlView(std::string separator) : separator_(std::move(separator))
{
}

void TextControlView::SetEvents(ControlEvents *events)
{
    events_ = events;
    visit_.SetEvents(events);
}

ControlEvents *TextControlView::Events() const
{
    return events_;
}

void TextControlView::Build(Ctl id, const Built &built)
{
    State &s = Of(id);
    s.text.assign(built.text);
    s.visible = built.visible;
    s.checked = built.checked;
    s.back = built.back;
    s.fore = built.fore;
    s.selStart = static_cast<int>(s.text.size());
    s.selLength = 0;
}

void TextControlView::BuildFocus(Ctl id)
{
    focus_ = id;
    visit_.Start(id);
}

TextControlView::State &TextControlView::Of(Ctl id)
{
    return controls_[Index(id)];
}

const TextControlView::State &TextControlView::Of(Ctl id) const
{
    return controls_[Index(id)];
}

std::string TextControlView::Text(Ctl id) const
{
    return Of(id).text;
}

const std::string &TextControlView::Shown(Ctl id) const
{
    return Of(id).text;
}

void TextControlView::SetText(Ctl id, std::string_view text)
{
    if (Of(id).text != text)
        Change(id, std::string(text), static_cast<int>(text.size()));
}

void TextControlView::Change(Ctl id, std::string text, int caret)
{
    State &s = Of(id);
    const bool changed = s.text != text;
    s.text = std::move(text);
    s.selStart = caret;
    s.selLength = 0;
    if (changed && events_)
        events_->TextChanged(id);
}

void TextControlView::SetVisible(Ctl id, bool visible)
{
    Of(id).visible = visible;
}

void TextControlView::SetBackColor(Ctl id, Rgb color)
{
    Of(id).back = color;
}

void TextControlView::SetForeColor(Ctl id, Rgb color)
{
    Of(id).fore = color;
}

void TextControlView::SetSelection(Ctl id, int start, int length)
{
    State &s = Of(id);
    const int size = static_cast<int>(s.text.size());
    s.selStart = std::clamp(start, 0, size);
    s.selLength = std::clamp(length, 0, size - s.selStart);
}

void TextControlView::SetFocus(Ctl id)
{
    if (focus_ == id)
        return;
    focus_ = id;
    // A focus-lost handler that moved the focus elsewhere has begun the visit there already.
    if (visit_.Arrive(id, [this, id] { return focus_ == id; }) && visit_.Begins(id))
        visit_.Begin(id);
}

void TextControlView::FocusOutside()
{
    focus_.reset();
    visit_.End();
}

bool TextControlView::IsChecked(Ctl id) const
{
    return Of(id).checked;
}

void TextControlView::SetChecked(Ctl id, bool checked)
{
    Of(id).checked = checked;
}

void TextControlView::Uncheck(Ctl id)
{
    if (!Of(id).checked)
        return;
    Of(id).checked = false;
    if (events_)
        events_->Clicked(id);
}

void TextControlView::ShowMessage(std::string_view text, std::string_view title)
{
    messages_.push_back({std::string(text), std::string(title)});
}

std::string_view TextControlView::DecimalSeparator() const
{
    return separator_;
}

bool TextControlView::IsVisible(Ctl id) const
{
    return Of(id).visible;
}

Rgb TextControlView::BackColor(Ctl id) const
{
    return Of(id).back;
}

Rgb TextControlView::ForeColor(Ctl id) const
{
    return Of(id).fore;
}

std::pair<int, int> TextControlView::Selection(Ctl id) const
{
    return {Of(id).selStart, Of(id).selLength};
}

std::optional<Ctl> TextControlView::Focus() const
{
    return focus_;
}

const std::vector<TextControlView::Message> &TextControlView::Messages() const
{
    return messages_;
}
