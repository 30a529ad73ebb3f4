// The page's start and the entry points through which its script delivers the page's events.
#include "core/calcstate.h"
#include "core/windowhandlers.h"
#include "ui/layout.h"
#include "web/pagecontrolview.h"

#include <emscripten.h>

#include <memory>

namespace {

struct Page {
    explicit Page(const char *separator)
        : view(separator), handlers(state, view)
    {
        view.SetEvents(&handlers);
    }
    CalcState state;
    PageControlView view;
    WindowHandlers handlers;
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

EMSCRIPTEN_KEEPALIVE void zmr_start(const char *separator)
{
    page = std::make_unique<Page>(separator);
    page->handlers.Loaded();
}

EMSCRIPTEN_KEEPALIVE void zmr_focus(int id)
{
    if (Valid(id))
        page->view.UserFocus(ToCtl(id));
}

EMSCRIPTEN_KEEPALIVE int zmr_key(int id, int code)
{
    return Valid(id) ? page->view.UserKey(ToCtl(id), code) : 0;
}

EMSCRIPTEN_KEEPALIVE void zmr_edit(int id, const char *text, int caret)
{
    if (Valid(id))
        page->view.UserEdit(ToCtl(id), text, caret);
}

EMSCRIPTEN_KEEPALIVE void zmr_press(int id)
{
    if (Valid(id))
        page->view.UserPress(ToCtl(id));
}

EMSCRIPTEN_KEEPALIVE void zmr_result_step(int id, int down)
{
    if (Valid(id))
        page->view.UserResultStep(ToCtl(id), down != 0);
}

EMSCRIPTEN_KEEPALIVE int zmr_click_counts(int id)
{
    return Valid(id) && page->view.ClickCounts(ToCtl(id)) ? 1 : 0;
}

} // extern "C"
