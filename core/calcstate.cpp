#include "core/calcstate.h"

#include "core/entrylimits.h"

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

    // The usage entries start at the values of their start texts.
    for (const EntryRow &e : UsageEntries) {
        float value = 0;
        for (const char *c = e.start; *c; ++c)
            value = value * 10 + static_cast<float>(*c - '0');
        this->*e.field = value;
    }
    ResetTime = 10;

    CalcError = 0;
}
