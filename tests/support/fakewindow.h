#pragma once

#include "core/calcstate.h"
#include "tests/support/fakecontrolview.h"
#include "core/windowhandlers.h"

#include <QString>
#include <QStringList>

#include <string>

// The window's state and handlers on a fake window, loaded as at start.
struct FakeWindow {
    CalcState state;
    FakeControlView view;
    WindowHandlers handlers{state, view};

    explicit FakeWindow(std::string separator = ".")
        : view(std::move(separator))
    {
        view.SetEvents(&handlers);
        handlers.Loaded();
    }

    QString Shown(Ctl id) const { return QString::fromStdString(view.Text(id)); }

    // "title: text" of every message shown.
    QStringList Messages() const
    {
        QStringList list;
        for (const FakeControlView::Message &m : view.Messages())
            list << QString::fromStdString(m.title + ": " + m.text);
        return list;
    }

    // The texts of txtTotalUse written since the given count of writes.
    QStringList TotalsWrittenSince(std::size_t write) const
    {
        QStringList totals;
        for (std::size_t i = write; i < view.Writes().size(); ++i)
            if (view.Writes()[i].id == Ctl::txtTotalUse)
                totals << QString::fromStdString(view.Writes()[i].text);
        return totals;
    }
};
