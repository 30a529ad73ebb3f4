#include "core/calcbattery.h"

#include "core/calcstate.h"
#include "core/controlview.h"
#include "core/numbertext.h"

#include <string>

namespace {

constexpr double SecondsPerDay = 86400;
constexpr double SecondsPerHour = 3600;

double StandbyCurrent(const CalcState &s)
{
    if (s.OperationMode == 1)
        return s.OffCurrent;
    if (s.OperationMode == 2)
        return s.OnCurrent;
    return s.SaverCurrent;
}

} // namespace

void CalcBattery(CalcState &s, ControlView &view)
{
    s.CalcError = 0;

    // Every expression runs in double precision from the stored singles, left to right, and is
    // rounded to single precision when stored.
    const double timesDay = s.TimesDay;
    const double txPerUse = s.TXperUse;
    s.DailyOnTime = static_cast<float>(
        timesDay * (double(s.RespondTime) + txPerUse * s.AvgTXTime + txPerUse * s.AvgRXTime + s.ResetTime));

    if (s.DailyOnTime > SecondsPerDay) {
        view.ShowMessage(OverDayText, OverDayTitle);
        s.CalcError = 1;
        return;
    }

    s.StandbyTime = static_cast<float>(SecondsPerDay - s.DailyOnTime);
    s.RespondUse = static_cast<float>(double(s.RespondTime) * timesDay / SecondsPerHour * s.OnCurrent);
    s.TXUse = static_cast<float>(double(s.AvgTXTime) * txPerUse * timesDay / SecondsPerHour * s.TXCurrent);
    s.RXUse = static_cast<float>(double(s.AvgRXTime) * txPerUse * timesDay / SecondsPerHour * s.RXCurrent);
    s.TXCountUse = static_cast<float>(txPerUse * timesDay / SecondsPerHour * s.OnCurrent);
    s.ResetUse = static_cast<float>(double(s.ResetTime) * timesDay / SecondsPerHour * s.OnCurrent);
    s.StandbyUse = static_cast<float>(double(s.StandbyTime) / SecondsPerHour * StandbyCurrent(s));

    const float sum =
        static_cast<float>(double(s.RespondUse) + s.TXUse + s.RXUse + s.TXCountUse + s.ResetUse + s.StandbyUse);

    // Each result comes from the text the box before it shows. A result box runs no handler and
    // shows exactly what is written, so the intermediate texts are read back from here instead
    // of passing through the box, and each box is written once with its final text.
    const std::string_view sep = view.DecimalSeparator();
    const std::string totalUse = DoubleText(TruncTenths(ReadNumber(SingleText(sum, sep), sep)), sep);
    view.SetText(Ctl::txtTotalUse, totalUse);

    const double life = s.Capacity / ReadNumber(totalUse, sep);
    const std::string batteryLife = DoubleText(TruncTenths(ReadNumber(DoubleText(life, sep), sep)), sep);
    view.SetText(Ctl::txtBatteryLife, batteryLife);

    const double transmissions = timesDay * txPerUse * ReadNumber(batteryLife, sep);
    view.SetText(Ctl::txtTransmissions, DoubleText(transmissions, sep));
}
