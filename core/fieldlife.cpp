#include "core/fieldlife.h"

#include "core/numbertext.h"

#include <cmath>

namespace {

constexpr double DaysPerMonth = 365.25 / 12;

} // namespace

std::string ShownLifeText(double days, std::string_view separator)
{
    return DoubleText(TruncTenths(ReadNumber(DoubleText(days, separator), separator)), separator);
}

FieldLife FieldLife::Count(double capacityMah, double dailyUseMah, double sharePercent, int reservePercent,
                           int selfDischargeHundredths, double timesDay, double txPerUse, std::string_view separator)
{
    FieldLife f;
    f.capacityMah = capacityMah;
    f.dailyUseMah = dailyUseMah;
    f.sharePercent = sharePercent;
    f.reservePercent = reservePercent;
    f.selfDischargeHundredths = selfDischargeHundredths;

    f.atTemperatureMah = capacityMah * sharePercent / 100;
    f.usableMah = Usable(capacityMah, sharePercent, reservePercent);
    f.reserveMah = f.atTemperatureMah - f.usableMah;
    f.days = Days(f.usableMah, dailyUseMah, selfDischargeHundredths);
    // Without self-discharge U − d·T is the rounding of the division alone.
    if (selfDischargeHundredths > 0)
        f.selfDischargeMah = std::max(0.0, f.usableMah - dailyUseMah * f.days);
    f.lifeText = ShownLifeText(f.days, separator);
    f.transmissionsText = DoubleText(timesDay * txPerUse * ReadNumber(f.lifeText, separator), separator);
    return f;
}

double FieldLife::ShownDays(std::string_view separator) const
{
    return ReadNumber(lifeText, separator);
}

double FieldLife::Usable(double capacityMah, double sharePercent, int reservePercent)
{
    return capacityMah * sharePercent / 100 * (1 - reservePercent / 100.0);
}

double FieldLife::Days(double usableMah, double dailyUseMah, int selfDischargeHundredths)
{
    // The total daily use is never below 19.2 once the calculator has run; before that there is
    // nothing to count.
    if (dailyUseMah <= 0)
        return 0;
    if (selfDischargeHundredths == 0)
        return usableMah / dailyUseMah;
    const double p = selfDischargeHundredths / 100.0;
    const double k = -std::log1p(-p / 100) / DaysPerMonth;
    return std::log1p(k * usableMah / dailyUseMah) / k;
}
