#include "session/userview.h"

#include "core/controlevents.h"
#include "core/entryhandlers.h"
#include "core/entrylimits.h"
#include "core/selectionhandlers.h"
#include "layout/layout.h"

#include <algorithm>

UserView::UserView(std::string separator) : LayoutControlView(std::move(separator))
{
}

std::optional<Ctl> UserView::EditedEntry() const
{
    const std::optional<Ctl> focus = LayoutControlView::Focus();
    if (!focus || !EntryHandlers::IsEntry(*focus) || !IsVisible(*focus))
        return std::nullopt;
    return focus;
}

void UserView::Edited(Ctl entry, std::string text, int caret)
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

void UserView::Focus(Ctl id)
{
    if (IsVisible(id) && Layout::TakesFocus(id))
        SetFocus(id);
}

void UserView::Click(Ctl id, std::optional<int> caret)
{
    if (!IsVisible(id) || !Layout::TakesFocus(id))
        return;
    if (LayoutControlView::Focus() == id && Layout::Of(id).kind == Kind::TextBox) {
        if (caret)
            SetSelection(id, *caret, 0);
        return;
    }
    SetFocus(id);
    if (LayoutControlView::Focus() == id)
        Press(id);
}

void UserView::Type(int code)
{
    const std::optional<Ctl> focus = LayoutControlView::Focus();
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
    // The key filter may have moved the focus (Enter).
    if (LayoutControlView::Focus() != entry)
        return;
    const std::size_t kept = Shown(entry).size() - static_cast<std::size_t>(Selection(entry).second);
    if (!KeyGoesIn(entry, code, kept))
        return;
    if (code == ::Key::Backspace) {
        Erase(entry, true);
        return;
    }
    // The handler may have rewritten the text, so the edit applies to what is there now.
    std::string text = Shown(entry);
    const auto [at, selected] = Selection(entry);
    text.replace(static_cast<std::size_t>(at), static_cast<std::size_t>(selected), 1, static_cast<char>(code));
    Edited(entry, std::move(text), at + 1);
}

void UserView::Erase(Ctl entry, bool backward)
{
    std::string text = Shown(entry);
    const auto [start, length] = Selection(entry);
    const int size = static_cast<int>(text.size());
    if (length > 0) {
        text.erase(static_cast<std::size_t>(start), static_cast<std::size_t>(length));
        Edited(entry, std::move(text), start);
    } else if (backward && start > 0) {
        text.erase(static_cast<std::size_t>(start - 1), 1);
        Edited(entry, std::move(text), start - 1);
    } else if (!backward && start < size) {
        text.erase(static_cast<std::size_t>(start), 1);
        Edited(entry, std::move(text), start);
    }
}

void UserView::PressKey(Key key)
{
    const std::optional<Ctl> focus = LayoutControlView::Focus();
    if (!focus)
        return;
    const ControlLayout &layout = Layout::Of(*focus);
    switch (key) {
    case Key::Tab:
    case Key::Backtab:
        Tab(key == Key::Tab);
        return;
    case Key::Enter:
        if (EditedEntry())
            Type(::Key::Enter);
        return;
    case Key::Backspace:
        if (EditedEntry())
            Type(::Key::Backspace);
        return;
    case Key::Space:
        if (layout.kind == Kind::Option || layout.kind == Kind::CheckBox)
            Press(*focus);
        else
            Type(' ');
        return;
    default:
        break;
    }
    const bool up = key == Key::Up || key == Key::Left;
    const bool arrow = up || key == Key::Down || key == Key::Right;
    if (layout.kind == Kind::Option) {
        if (arrow)
            StepOption(*focus, !up);
        return;
    }
    if (layout.kind != Kind::TextBox)
        return;
    if (key == Key::Up || key == Key::Down) {
        const auto shows = [this](Ctl id) { return IsVisible(id); };
        if (const std::optional<Ctl> next = Layout::ResultStep(*focus, key == Key::Down, shows))
            SetFocus(*next);
        return;
    }
    const Ctl id = *focus;
    const auto [start, length] = Selection(id);
    const int size = static_cast<int>(Shown(id).size());
    switch (key) {
    case Key::Left:
    case Key::Right: {
        // Moving the caret drops the selection, leaving the caret at the end it moved towards.
        const int caret = length > 0 ? (key == Key::Left ? start : start + length)
                                     : std::clamp(start + (key == Key::Left ? -1 : 1), 0, size);
        SetSelection(id, caret, 0);
        return;
    }
    case Key::Home:
    case Key::End:
        SetSelection(id, key == Key::Home ? 0 : size, 0);
        return;
    case Key::Delete:
        if (EditedEntry())
            Erase(id, false);
        return;
    default:
        return;
    }
}

