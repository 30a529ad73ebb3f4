#pragma once

#include "core/fieldpanel.h"
#include "core/fieldreport.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>

struct CalcState;
class PageControlView;

// The panels under the page's window (where the charge goes, the field conditions, must last): the
// field panel's entries and the field report of the calculator as the page shows it, written into
// the panels' elements; only texts that changed are written, so that a result is announced when it
// changes and not on every keystroke elsewhere.
class PageFields {
public:
    PageFields(const CalcState &state, const PageControlView &view, std::string separator);

    FieldPanel &Panel() { return panel_; }
    // The battery chosen in the window.
    Ctl Battery() const;

    // Writes the panels for the calculator and the inputs as they are now.
    void Show();
    // Writes an entry's text again, whether or not it changed (the page may hold a refused edit).
    void ShowEntry(FieldEntry entry);
    // The user edited the entry's text on the page, where it stands as typed.
    void Edited(FieldEntry entry, std::string_view text);

    // Runs after the panels' own events, so that the page's address follows them.
    std::function<void()> changed;

    // The page's panels once it has started, for the entry points of its script.
    static PageFields *current;

private:
    void Write(const std::string &name, const std::string &text);
    void WriteFlag(const std::string &name, std::string_view kind, bool on);

    const CalcState &state_;
    const PageControlView &view_;
    FieldPanel panel_;
    std::map<std::string, std::string> shown_;
};
