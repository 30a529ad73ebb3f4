#pragma once

#include "chart/sweepchart.h"
#include "core/fieldconditions.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class Calculation;

// A sweep gathered from a calculation, row by row, and written as a chart.
class ChartOutput {
public:
    // The fixed inputs as calc holds them before the first value of swept is entered.
    ChartOutput(const Calculation &calc, Ctl swept, std::string separator);

    // Draws the field life of each row with the conditions of inputs when they are on, and the
    // target life, if any; before the first row.
    void SetField(const FieldInputs &inputs);
    // The results calc shows for value of the swept entry.
    void Add(const Calculation &calc, long value);
    // The chart width pixels wide, with the value marked, if any.
    std::string Svg(int width = SweepChart::DefaultWidth, std::optional<double> marked = std::nullopt) const;

private:
    SweepInputs inputs_;
    std::vector<SweepRow> rows_;
    std::string separator_;
    std::optional<FieldInputs> field_;
    Ctl battery_ = Ctl::optAlkaline;
};
