#pragma once

#include "core/calcstate.h"

#include <vector>

// The battery calculation's cases, in plain C++: its test and the plain runner of the case tables
// both read them.
namespace CalcBatteryCases {

// The inputs of one calculation; the defaults are the start values.
struct Inputs {
    float txCurrent = 550;
    float capacity = 14000;
    float operationMode = 1;
    float timesDay = 10;
    float respondTime = 10;
    float resetTime = 10;
    float txPerUse = 2;
    float avgTXTime = 5;
    float avgRXTime = 2;

    void ApplyTo(CalcState &s) const
    {
        s.TXCurrent = txCurrent;
        s.Capacity = capacity;
        s.OperationMode = operationMode;
        s.TimesDay = timesDay;
        s.RespondTime = respondTime;
        s.ResetTime = resetTime;
        s.TXperUse = txPerUse;
        s.AvgTXTime = avgTXTime;
        s.AvgRXTime = avgRXTime;
    }
};

// The inputs and what the window shows for them: the single precision sum of the uses (the
// first total, before truncating), and the three result boxes.
struct Result {
    const char *name;
    Inputs inputs;
    const char *separator;
    const char *firstTotal;
    const char *totalUse;
    const char *batteryLife;
    const char *transmissions;
};

// One day's operation from a sum of times just below a tenth.
constexpr Inputs JustBelowATenth{
    .timesDay = 1, .respondTime = 36, .resetTime = 36, .txPerUse = 3, .avgTXTime = 30, .avgRXTime = 1};

inline const std::vector<Result> Results = {
    {"start values", Inputs{}, ".", "43.04111", "43", "325.5", "6510"},
    {"Intercom", Inputs{.operationMode = 2}, ".", "2581.811", "2581.8", "5.4", "108"},
    {"Intercom with Battery Saver", Inputs{.operationMode = 3}, ".", "1644.713", "1644.7", "8.5", "170"},
    {"ZMR-270", Inputs{.txCurrent = 427}, ".", "39.62444", "39.6", "353.5", "7070"},
    {"NiCd 5000", Inputs{.capacity = 5000}, ".", "43.04111", "43", "116.2", "2324"},
    {"custom 10000", Inputs{.capacity = 10000}, ".", "43.04111", "43", "232.5", "4650"},
    {"0 uses per day", Inputs{.timesDay = 0}, ".", "19.2", "19.2", "729.1", "0"},
    {"response 20 s, reset 20 s", Inputs{.respondTime = 20, .resetTime = 20}, ".", "48.94111", "48.9", "286.2", "5724"},
    {"custom capacity 0", Inputs{.capacity = 0}, ".", "43.04111", "43", "0", "0"},
    // The sum is the single nearest 35.3, just below it: its seven digits show 35.3, and so
    // does the truncated total, where truncating the sum itself would give 35.2.
    {"sum just below a tenth", JustBelowATenth, ".", "35.3", "35.3", "396.6", "1189.8"},
    {"comma: start values", Inputs{}, ",", "43,04111", "43", "325,5", "6510"},
    {"comma: Intercom", Inputs{.operationMode = 2}, ",", "2581,811", "2581,8", "5,4", "108"},
    {"comma: 0 uses per day", Inputs{.timesDay = 0}, ",", "19,2", "19,2", "729,1", "0"},
    {"comma: sum just below a tenth", JustBelowATenth, ",", "35,3", "35,3", "396,6", "1189,8"},
};

} // namespace CalcBatteryCases
