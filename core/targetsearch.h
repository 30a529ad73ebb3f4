#pragma once

#include "core/calcstate.h"
#include "core/textcontrolview.h"

#include <optional>

// Works backwards from a life the battery must reach: the most uses a day and the smallest
// capacity that still reach it, each within its entry's limits, with the calculation and the
// conditions of the calculator as they are. Each answer is exact: a bisection over the whole
// numbers of the entry's range, which the life falls (uses) or rises (capacity) along.
class TargetSearch {
public:
    // state: the calculator's inputs; capacityMah as the capacity box shows it; the conditions as
    // counted (100, 0 and 0 without them).
    TargetSearch(const CalcState &state, double capacityMah, double sharePercent, int reservePercent,
                 int selfDischargeHundredths, int targetDays);

    // Whether the shown life reaches the target with that many uses a day, the rest as it is; never
    // when the day's operation would be longer than a day.
    bool ReachedWithUses(int usesPerDay) const;
    // Whether it does with a battery of that capacity, the rest as it is.
    bool ReachedWithCapacity(int capacityMah) const;

    // The most uses a day, within the entry's limits, that reach the target, or none.
    std::optional<int> MostUses() const;
    // The smallest capacity, within the custom capacity's limits, that reaches it, or none.
    std::optional<int> SmallestCapacity() const;

    // How many calculations the answers above have run, for the benchmark's account.
    int Probes() const { return probes_; }

private:
    bool Reached(double capacityMah, double dailyUseMah) const;
    // The total daily use shown for state, or none when its day is too long.
    std::optional<double> DailyUse(const CalcState &state) const;

    CalcState state_;
    double capacity_;
    double share_;
    int reserve_;
    int selfDischarge_;
    int target_;
    std::optional<double> dailyUse_;
    mutable int probes_ = 0;
    // The calculation's boxes for each try, kept from one to the next.
    mutable TextControlView scratch_;
};
