#pragma once

// Every number the calculator works with, each held in single precision.
struct CalcState {
    // Fixed currents of the callbox, mA.
    float OffCurrent = 0;
    float OnCurrent = 0;
    float SaverCurrent = 0;
    float RXCurrent = 0;

    // Selections.
    float TXCurrent = 0;
    float Capacity = 0;
    float OperationMode = 0;

    // Usage entries.
    float TimesDay = 0;
    float RespondTime = 0;
    float TXperUse = 0;
    float AvgTXTime = 0;
    float AvgRXTime = 0;
    float ResetTime = 0;

    // Results of the battery calculation.
    float DailyOnTime = 0;
    float StandbyTime = 0;
    float RespondUse = 0;
    float TXUse = 0;
    float RXUse = 0;
    float TXCountUse = 0;
    float ResetUse = 0;
    float StandbyUse = 0;
    float CalcError = 0;

    // Working values of the check on leaving an entry.
    float SavedValue = 0;
    float LowLimit = 0;
    float HighLimit = 0;
    float EnteredValue = 0;
    float LimitShown = 0;

    // The values the window opens with; they match its initial texts and selections.
    void SetStartValues();
};
