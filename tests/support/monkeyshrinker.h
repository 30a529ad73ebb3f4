#pragma once

#include "tests/support/monkeyaction.h"

#include <chrono>
#include <functional>
#include <vector>

// Shrinks a failing list of actions by delta debugging: removes ever smaller chunks as long as
// what remains still fails the same way.
class MonkeyShrinker {
public:
    // Replays actions on a fresh window; returns the index of the action after which it failed
    // the same way as the original run, or -1.
    using Replay = std::function<int(const std::vector<MonkeyAction> &)>;

    // actions fail as given; the result fails too and, unless the time runs out, loses the
    // failure when any single action is removed.
    static std::vector<MonkeyAction> Shrink(std::vector<MonkeyAction> actions, const Replay &replay,
                                            std::chrono::seconds budget, int *replays = nullptr);
};
