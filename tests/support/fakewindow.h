#pragma once

#include "core/calcstate.h"
#include "core/windowhandlers.h"
#include "tests/support/fakecontrolview.h"

#include <string>
#include <vector>

// The window's state and handlers on a fake window, loaded as at start.
struct FakeWindow {
    CalcState state;
    FakeControlView view;
    WindowHandlers handlers{state, view};

    explicit FakeWindow(std::string separator = ".") : view(std::move(separator))
    {
        view.SetEvents(&handlers);
        handlers.Loaded();
    }

    std::string Shown(Ctl id) const { return view.Text(id); }

    // "title: text" of every message shown.
    std::vector<std::string> Messages() const
    {
        std::vector<std::string> list;
        for (const FakeControlView::Message &m : view.Messages())
            list.push_back(m.title + ": " + m.text);
        return list;
    }

    // The texts of txtTotalUse written since the given count of writes.
    std::vector<std::string> TotalsWrittenSince(std::size_t write) const
    {
        std::vector<std::string> totals;
        for (std::size_t i = write; i < view.Writes().size(); ++i)
            if (view.Writes()[i].id == Ctl::txtTotalUse)
                totals.push_back(view.Writes()[i].text);
        return totals;
    }
};
