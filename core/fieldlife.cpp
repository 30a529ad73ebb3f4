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
    f.usableMah = capacityMah * sharePercent / 100 * (1 - reservePercent / 100.0);
    f.reserveMah = f.atTemperatureMah - f.usableMah;

    const double p = selfDischargeHundredths / 100.0;
    // The total daily use is never below 19.2 once the calculator has run; before that there is
    // nothing to count.
    if (dailyUseMah > 0) {
        if (selfDischargeHundredths == 0) {
            f.days = f.usableMah / dailyUseMah;
        } else {
            const double k = -std::log1p(-p / 100) / DaysPerMonth;
            f.days = std::log1p(k * f.usableMah / dailyUseMah) / k;
            f.selfDischargeMah = std::max(0.0, f.usableMah - dailyUseMah * f.days);
        }
    }
    f.lifeText = ShownLifeText(f.days, separator);
    f.transmissionsText = DoubleText(timesDay * txPerUse * ReadNumber(f.lifeText, separator), separator);
    return f;
}

double FieldLife::ShownDays(std::string_view separator) const
{
    return ReadNumber(lifeText, separator);
}
