#include "tests/support/fakecontrolview.h"

#include "core/controlevents.h"
#include "layout/layout.h"

namespace {

constexpr int Backspace = 8;

bool TakesFocus(Kind kind)
{
    return kind == Kind::TextBox || kind == Kind::Option || kind == Kind::CheckBox;
}

} // namespace

FakeControlView::FakeControlView(std::string separator)
    : LayoutControlView(std::move(separator))
{
}

void FakeControlView::SetText(Ctl id, std::string_view text)
{
    writes_.push_back({id, std::string(text)});
    TextControlView::SetText(id, text);
}

const std::vector<FakeControlView::Write> &FakeControlView::Writes() const
{
    return writes_;
}

void FakeControlView::UserClick(Ctl id)
{
    const ControlLayout &layout = Layout::Of(id);
    if (!IsVisible(id) || !TakesFocus(layout.kind))
        return;
    SetFocus(id);
    if (Focus() == id)
        Press(id);
}

void FakeControlView::UserType(int code)
{
    if (!Focus())
        return;
    const Ctl id = *Focus();
    const ControlLayout &layout = Layout::Of(id);
    if (layout.kind != Kind::TextBox || (layout.flags & ReadOnly) || !IsVisible(id))
        return;
    if (Events())
        code = Events()->KeyTyped(id, code);

    // The handler may have rewritten the text, so the edit applies to what is there now.
    std::string text = Shown(id);
    const auto [selStart, selLength] = Selection(id);
    int caret = selStart;
    if (code == Backspace) {
        if (selLength > 0) {
            text.erase(static_cast<std::size_t>(selStart), static_cast<std::size_t>(selLength));
        } else if (selStart > 0) {
            text.erase(static_cast<std::size_t>(selStart - 1), 1);
            --caret;
        }
    } else if (code >= ' ') {
        if (layout.maxLength > 0 && static_cast<int>(text.size()) - selLength + 1 > layout.maxLength)
            return;
        text.replace(static_cast<std::size_t>(selStart), static_cast<std::size_t>(selLength), 1,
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
