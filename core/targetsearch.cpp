#include "core/targetsearch.h"

#include "core/calcbattery.h"
#include "core/entrylimits.h"
#include "core/fieldlife.h"
#include "core/numbertext.h"
#include "core/textcontrolview.h"

namespace {

constexpr std::string_view Stop = ".";

// The largest value in low..high for which reached holds, given that it holds for every value
// below one that it holds for; none when it holds for none.
template <typename Reached> std::optional<int> LastReached(int low, int high, Reached reached)
{
    if (!reached(low))
        return std::nullopt;
    while (low < high) {
        const int middle = low + (high - low + 1) / 2;
        if (reached(middle))
            low = middle;
        else
            high = middle - 1;
    }
    return low;
}

// The smallest value in low..high for which reached holds, given that it holds for every value
// above one that it holds for; none when it holds for none.
template <typename Reached> std::optional<int> FirstReached(int low, int high, Reached reached)
{
    if (!reached(high))
        return std::nullopt;
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (reached(middle))
            high = middle;
        else
            low = middle + 1;
    }
    return high;
}

} // namespace

TargetSearch::TargetSearch(const CalcState &state, double capacityMah, double sharePercent, int reservePercent,
                           int selfDischargeHundredths, int targetDays)
    : state_(state), capacity_(capacityMah), share_(sharePercent), reserve_(reservePercent),
      selfDischarge_(selfDischargeHundredths), target_(targetDays), scratch_(std::string(Stop))
{
    dailyUse_ = DailyUse(state_);
}

std::optional<double> TargetSearch::DailyUse(const CalcState &state) const
{
    ++probes_;
    CalcState scratchState = state;
    CalcBattery(scratchState, scratch_);
    if (scratchState.CalcError == 1)
        return std::nullopt;
    return ReadNumber(scratch_.Shown(Ctl::txtTotalUse), Stop);
}

bool TargetSearch::Reached(double capacityMah, double dailyUseMah) const
{
    const double days = FieldLife::Days(FieldLife::Usable(capacityMah, share_, reserve_), dailyUseMah, selfDischarge_);
    // The shown life without its last write: the text of a whole number of tenths reads back as
    // the same double, so comparing before writing it gives the same answer.
    return TruncTenths(ReadNumber(DoubleText(days, Stop), Stop)) >= target_;
}

bool TargetSearch::ReachedWithUses(int usesPerDay) const
{
    CalcState state = state_;
    state.TimesDay = static_cast<float>(usesPerDay);
    const std::optional<double> dailyUse = DailyUse(state);
    return dailyUse && Reached(capacity_, *dailyUse);
}

bool TargetSearch::ReachedWithCapacity(int capacityMah) const
{
    ++probes_;
    return dailyUse_ && Reached(capacityMah, *dailyUse_);
}

// More uses a day never lower the daily use: each second of a use draws at least the standby
// current it replaces, and a longer day's operation stays too long. Fewer uses thus reach every
// life that more uses reach.
std::optional<int> TargetSearch::MostUses() const
{
    const EntryRow &uses = *FindEntry(Ctl::txtTimesDay);
    return LastReached(static_cast<int>(uses.low), static_cast<int>(uses.high),
                       [this](int value) { return ReachedWithUses(value); });
}

// The usable charge, and with it the life before and after truncation, grows with the capacity.
std::optional<int> TargetSearch::SmallestCapacity() const
{
    const EntryRow &capacity = *FindEntry(Ctl::txtCustom);
    return FirstReached(static_cast<int>(capacity.low), static_cast<int>(capacity.high),
                        [this](int value) { return ReachedWithCapacity(value); });
}
