#include "core/calcstate.h"

#include "core/selectiontable.h"

void CalcState::SetStartValues()
{
    OffCurrent = 0.8f;
    OnCurrent = 107;
    SaverCurrent = 67.8f;
    RXCurrent = 189;

    TXCurrent = static_cast<float>(RadioModels.front().txCurrent);
    Capacity = static_cast<float>(BatteryTypes.front().capacity);
    OperationMode = 1;

    TimesDay = 10;
    RespondTime = 10;
    TXperUse = 2;
    AvgTXTime = 5;
    AvgRXTime = 2;
    ResetTime = 10;

    CalcError = 0;
}