void UserView::Tab(bool forward)
{
    TabFrom(Focus(), forward);
}

void UserView::TabFrom(std::optional<Ctl> from, bool forward)
{
    const auto shows = [this](Ctl c) { return IsVisible(c); };
    const auto checked = [this](Ctl c) { return IsChecked(c); };
    if (const std::optional<Ctl> next = Layout::TabStep(from, forward, shows, checked))
        SetFocus(*next);
}

void UserView::StepOption(Ctl option, bool forward)
{
    const std::optional<Ctl> next =
        SelectionHandlers::NextOption(option, forward, [this](Ctl id) { return IsVisible(id); });
    if (!next)
        return;
    SetFocus(*next);
    if (LayoutControlView::Focus() == *next)
        Press(*next);
}

void UserView::Paste(std::string_view pasted)
{
    const std::optional<Ctl> entry = EditedEntry();
    if (!entry)
        return;
    std::string text = Shown(*entry);
    const auto [start, length] = Selection(*entry);
    text.replace(static_cast<std::size_t>(start), static_cast<std::size_t>(length), pasted);
    Edited(*entry, std::move(text), start + static_cast<int>(pasted.size()));
}

void UserView::AssistiveReplace(int start, int end, std::string_view written)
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
    Edited(*entry, std::move(text), caret);
}

void UserView::AssistiveSelect(int start, int length)
{
    if (const std::optional<Ctl> focus = LayoutControlView::Focus(); focus && Layout::Of(*focus).kind == Kind::TextBox)
        SetSelection(*focus, start, length);
}

void UserView::Press(Ctl id)
{
    LayoutControlView::Press(id);
}

void UserView::Type(Ctl entry, std::string_view text)
{
    Change(entry, std::string(text), static_cast<int>(text.size()));
}

bool UserView::TakesEdit(Ctl entry, std::string_view text) const
{
    return LayoutControlView::Focus() == entry && ReadEntryInput(entry, text) != EntryInput::Refused;
}

bool UserView::Edit(Ctl entry, std::string_view text, int caret)
{
    if (!TakesEdit(entry, text))
        return false;
    Edited(entry, std::string(text), caret);
    return true;
}

bool UserView::Drop(Ctl id) const
{
    return !EntryHandlers::RefusesDrop(id);
}

bool UserView::LetsIn(Ctl entry, std::string_view typed, std::size_t kept)
{
    if (typed.empty())
        return true;
    for (const char c : typed)
        if (!LetsKeyIn(entry, static_cast<unsigned char>(c), kept + typed.size() - 1))
            return false;
    return true;
}

bool UserView::LetsKeyIn(Ctl entry, int code, std::size_t kept)
{
    const int passed = Events() ? Events()->KeyTyped(entry, code) : code;
    return passed == code && KeyGoesIn(entry, passed, kept);
}

std::optional<int> UserView::ControlCharacter(char letter)
{
    if (letter >= 'a' && letter <= 'z')
        letter = static_cast<char>(letter - 'a' + 'A');
    if (letter < '@' || letter > '_')
        return std::nullopt;
    return letter - '@';
}

bool UserView::MovesFocus(std::optional<Ctl> id, Key key) const
{
    switch (key) {
    case Key::Tab:
    case Key::Backtab:
        return true;
    case Key::Enter:
        return id && EntryHandlers::IsEntry(*id);
    case Key::Up:
    case Key::Down:
        return id && Layout::ResultStep(*id, key == Key::Down, [](Ctl) { return true; }).has_value();
    default:
        return false;
    }
}

void UserView::Leave()
{
    away_ = true;
}

void UserView::Return()
{
    away_ = false;
}

bool UserView::Away() const
{
    return away_;
}
