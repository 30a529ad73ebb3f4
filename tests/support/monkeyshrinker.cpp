#include "tests/support/monkeyshrinker.h"

#include <algorithm>

std::vector<MonkeyAction> MonkeyShrinker::Shrink(std::vector<MonkeyAction> actions, const Replay &replay,
                                                 std::chrono::seconds budget, int *replays)
{
    const auto end = std::chrono::steady_clock::now() + budget;
    int count = 0;
    std::size_t chunks = 2;
    while (actions.size() >= 2 && std::chrono::steady_clock::now() < end) {
        const std::size_t size = actions.size();
        chunks = std::min(chunks, size);
        const std::size_t chunk = (size + chunks - 1) / chunks;
        bool reduced = false;
        for (std::size_t start = 0; start < size && std::chrono::steady_clock::now() < end; start += chunk) {
            std::vector<MonkeyAction> candidate(actions.begin(), actions.begin() + std::ptrdiff_t(start));
            candidate.insert(candidate.end(), actions.begin() + std::ptrdiff_t(std::min(size, start + chunk)),
                             actions.end());
            ++count;
            const int failedAt = replay(candidate);
            if (failedAt >= 0) {
                // Whatever follows the failing action plays no part.
                candidate.resize(std::size_t(failedAt) + 1);
                actions = std::move(candidate);
                chunks = std::max<std::size_t>(chunks - 1, 2);
                reduced = true;
                break;
            }
        }
        if (!reduced) {
            if (chunks >= size)
                break;
            chunks = std::min(size, chunks * 2);
        }
    }
    if (replays)
        *replays = count;
    return actions;
}
