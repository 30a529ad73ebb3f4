#pragma once

struct CalcState;
class ControlView;

inline constexpr const char *OverDayText =
    "The Callbox operation you have specified is not possible.  There isn't that many seconds in a day.";
inline constexpr const char *OverDayTitle = "Data entry error";

// Works out the daily use, battery life and transmissions from state and writes them into the
// three result boxes; shows the over-a-day message instead when the day is too short.
void CalcBattery(CalcState &state, ControlView &view);
