#pragma once

// The field report's cases, in plain C++: worked by hand from the model (usable charge, the life
// with self-discharge, the searches by counting every whole value), with the calculator's other
// inputs at their start values.
namespace FieldReportCases {

inline constexpr int None = -1;

struct Field {
    const char *name;
    // The battery ("alkaline", "nicd" or a custom capacity) and the operation, in the command line's words.
    const char *battery = "alkaline";
    const char *operation = "auto-off";
    const char *usesPerDay = "10";
    // The conditions; selfDischarge None follows the battery.
    int temperature = 20;
    int selfDischargeHundredths = None;
    int reserve = 0;
    int targetDays = None;

    // Expected texts.
    const char *share;
    const char *usable;
    const char *fieldLife;
    const char *transmissions;
    const char *selfDischargeMah;
    const char *batteryLife;
    int mostUses = None;
    int smallestCapacity = None;
};

inline constexpr Field Fields[] = {
    // The two worked rows: 14000 × 60/100 × 0.8 = 6720; k = −ln(0.9975)/30.4375 = 8.2237e-5 a day,
    // ln(1 + k × 6720/43)/k = 155.28. NiCd: k = −ln(0.85)/30.4375 = 0.0053394, ln(1.62086)/k = 90.45.
    {.name = "alkaline, -10 °C, reserve 20 %",
     .temperature = -10,
     .reserve = 20,
     .targetDays = 155,
     .share = "60",
     .usable = "6720",
     .fieldLife = "155.2",
     .transmissions = "3104",
     .selfDischargeMah = "42.8",
     .batteryLife = "325.5",
     .mostUses = 10,
     .smallestCapacity = 13975},
    {.name = "NiCd, 20 °C",
     .battery = "nicd",
     .targetDays = 90,
     .share = "100",
     .usable = "5000",
     .fieldLife = "90.4",
     .transmissions = "1808",
     .selfDischargeMah = "1110.6",
     .batteryLife = "116.2",
     .mostUses = 10,
     .smallestCapacity = 4969},
    {.name = "NiCd, 60 days",
     .battery = "nicd",
     .targetDays = 60,
     .share = "100",
     .usable = "5000",
     .fieldLife = "90.4",
     .transmissions = "1808",
     .selfDischargeMah = "1110.6",
     .batteryLife = "116.2",
     .mostUses = 21,
     .smallestCapacity = 3042},
    // Alkaline's own 0.25 % a month over nearly a year: 14000 mAH last 321.29 days.
    {.name = "alkaline at its defaults",
     .share = "100",
     .usable = "14000",
     .fieldLife = "321.2",
     .transmissions = "6424",
     .selfDischargeMah = "184.1",
     .batteryLife = "325.5"},
    // Halfway between 0 and 20 °C for NiCd: 92.5 %; 5000 × 0.925 × 0.85 = 3931.25.
    {.name = "NiCd, 5 °C, 10.5 %, reserve 15 %",
     .battery = "nicd",
     .temperature = 5,
     .selfDischargeHundredths = 1050,
     .reserve = 15,
     .share = "92.5",
     .usable = "3931.25",
     .fieldLife = "78.9",
     .transmissions = "1578",
     .selfDischargeMah = "538.2",
     .batteryLife = "116.2"},
    // No figures for a custom battery: the cold takes nothing, and nothing leaks.
    {.name = "custom, -20 °C",
     .battery = "10000",
     .temperature = -20,
     .share = "100",
     .usable = "10000",
     .fieldLife = "232.5",
     .transmissions = "4650",
     .selfDischargeMah = "0.0",
     .batteryLife = "232.5"},
    {.name = "hot, no self-discharge, the greatest reserve",
     .temperature = 50,
     .selfDischargeHundredths = 0,
     .reserve = 90,
     .share = "100",
     .usable = "1400",
     .fieldLife = "32.5",
     .transmissions = "650",
     .selfDischargeMah = "0.0",
     .batteryLife = "325.5"},
    {.name = "Intercom, -20 °C",
     .operation = "intercom",
     .temperature = -20,
     .targetDays = 5,
     .share = "40",
     .usable = "5600",
     .fieldLife = "2.1",
     .transmissions = "42",
     .selfDischargeMah = "0.5",
     .batteryLife = "5.4",
     .mostUses = None,
     .smallestCapacity = 32280},
    // At 0 uses a day the daily use is 19.2 mAH, the least there is: 729.1 days at the most.
    {.name = "beyond every use and capacity",
     .selfDischargeHundredths = 0,
     .targetDays = 36500,
     .share = "100",
     .usable = "14000",
     .fieldLife = "325.5",
     .transmissions = "6510",
     .selfDischargeMah = "0.0",
     .batteryLife = "325.5",
     .mostUses = None,
     .smallestCapacity = None},
};

// The searches without conditions: the life is Battery Life.
struct Target {
    const char *name;
    const char *operation;
    int days;
    int mostUses;
    int smallestCapacity;
};

inline constexpr Target Targets[] = {
    // 14000/43 = 325.58; 11 uses make 45.4 mAH a day, 308.3 days; 13975/43 = 325.0.
    {"325 days", "auto-off", 325, 10, 13975},
    {"326 days", "auto-off", 326, 9, 14018},
    // 14000/19.2 = 729.1 at no use at all.
    {"729 days", "auto-off", 729, 0, 31347},
    {"730 days", "auto-off", 730, None, 31390},
    {"Intercom, 5 days", "intercom", 5, 100, 12909},
    {"Intercom, 6 days", "intercom", 6, None, 15491},
};

} // namespace FieldReportCases
