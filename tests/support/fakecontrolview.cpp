#include "tests/support/fakecontrolview.h"

#include "core/controlevents.h"
#include "ui/layout.h"

#include <algorithm>

namespace {

constexpr int Backspace = 8;

bool TakesFocus(Kind kind)
{
    return kind == Kind::TextBox || kind == Kind::Option || kind == Kind::CheckBox;
}

} // namespace

FakeControlView::FakeControlView(std::string separator)
    : separator_(std::move(separator))
{
    for (const ControlLayout &layout : Layout::Controls()) {
        State &s = Of(layout.id);
        s.text = layout.text ? layout.text : "";
        s.visible = !(layout.flags & Hidden);
        s.back = layout.back;
        s.fore = layout.fore;
        s.checked = (layout.flags & Selected) != 0;
        s.selStart = static_cast<int>(s.text.size());
    }
    for (Ctl id : Layout::FocusOrder()) {
        if (Of(id).visible) {
            focus_ = id;
            break;
        }
    }
}

void FakeControlView::SetEvents(ControlEvents *events)
{
    events_ = events;
}

FakeControlView::State &FakeControlView::Of(Ctl id)
{
    return controls_[Index(id)];
}

const FakeControlView::State &FakeControlView::Of(Ctl id) const
{
    return controls_[Index(id)];
}

std::string FakeControlView::Text(Ctl id) const
{
    return Of(id).text;
}

void FakeControlView::SetText(Ctl id, std::string_view text)
{
    writes_.push_back({id, std::string(text)});
    if (Of(id).text != text)
        Change(id, std::string(text), static_cast<int>(text.size()));
}

void FakeControlView::Change(Ctl id, std::string text, int caret)
{
    State &s = Of(id);
    const bool changed = s.text != text;
    s.text = std::move(text);
    s.selStart = caret;
    s.selLength = 0;
    if (changed && events_ && Layout::Of(id).kind == Kind::TextBox)
        events_->TextChanged(id);
}

void FakeControlView::SetVisible(Ctl id, bool visible)
{
    Of(id).visible = visible;
}

void FakeControlView::SetBackColor(Ctl id, Rgb color)
{
    Of(id).back = color;
}

void FakeControlView::SetForeColor(Ctl id, Rgb color)
{
    Of(id).fore = color;
}

void FakeControlView::SetSelection(Ctl id, int start, int length)
{
    State &s = Of(id);
    const int size = static_cast<int>(s.text.size());
    s.selStart = std::clamp(start, 0, size);
    s.selLength = std::clamp(length, 0, size - s.selStart);
}

void FakeControlView::SetFocus(Ctl id)
{
    if (focus_ == id)
        return;
    const std::optional<Ctl> old = focus_;
    const bool oldGained = focusGained_;
    focus_ = id;
    focusGained_ = false;
    if (events_ && old && oldGained)
        events_->FocusLost(*old);
    // A focus-lost handler that moved the focus elsewhere has already run the gained handler there.
    if (focus_ == id && !focusGained_) {
        focusGained_ = true;
        if (events_)
            events_->FocusGained(id);
    }
}

bool FakeControlView::IsChecked(Ctl id) const
{
    return Of(id).checked;
}

void FakeControlView::Uncheck(Ctl id)
{
    if (!Of(id).checked)
        return;
    Of(id).checked = false;
    if (events_)
        events_->Clicked(id);
}

void FakeControlView::ShowMessage(std::string_view text, std::string_view title)
{
    messages_.push_back({std::string(text), std::string(title)});
}

std::string_view FakeControlView::DecimalSeparator() const
{
    return separator_;
}

bool FakeControlView::IsVisible(Ctl id) const
{
    return Of(id).visible;
}

Rgb FakeControlView::BackColor(Ctl id) const
{
    return Of(id).back;
}

Rgb FakeControlView::ForeColor(Ctl id) const
{
    return Of(id).fore;
}

std::pair<int, int> FakeControlView::Selection(Ctl id) const
{
    return {Of(id).selStart, Of(id).selLength};
}

std::optional<Ctl> FakeControlView::Focus() const
{
    return focus_;
}

const std::vector<FakeControlView::Message> &FakeControlView::Messages() const
{
    return messages_;
}

const std::vector<FakeControlView::Write> &FakeControlView::Writes() const
{
    return writes_;
}

void FakeControlView::UserClick(Ctl id)
{
    const ControlLayout &layout = Layout::Of(id);
    if (!Of(id).visible || !TakesFocus(layout.kind))
        return;
    SetFocus(id);
    if (focus_ != id)
        return;
    if (layout.kind == Kind::Option && !Of(id).checked) {
        for (const ControlLayout &other : Layout::Controls())
            if (other.kind == Kind::Option && other.container == layout.container)
                Of(other.id).checked = false;
        Of(id).checked = true;
    } else if (layout.kind == Kind::CheckBox) {
        Of(id).checked = !Of(id).checked;
    } else {
        return;
    }
    if (events_)
        events_->Clicked(id);
}

void FakeControlView::UserType(int code)
{
    if (!focus_)
        return;
    const Ctl id = *focus_;
    const ControlLayout &layout = Layout::Of(id);
    if (layout.kind != Kind::TextBox || (layout.flags & ReadOnly) || !Of(id).visible)
        return;
    if (events_)
        code = events_->KeyTyped(id, code);

    // The handler may have rewritten the text, so the edit applies to what is there now.
    const State &s = Of(id);
    std::string text = s.text;
    int caret = s.selStart;
    if (code == Backspace) {
        if (s.selLength > 0) {
            text.erase(static_cast<std::size_t>(s.selStart), static_cast<std::size_t>(s.selLength));
        } else if (s.selStart > 0) {
            text.erase(static_cast<std::size_t>(s.selStart - 1), 1);
            --caret;
        }
    } else if (code >= ' ') {
        if (layout.maxLength > 0 && static_cast<int>(text.size()) - s.selLength + 1 > layout.maxLength)
            return;
        text.replace(static_cast<std::size_t>(s.selStart), static_cast<std::size_t>(s.selLength), 1,
                     static_cast<char>(code));
        ++caret;
    } else {
        return;
    }
    Change(id, std::move(text), caret);
}

void FakeControlView::Perform(const std::vector<UserStep> &steps)
{
    for (const UserStep &step : steps) {
        if (const Ctl *id = std::get_if<Ctl>(&step)) {
            UserClick(*id);
        } else {
            for (char c : std::get<std::string>(step))
                UserType(static_cast<unsigned char>(c));
        }
    }
}
