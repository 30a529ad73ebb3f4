#include "web/pagecontrolview.h"

#include "layout/layout.h"

#include <emscripten.h>

#include <algorithm>
#include <string>

// The page's side of each operation lives in the page's script (zmrPage); these only pass it on.
// clang-format off
EM_JS(void, PageText, (int id, const char *text), { zmrPage.text(id, UTF8ToString(text)); });
EM_JS(void, PageVisible, (int id, int visible), { zmrPage.visible(id, !!visible); });
EM_JS(void, PageColors, (int id, int back, int fore), { zmrPage.colors(id, back, fore); });
EM_JS(void, PageSelect, (int id, int start, int length), { zmrPage.select(id, start, length); });
EM_JS(int, PageFocus, (int id), { return zmrPage.focus(id) ? 1 : 0; });
EM_JS(void, PageChecked, (int id, int checked), { zmrPage.checked(id, !!checked); });
EM_JS(void, PageIgnored, (const char *line), { zmrPage.ignored(UTF8ToString(line)); });
EM_JS(void, PageLink, (const char *fragment), { zmrPage.link(UTF8ToString(fragment)); });
EM_ASYNC_JS(void, PageMessage, (const char *text, const char *title), {
    await zmrPage.message(UTF8ToString(text), UTF8ToString(title));
});
// clang-format on

namespace {

int Id(Ctl id)
{
    return static_cast<int>(Index(id));
}

int Packed(Rgb c)
{
    return (c.red << 16) | (c.green << 8) | c.blue;
}

} // namespace

PageControlView::PageControlView(std::string separator) : UserView(std::move(separator))
{
}

void PageControlView::SetText(Ctl id, std::string_view text)
{
    // The page shows the text before the text-changed handler runs, so that a text a nested
    // run writes is the one left showing.
    const std::string shown(text);
    PageText(Id(id), shown.c_str());
    UserView::SetText(id, text);
}

void PageControlView::SetVisible(Ctl id, bool visible)
{
    UserView::SetVisible(id, visible);
    PageVisible(Id(id), visible);
}

void PageControlView::SetBackColor(Ctl id, Rgb color)
{
    UserView::SetBackColor(id, color);
    PageColors(Id(id), Packed(BackColor(id)), Packed(ForeColor(id)));
}

void PageControlView::SetForeColor(Ctl id, Rgb color)
{
    UserView::SetForeColor(id, color);
    PageColors(Id(id), Packed(BackColor(id)), Packed(ForeColor(id)));
}

void PageControlView::SetSelection(Ctl id, int start, int length)
{
    UserView::SetSelection(id, start, length);
    const auto [s, l] = Selection(id);
    PageSelect(Id(id), s, l);
}

void PageControlView::SetFocus(Ctl id)
{
    UserView::SetFocus(id);
    SyncFocus();
}

void PageControlView::Uncheck(Ctl id)
{
    PageChecked(Id(id), false);
    UserView::Uncheck(id);
}

void PageControlView::ShowMessage(std::string_view text, std::string_view title)
{
    UserView::ShowMessage(text, title);
    const std::string t(text), c(title);
    PageMessage(t.c_str(), c.c_str());
}

void PageControlView::SyncFocus()
{
    const std::optional<Ctl> focus = Focus();
    if (!focus || !PageFocus(Id(*focus)))
        return;
    // The page's focus arriving may have set its own caret: the handlers' selection stands.
    const auto [start, length] = Selection(*focus);
    if (Layout::Of(*focus).kind == Kind::TextBox)
        PageSelect(Id(*focus), start, length);
}

void PageControlView::UserFocusOutside()
{
    if (!Focus())
        return;
    FocusOutside();
    SyncFocus();
}

void PageControlView::UserEdit(Ctl id, std::string_view text, int caret)
{
    const bool taken = Edit(id, text, caret);
    if (const std::string kept = Text(id); kept != text)
        PageText(Id(id), kept.c_str());
    if (taken)
        SyncFocus();
}

void PageControlView::UserPress(Ctl id)
{
    Press(id);
    SyncFocus();
}

void PageControlView::Press(Ctl id)
{
    UserView::Press(id);
    SyncChecks();
}

void PageControlView::Type(Ctl entry, std::string_view text)
{
    const std::string shown(text);
    PageText(Id(entry), shown.c_str());
    UserView::Type(entry, text);
}

void PageControlView::SyncChecks()
{
    for (const ControlLayout &c : Layout::Controls())
        if (c.kind == Kind::Option || c.kind == Kind::CheckBox)
            PageChecked(Id(c.id), IsChecked(c.id));
}

void PageControlView::ShowIgnored(std::string_view line)
{
    const std::string shown(line);
    PageIgnored(shown.c_str());
}

void PageControlView::ShowLink(std::string_view fragment)
{
    const std::string shown(fragment);
    PageLink(shown.c_str());
}

bool PageControlView::ClickCounts(Ctl id) const
{
    return Focus() == id;
}
