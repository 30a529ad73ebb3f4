// The page's start and the entry points through which its script delivers the page's events.
#include "chart/chartoutput.h"
#include "core/entrylimits.h"
#include "core/linkfragment.h"
#include "core/numbertext.h"
#include "layout/layout.h"
#include "session/calculation.h"
#include "session/session.h"
#include "web/pagecontrolview.h"
#include "web/pagefields.h"

#include "core/controlevents.h"
#include "core/entryhandlers.h"

#include <emscripten.h>

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>

namespace {

struct Page {
    explicit Page(const char *separator)
        : separator(separator), session(std::make_unique<PageControlView>(separator)),
          view(static_cast<PageControlView &>(session.View())), fields(session.State(), view, separator)
    {
    }
    // After every event: the page's address holds the inputs it shows, and the chart follows the
    // entry that has the focus. The panels follow in the page's next frame (zmr_fields_show), off
    // the event's path.
    void ShowLink()
    {
        if (const std::optional<Ctl> focus = view.Focus(); focus && FindEntry(*focus))
            charted = *focus;
        accepted = ShownInputs(view, accepted);
        accepted.field = fields.Panel().Inputs();
        std::string fragment = WriteLinkFragment(accepted);
        if (fragment != link) {
            link = std::move(fragment);
            view.ShowLink(link);
        }
    }
    std::string separator;
    Session session;
    PageControlView &view;
    // The panels under the window.
    PageFields fields;
    LinkInputs accepted;
    std::string link;
    // The entry the chart shows: the one with the focus, or the last one that had it.
    Ctl charted = Entries.front().id;
    std::string chart;
};

// A step that divides the range and gives at most about a thousand rows: the chart draws no more
// than one or two a pixel column, and each row is a whole calculation.
long ChartStep(long low, long high)
{
    const long range = high - low;
    long step = std::max(1L, (range + 999) / 1000);
    while (range % step != 0)
        ++step;
    return step;
}

std::unique_ptr<Page> page;

Ctl ToCtl(int id)
{
    return static_cast<Ctl>(id);
}

bool Valid(int id)
{
    return page && id >= 0 && static_cast<std::size_t>(id) < CtlCount;
}

// The session's key for the browser's name of a key, with Shift held or not.
std::optional<UserView::Key> KeyNamed(std::string_view name, bool shift)
{
    using Key = UserView::Key;
    if (name == "Tab")
        return shift ? Key::Backtab : Key::Tab;
    if (shift)
        return std::nullopt;
    if (name == "Enter")
        return Key::Enter;
    if (name == "Backspace")
        return Key::Backspace;
    if (name == "ArrowUp")
        return Key::Up;
    if (name == "ArrowDown")
        return Key::Down;
    return std::nullopt;
}

// What the page does with a key pressed down.
enum Verdict { BrowserKey = 0, Refused = 1, Played = 2 };

} // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE int zmr_count()
{
    return static_cast<int>(CtlCount);
}

EMSCRIPTEN_KEEPALIVE const char *zmr_name(int id)
{
    return id >= 0 && static_cast<std::size_t>(id) < CtlCount ? Layout::Of(ToCtl(id)).name : "";
}

// Starts the page where its link says, through the same handlers as clicks and typing.
EMSCRIPTEN_KEEPALIVE void zmr_start(const char *separator, const char *fragment)
{
    page = std::make_unique<Page>(separator);
    PageFields::current = &page->fields;
    page->fields.changed = [] { page->ShowLink(); };
    page->session.Start();
    page->accepted = ReadLinkFragment(fragment);
    ApplyLinkInputs(page->accepted, page->view, page->view);
    page->fields.Panel().Take(page->accepted.field);
    page->view.ShowIgnored(IgnoredLine(page->accepted));
    page->ShowLink();
}

// The panels under the window for the calculator and their inputs as they are now: the page's
// script asks for them after the frame that shows an event's results, at most once a frame, as it
// draws the chart.
EMSCRIPTEN_KEEPALIVE void zmr_fields_show()
{
    if (page)
        page->fields.Show();
}

EMSCRIPTEN_KEEPALIVE void zmr_focus(int id)
{
    if (!Valid(id))
        return;
    page->view.Focus(ToCtl(id));
    page->ShowLink();
}

// The focus went to a part of the page beside the window: the window's check on leaving runs.
EMSCRIPTEN_KEEPALIVE void zmr_focus_outside()
{
    if (!page)
        return;
    page->view.UserFocusOutside();
    page->ShowLink();
}

