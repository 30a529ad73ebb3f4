#pragma once

#include "tests/cases/jsonvalue.h"

#include <string>

class Session;

// Plays the behaviour cases of the window (tests/cases/behaviour.json) on a session: each
// action as the session's verb, then what the user sees, in the table's words.
class BehaviourPlayer {
public:
    explicit BehaviourPlayer(Session &session);

    // Runs one action; returns what went wrong with it, or nothing.
    std::string Act(const JsonValue &action);
    // The results, entries, focus, selected text, highlighted entries, checked options, optional
    // controls shown and messages.
    JsonValue Observe() const;

    // Plays the case on a new session and compares what it shows with what the case expects;
    // returns the differences, or nothing.
    static std::string Play(const JsonValue &behaviourCase);

private:
    Session &session_;
    std::string clipboard_;
};
