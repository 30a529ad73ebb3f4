#pragma once

#include "chart/sweepchart.h"

#include <string>
#include <string_view>
#include <vector>

class Calculation;

// A sweep gathered from the command line's calculation, row by row, and written as a chart.
class ChartOutput {
public:
    // The fixed inputs as calc holds them before the first value of swept is entered.
    ChartOutput(const Calculation &calc, Ctl swept, std::string separator);

    // The results calc shows for value of the swept entry.
    void Add(const Calculation &calc, long value);
    std::string Svg() const;

private:
    SweepInputs inputs_;
    std::vector<SweepRow> rows_;
    std::string separator_;
};
