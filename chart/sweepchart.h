#pragma once

#include "core/controlid.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// One value of a sweep and the results the calculation showed for it.
struct SweepRow {
    double value = 0;
    // The operation needs more seconds than a day has: no results.
    bool overDay = false;
    double batteryLife = 0; // Days
    double totalUse = 0;    // mAH
    // The life with the field conditions, when they are on.
    double fieldLife = 0; // Days
};

// What a sweep holds fixed and what it varies.
struct SweepInputs {
    // The swept numeric entry.
    Ctl swept = Ctl::txtTimesDay;
    // The selections in the window's words ("ZMR-130", "14,000 mAH Alkaline", "Intercom", ...).
    std::vector<std::string> choices;
    // The other numeric entries and their values.
    std::vector<std::pair<Ctl, double>> entries;
    // The field conditions are on: the rows' field lives are drawn beside Battery Life.
    bool fieldLife = false;
    // A life the battery must last, drawn as a line across the battery life panel.
    std::optional<double> targetDays = std::nullopt;
};

// A sweep drawn as an SVG chart: battery life above, total daily use below, over the swept input.
class SweepChart {
public:
    static constexpr int DefaultWidth = 800;
    static constexpr int LeastWidth = 320;
    static constexpr int MostWidth = 8192;

    // The whole SVG document, width pixels wide (held to LeastWidth to MostWidth); numbers in its
    // texts use separator as their decimal separator. Rows holding a number that is not finite
    // are left out. A marked value within the rows' range gets a line across both panels and a dot
    // on each curve where a row holds it. The same arguments give the same bytes.
    static std::string Svg(const SweepInputs &inputs, std::span<const SweepRow> rows, int width,
                           std::string_view separator, std::optional<double> marked = std::nullopt);
};
