#pragma once

#include "core/calcstate.h"
#include "core/windowhandlers.h"
#include "session/userview.h"

#include <memory>
#include <string>

// One user's session with the calculator, free of any toolkit: its state, its handlers and its
// controls kept as texts, on which the user's verbs (UserView) run the window's own rules.
class Session {
public:
    explicit Session(std::string separator);
    // The session on a view of a face's own, which shows what the texts hold.
    explicit Session(std::unique_ptr<UserView> view);

    // Runs the window's loaded handler, as the window does once it is built.
    void Start();

    UserView &View();
    const UserView &View() const;
    const CalcState &State() const;
    ControlEvents &Events();

private:
    CalcState state_;
    std::unique_ptr<UserView> view_;
    WindowHandlers handlers_;
};
