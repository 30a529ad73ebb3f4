#pragma once

#include "core/controlid.h"

#include <array>
#include <cstddef>
#include <span>

// A radio model's option and the current it draws while transmitting, mA.
struct RadioModel {
    Ctl option;
    int txCurrent;
};

// A battery's option and its capacity, mAH; the custom battery takes its capacity from its entry.
struct BatteryType {
    Ctl option;
    int capacity;
};

// The radio models and the batteries the window offers, each the one place of its figure; the
// first of each is the one the window starts with.
inline constexpr std::array<RadioModel, 2> RadioModels{{{Ctl::optZMR130, 550}, {Ctl::optZMR270, 427}}};
inline constexpr std::array<BatteryType, 2> BatteryTypes{{{Ctl::optAlkaline, 14000}, {Ctl::optNiCd, 5000}}};

// The row of option in a table of options, or nullptr.
template <typename Row, std::size_t N> constexpr const Row *RowOf(const std::array<Row, N> &table, Ctl option)
{
    for (const Row &row : table)
        if (row.option == option)
            return &row;
    return nullptr;
}

// The options of each question in the order the arrow keys go round them (their focus order).
inline constexpr std::array<Ctl, 2> RadioOptions{Ctl::optZMR130, Ctl::optZMR270};
inline constexpr std::array<Ctl, 3> BatteryOptions{Ctl::optAlkaline, Ctl::optNiCd, Ctl::optCustom};
inline constexpr std::array<Ctl, 2> OperationOptions{Ctl::optTurnoff, Ctl::optIntercom};
inline constexpr std::array<std::span<const Ctl>, 3> OptionGroups{RadioOptions, BatteryOptions, OperationOptions};
