#pragma once

#include <cstddef>

// The window's controls, in their stacking order from the top down.
enum class Ctl {
    txtTotalUse,
    txtCapacity,
    txtTransmissions,
    txtBatteryLife,
    txtAvgRXTime,
    txtAvgTXTime,
    txtTXperUse,
    txtRespondTime,
    txtTimesDay,
    Frame3,
    ckbBatterySaver,
    optIntercom,
    optTurnoff,
    Frame2,
    txtCustom,
    optCustom,
    optAlkaline,
    optNiCd,
    lblCustom,
    radio,
    optZMR270,
    optZMR130,
    Label1,
    Label21,
    Label20,
    Label19,
    Label18,
    Label17,
    Label16,
    seconds,
    Label15,
    Label14,
    Label13,
    Label12,
    Label11,
    Label10,
    Label9,
    Label8,
    Label7,
    Label6,
    Label5,
    Label4,
    Label3,
    Label2,
    tolvane,
    Image1,
};

inline constexpr std::size_t CtlCount = static_cast<std::size_t>(Ctl::Image1) + 1;

constexpr std::size_t Index(Ctl id)
{
    return static_cast<std::size_t>(id);
}
