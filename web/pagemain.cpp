// The page's start and the entry points through which its script delivers the page's events.
#include "chart/calculation.h"
#include "chart/chartoutput.h"
#include "core/calcstate.h"
#include "core/entrylimits.h"
#include "core/linkfragment.h"
#include "core/numbertext.h"
#include "core/windowhandlers.h"
#include "layout/layout.h"
#include "web/pagecontrolview.h"
#include "web/pagefields.h"

#include <emscripten.h>

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>

namespace {

struct Page {
    explicit Page(const char *separator)
        : separator(separator), view(separator), handlers(state, view), fields(state, view, separator)
    {
        view.SetEvents(&handlers);
    }
    // After every event: the page's address holds the inputs it shows, and the chart follows the
    // entry that has the focus.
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
        fields.Show();
    }
    std::string separator;
    CalcState state;
    PageControlView view;
    WindowHandlers handlers;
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
    page->handlers.Loaded();
    page->accepted = ReadLinkFragment(fragment);
    ApplyLinkInputs(page->accepted, page->view, page->view);
    page->fields.Panel().Take(page->accepted.field);
    page->view.ShowIgnored(IgnoredLine(page->accepted));
    page->ShowLink();
}

EMSCRIPTEN_KEEPALIVE void zmr_focus(int id)
{
    if (!Valid(id))
        return;
    page->view.UserFocus(ToCtl(id));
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

// A key typed into an entry whose text would then be length characters long.
EMSCRIPTEN_KEEPALIVE int zmr_key(int id, int code, int length)
{
    if (!Valid(id))
        return 0;
    const int passed = page->view.UserKey(ToCtl(id), code, length);
    page->ShowLink();
    return passed;
}

EMSCRIPTEN_KEEPALIVE int zmr_accepts(int id, const char *text)
{
    return Valid(id) && page->view.Accepts(ToCtl(id), text) ? 1 : 0;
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

EMSCRIPTEN_KEEPALIVE void zmr_result_step(int id, int down)
{
    if (!Valid(id))
        return;
    page->view.UserResultStep(ToCtl(id), down != 0);
    page->ShowLink();
}

// Tab from the control, or from none (id -1).
EMSCRIPTEN_KEEPALIVE void zmr_tab(int id, int forward)
{
    if (!page)
        return;
    page->view.UserTab(Valid(id) ? std::optional<Ctl>(ToCtl(id)) : std::nullopt, forward != 0);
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
    const EntryLimits &limits = *FindEntry(swept);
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
