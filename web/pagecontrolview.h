#pragma once

#include "session/userview.h"

#include <string>
#include <string_view>

// The controls of the web page, as the layout builds them: every operation the logic performs
// is kept as in memory, which keeps the event rules, and then shown on the page's element of the
// same name. The page's events come in as the session's verbs, and a few User... operations
// that show their outcome.
class PageControlView final : public UserView {
public:
    explicit PageControlView(std::string separator);

    using UserView::Type;

    void SetText(Ctl id, std::string_view text) override;
    void SetVisible(Ctl id, bool visible) override;
    void SetBackColor(Ctl id, Rgb color) override;
    void SetForeColor(Ctl id, Rgb color) override;
    void SetSelection(Ctl id, int start, int length) override;
    void SetFocus(Ctl id) override;
    void Uncheck(Ctl id) override;
    void ShowMessage(std::string_view text, std::string_view title) override;

    // The page's focus went to a part of the page beside the window (the panels under it).
    void UserFocusOutside();
    // The entry's text after an edit, with the caret's place: the page shows the text it keeps.
    void UserEdit(Ctl id, std::string_view text, int caret);
    // An option became selected, or the check box changed.
    void UserPress(Ctl id);
    // The user's actions for inputs from outside the page (its link), as clicks and typing.
    void Press(Ctl id) override;
    void Type(Ctl entry, std::string_view text) override;
    // The line that names what was not taken from the link; empty hides it.
    void ShowIgnored(std::string_view line);
    // Puts the inputs the page shows into its address.
    void ShowLink(std::string_view fragment);

    // Whether a click on the control counts: a check on leaving may have kept the focus elsewhere.
    bool ClickCounts(Ctl id) const;

private:
    // Puts the page's focus where the handlers have left it.
    void SyncFocus();
    // Shows the check marks of the options and the check box as the handlers have left them.
    void SyncChecks();
};
