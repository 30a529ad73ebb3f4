#pragma once

#include <string>
#include <string_view>

// What the battery gives in the field, from the capacity and the total daily use the result boxes
// show: the usable charge after the cold and the reserve, and the days it lasts while the battery
// also loses a share of what is left each month.
struct FieldLife {
    // The inputs of the model.
    double capacityMah = 0;          // C, as the capacity box shows it
    double dailyUseMah = 0;          // d, as the Total Daily Use box shows it
    double sharePercent = 100;       // f
    int reservePercent = 0;          // r
    int selfDischargeHundredths = 0; // p, in hundredths of a percent a month

    // The chain from the rating to the days.
    double atTemperatureMah = 0; // C × f/100
    double reserveMah = 0;       // what the reserve keeps back of that
    double usableMah = 0;        // U = C × f/100 × (1 − r/100)
    double days = 0;             // T before it is shown
    double selfDischargeMah = 0; // U − d·T, never below 0

    // The life as Battery Life is shown (truncated to tenths) and the transmissions over it, as
    // Total Transmissions is written, in the separator given.
    std::string lifeText;
    std::string transmissionsText;

    // Counts the model: U as above; with k = −ln(1 − p/100) / (365.25/12) a day, T = U/d when p is 0,
    // else ln(1 + k·U/d)/k; transmissions = uses a day × transmissions per use × the shown T.
    static FieldLife Count(double capacityMah, double dailyUseMah, double sharePercent, int reservePercent,
                           int selfDischargeHundredths, double timesDay, double txPerUse, std::string_view separator);
    // The days as lifeText shows them.
    double ShownDays(std::string_view separator) const;

    // The usable charge and the days before they are shown, alone: what a search needs.
    static double Usable(double capacityMah, double sharePercent, int reservePercent);
    static double Days(double usableMah, double dailyUseMah, int selfDischargeHundredths);
};

// The life in days as the battery life box shows a quotient: its DoubleText read back, truncated to
// tenths and written again.
std::string ShownLifeText(double days, std::string_view separator);
