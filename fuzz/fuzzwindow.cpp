#include "fuzz/fuzzwindow.h"

#include "core/controlevents.h"
#include "core/entryhandlers.h"
#include "core/entrylimits.h"
#include "layout/layout.h"

#include <algorithm>
#include <vector>

namespace {

constexpr std::array ResultOrder{Ctl::txtBatteryLife, Ctl::txtTransmissions, Ctl::txtCapacity, Ctl::txtTotalUse};

bool TakesFocus(Kind kind)
{
    return kind == Kind::TextBox || kind == Kind::Option || kind == Kind::CheckBox;
}

// The next of items after at (or the previous one), going round.
template <typename T>
T Round(const std::vector<T> &items, std::size_t at, bool forward)
{
    const std::size_t count = items.size();
    return items[(at + (forward ? 1 : count - 1)) % count];
}

} // namespace

FuzzWindow::FuzzWindow(std::string separator)
    : LayoutControlView(std::move(separator))
{
}

std::optional<Ctl> FuzzWindow::EditedEntry() const
{
    const std::optional<Ctl> focus = Focus();
    if (!focus || !EntryHandlers::IsEntry(*focus) || !IsVisible(*focus))
        return std::nullopt;
    return focus;
}

void FuzzWindow::Edit(Ctl entry, std::string text, int caret)
{
    switch (ReadEntryInput(entry, text)) {
    case EntryInput::Refused:
        return;
    case EntryInput::Blank:
        Change(entry, std::string(), 0);
        return;
    case EntryInput::Number:
        caret = std::min(caret, static_cast<int>(text.size()));
        Change(entry, std::move(text), caret);
        return;
    }
}

void FuzzWindow::Type(int code)
{
    const std::optional<Ctl> focus = Focus();
    if (!focus)
        return;
    if (code == ' ' && Layout::Of(*focus).kind != Kind::TextBox) {
        PressKey(Key::Space);
        return;
    }
    if (!EditedEntry())
        return;
    const Ctl entry = *focus;
    code = Events() ? Events()->KeyTyped(entry, code) : code;
    // The key filter may have moved the focus (Enter) or rewritten the text.
    if (code == 0 || Focus() != entry)
        return;
    if (code == 8) {
        PressKey(Key::Backspace);
        return;
    }
    std::string text = Shown(entry);
    const auto [start, length] = Selection(entry);
    if (!FitsLength(entry, text.size() - static_cast<std::size_t>(length) + 1))
        return;
    text.replace(static_cast<std::size_t>(start), static_cast<std::size_t>(length), 1, static_cast<char>(code));
    Edit(entry, std::move(text), start + 1);
}

void FuzzWindow::PressKey(Key key)
{
    const std::optional<Ctl> focus = Focus();
    if (!focus)
        return;
    const ControlLayout &layout = Layout::Of(*focus);
    switch (key) {
    case Key::Tab:
    case Key::Backtab:
        FocusNextInput(key == Key::Tab);
        return;
    case Key::Enter:
        if (EditedEntry())
            Type(13);
        return;
    case Key::Space:
        if (layout.kind == Kind::Option || layout.kind == Kind::CheckBox)
            LayoutControlView::Press(*focus);
        return;
    default:
        break;
    }
    if (layout.kind == Kind::Option) {
        if (key == Key::Up || key == Key::Left || key == Key::Down || key == Key::Right)
            FocusNextOption(*focus, key == Key::Down || key == Key::Right);
        return;
    }
    if (layout.kind != Kind::TextBox)
        return;
    if (std::find(ResultOrder.begin(), ResultOrder.end(), *focus) != ResultOrder.end()
        && (key == Key::Up || key == Key::Down)) {
        FocusNextResult(*focus, key == Key::Down);
        return;
    }
    const Ctl id = *focus;
    std::string text = Shown(id);
    const auto [start, length] = Selection(id);
    const int size = static_cast<int>(text.size());
    switch (key) {
    case Key::Left:
    case Key::Right: {
        // The caret is kept where the selection starts; moving it drops the selection.
        const int caret = length > 0 ? (key == Key::Left ? start : start + length)
                                     : std::clamp(start + (key == Key::Left ? -1 : 1), 0, size);
        SetSelection(id, caret, 0);
        return;
    }
    case Key::Backspace:
    case Key::Delete: {
        if (!EditedEntry())
            return;
        if (length > 0) {
            text.erase(static_cast<std::size_t>(start), static_cast<std::size_t>(length));
            Edit(id, std::move(text), start);
        } else if (key == Key::Backspace && start > 0) {
            text.erase(static_cast<std::size_t>(start - 1), 1);
            Edit(id, std::move(text), start - 1);
        } else if (key == Key::Delete && start < size) {
            text.erase(static_cast<std::size_t>(start), 1);
            Edit(id, std::move(text), start);
        }
        return;
    }
    default:
        return;
    }
}