// A key pressed down in the control (or in none, id -1), by the browser's name of the key, with
// Shift or Ctrl held: whether the browser handles it itself, the page refuses it, or the session
// plays it (zmr_key_play, which may show a message).
EMSCRIPTEN_KEEPALIVE int zmr_key_down(int id, const char *name, int shift, int ctrl)
{
    if (!page)
        return BrowserKey;
    const std::optional<Ctl> at = Valid(id) ? std::optional<Ctl>(ToCtl(id)) : std::nullopt;
    const std::string_view key = name;
    UserView &view = page->view;
    if (ctrl) {
        // Ctrl with a letter types its control character, which the key filter sees as the
        // window's does (Ctrl+V is discarded, Ctrl+M is Enter).
        const std::optional<int> code = key.size() == 1 ? UserView::ControlCharacter(key.front()) : std::nullopt;
        if (!at || !code || !EntryHandlers::IsEntry(*at))
            return BrowserKey;
        if (*code == Key::Enter)
            return Played;
        const bool in = view.LetsKeyIn(*at, *code, view.Text(*at).size());
        page->ShowLink();
        return in ? BrowserKey : Refused;
    }
    const std::optional<UserView::Key> named = KeyNamed(key, shift != 0);
    if (!named)
        return BrowserKey;
    if (view.MovesFocus(at, *named))
        return Played;
    if (*named == UserView::Key::Backspace && at && EntryHandlers::IsEntry(*at)) {
        const bool in = view.LetsKeyIn(*at, Key::Backspace, view.Text(*at).size());
        page->ShowLink();
        return in ? BrowserKey : Refused;
    }
    return BrowserKey;
}

// Plays a key zmr_key_down left to the session: from the control the page's focus is on.
EMSCRIPTEN_KEEPALIVE void zmr_key_play(int id, const char *name, int shift, int ctrl)
{
    if (!page)
        return;
    const std::optional<Ctl> at = Valid(id) ? std::optional<Ctl>(ToCtl(id)) : std::nullopt;
    const std::optional<UserView::Key> named = ctrl ? std::optional(UserView::Key::Enter) : KeyNamed(name, shift != 0);
    if (!named)
        return;
    UserView &view = page->view;
    if (*named == UserView::Key::Tab || *named == UserView::Key::Backtab)
        view.TabFrom(at, *named == UserView::Key::Tab);
    else if (at && view.Focus() == at)
        view.PressKey(*named);
    page->ShowLink();
}

// An insertion into an entry as the browser names it (typing, a paste, a drop...), of data (when
// has is set) over the selection start to end of the entry's text: whether the entry takes it.
EMSCRIPTEN_KEEPALIVE int zmr_insert(int id, const char *kind, int has, const char *data, const char *text, int start,
                                    int end)
{
    if (!Valid(id))
        return 0;
    const Ctl entry = ToCtl(id);
    const std::string_view how = kind;
    UserView &view = page->view;
    if (how == "insertFromDrop")
        return view.Drop(entry) ? 1 : 0;
    if (!has || how.substr(0, 6) != "insert")
        return 1;
    std::string after = text;
    const auto from = static_cast<std::size_t>(std::clamp(start, 0, static_cast<int>(after.size())));
    const auto to = static_cast<std::size_t>(std::clamp(end, static_cast<int>(from), static_cast<int>(after.size())));
    if (how == "insertText") {
        const bool in = view.LetsIn(entry, data, after.size() - (to - from));
        page->ShowLink();
        return in ? 1 : 0;
    }
    after.replace(from, to - from, data);
    return view.TakesEdit(entry, after) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE void zmr_edit(int id, const char *text, int caret)
{
    if (!Valid(id))
        return;
    page->view.UserEdit(ToCtl(id), text, caret);
    page->ShowLink();
}

EMSCRIPTEN_KEEPALIVE void zmr_press(int id)
{
    if (!Valid(id))
        return;
    page->view.UserPress(ToCtl(id));
    page->ShowLink();
}

EMSCRIPTEN_KEEPALIVE int zmr_click_counts(int id)
{
    return Valid(id) && page->view.ClickCounts(ToCtl(id)) ? 1 : 0;
}

// The chart of the charted entry over its whole limits, from the inputs the page shows, with the
// entry's value marked, width pixels wide. The custom capacity counts only with the custom
// battery chosen: without it the chart shows the first entry.
EMSCRIPTEN_KEEPALIVE const char *zmr_chart(int width)
{
    if (!page)
        return "";
    Ctl swept = page->charted;
    if (swept == Ctl::txtCustom && !page->view.IsChecked(Ctl::optCustom))
        swept = Entries.front().id;
    const EntryRow &limits = *FindEntry(swept);
    Calculation calc(".");
    calc.Take(page->view);
    ChartOutput chart(calc, swept, page->separator);
    // With the panels' conditions on, the field life beside Battery Life; a target as a line.
    chart.SetField(page->fields.Panel().Inputs());
    const long low = static_cast<long>(limits.low), high = static_cast<long>(limits.high);
    calc.Sweep(swept, low, high, ChartStep(low, high), [&](long value) { chart.Add(calc, value); });
    const std::string shown = page->view.Text(swept);
    std::string_view text = shown;
    // A value put back on leaving the entry may come with a leading space.
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    const std::optional<std::string> digits = DigitsOnly(text);
    std::optional<double> marked;
    if (digits && !digits->empty())
        marked = ReadNumber(*digits, ".");
    page->chart = chart.Svg(width, marked);
    return page->chart.c_str();
}

} // extern "C"
