#pragma once

#include "core/fieldpanel.h"
#include "tests/cases/jsonvalue.h"

#include <optional>
#include <string>

class Session;

// Plays the behaviour cases of the window (tests/cases/behaviour.json) on a session: each
// action as the session's verb, or on the panels beside the calculator through the core's field
// panel as a face meets it; then what the user sees, in the table's words.
class BehaviourPlayer {
public:
    explicit BehaviourPlayer(Session &session);

    // Runs one action; returns what went wrong with it, or nothing.
    std::string Act(const JsonValue &action);
    // The results, entries, focus, selected text, highlighted entries, checked options, optional
    // controls shown and messages; and the panels' switch, entries and results.
    JsonValue Observe() const;

    // Plays the case on a new session and compares what it shows with what the case expects;
    // returns the differences, or nothing.
    static std::string Play(const JsonValue &behaviourCase);

private:
    // An action on the panels, while one of their entries has the focus or on one of their
    // controls; nothing when the action is the calculator's.
    std::optional<std::string> ActOnPanels(const JsonValue &action);
    // The focus comes to a panel entry, its whole text selected.
    void EnterPanel(FieldEntry entry);
    // The check on leaving the panel entry with the focus: whether the focus stays (the previous
    // value put back). A refusal's message shows as the window's do.
    bool LeavePanel();
    // Text typed or pasted over the selection of the focused panel entry, when it takes it.
    void TypeInPanel(const std::string &typed, bool pasted);

    Session &session_;
    std::string clipboard_;
    FieldPanel panel_{"."};
    std::optional<FieldEntry> panelFocus_;
    // The focused panel entry's whole text is selected (the focus has just come), else the caret
    // is at its end.
    bool panelSelected_ = false;
};