void FuzzWindow::Click(Ctl id, int caret)
{
    const ControlLayout &layout = Layout::Of(id);
    if (!IsVisible(id) || !TakesFocus(layout.kind))
        return;
    if (Focus() == id && layout.kind == Kind::TextBox) {
        SetSelection(id, caret, 0);
        return;
    }
    SetFocus(id);
    if (Focus() == id)
        LayoutControlView::Press(id);
}

void FuzzWindow::MoveFocus(Ctl id)
{
    if (IsVisible(id) && TakesFocus(Layout::Of(id).kind))
        SetFocus(id);
}

void FuzzWindow::Paste(std::string_view pasted)
{
    const std::optional<Ctl> entry = EditedEntry();
    if (!entry)
        return;
    std::string text = Shown(*entry);
    const auto [start, length] = Selection(*entry);
    text.replace(static_cast<std::size_t>(start), static_cast<std::size_t>(length), pasted);
    Edit(*entry, std::move(text), start + static_cast<int>(pasted.size()));
}

void FuzzWindow::AssistiveReplace(int start, int end, std::string_view written)
{
    const std::optional<Ctl> entry = EditedEntry();
    if (!entry)
        return;
    std::string text = Shown(*entry);
    const int size = static_cast<int>(text.size());
    start = std::clamp(start, 0, size);
    end = std::clamp(end, start, size);
    text.replace(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start), written);
    const int caret = static_cast<int>(text.size());
    Edit(*entry, std::move(text), caret);
}

void FuzzWindow::AssistiveSelect(int start, int length)
{
    if (const std::optional<Ctl> focus = Focus(); focus && Layout::Of(*focus).kind == Kind::TextBox)
        SetSelection(*focus, start, length);
}

void FuzzWindow::Enter(Ctl entry, std::string_view text)
{
    Change(entry, std::string(text), static_cast<int>(text.size()));
}

void FuzzWindow::FocusNextInput(bool forward)
{
    // The inputs in the focus order: the selected option of each frame, the check box when it
    // shows and the entries; the result boxes are no stops.
    const std::span<const Ctl> order = Layout::FocusOrder();
    const auto isStop = [this](Ctl id) {
        const ControlLayout &layout = Layout::Of(id);
        return IsVisible(id) && TakesFocus(layout.kind) && !(layout.flags & NotTabStop)
            && (layout.kind != Kind::Option || IsChecked(id));
    };
    std::vector<Ctl> stops;
    std::copy_if(order.begin(), order.end(), std::back_inserter(stops), isStop);
    if (stops.empty())
        return;
    const std::optional<Ctl> focus = Focus();
    const auto at = focus ? std::find(order.begin(), order.end(), *focus) : order.end();
    if (at == order.end()) {
        SetFocus(forward ? stops.front() : stops.back());
        return;
    }
    // From wherever the focus is, the next stop along the order.
    const std::size_t count = order.size();
    std::size_t i = static_cast<std::size_t>(at - order.begin());
    for (std::size_t step = 0; step < count; ++step) {
        i = (i + (forward ? 1 : count - 1)) % count;
        if (isStop(order[i])) {
            SetFocus(order[i]);
            return;
        }
    }
}

void FuzzWindow::FocusNextOption(Ctl option, bool forward)
{
    std::vector<Ctl> group;
    for (const Ctl id : Layout::FocusOrder())
        if (Layout::Of(id).kind == Kind::Option && Layout::Of(id).container == Layout::Of(option).container && IsVisible(id))
            group.push_back(id);
    const auto at = std::find(group.begin(), group.end(), option);
    if (group.size() < 2 || at == group.end())
        return;
    const Ctl next = Round(group, static_cast<std::size_t>(at - group.begin()), forward);
    SetFocus(next);
    if (Focus() == next)
        LayoutControlView::Press(next);
}

void FuzzWindow::FocusNextResult(Ctl result, bool forward)
{
    const std::vector<Ctl> results(ResultOrder.begin(), ResultOrder.end());
    const auto at = std::find(results.begin(), results.end(), result);
    SetFocus(Round(results, static_cast<std::size_t>(at - results.begin()), forward));
}
