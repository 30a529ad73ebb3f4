// The page's start and the entry points through which its script delivers the page's events.
#include "core/calcstate.h"
#include "core/linkfragment.h"
#include "core/windowhandlers.h"
#include "ui/layout.h"
#include "web/pagecontrolview.h"

#include <emscripten.h>

#include <memory>
#include <string>

namespace {

struct Page {
    explicit Page(const char *separator)
        : view(separator), handlers(state, view)
    {
        view.SetEvents(&handlers);
    }
    // After every event: the page's address holds the inputs it shows.
    void ShowLink()
    {
        accepted = ShownInputs(view, accepted);
        std::string fragment = WriteLinkFragment(accepted);
        if (fragment != link) {
            link = std::move(fragment);
            view.ShowLink(link);
        }
    }
    CalcState state;
    PageControlView view;
    WindowHandlers handlers;
    LinkInputs accepted;
    std::string link;
};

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
    page->handlers.Loaded();
    page->accepted = ReadLinkFragment(fragment);
    ApplyLinkInputs(page->accepted, page->view, page->view);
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

} // extern "C"
