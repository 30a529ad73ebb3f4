#pragma once

#include <string>

class Calculation;

// The results of a calculation as text for people, json or csv.
class Report {
public:
    // The four results as the window's result area shows them: label, number, unit.
    static std::string Text(const Calculation &calc);
    // One object: the four results and the inputs used.
    static std::string Json(const Calculation &calc);
    // The header of the csv output, ending in a newline.
    static std::string CsvHeader();
    // Appends one csv row, the inputs and then the four results; after the over-a-day message
    // the three calculated results are empty and the last column holds the message.
    static void AppendCsvRow(const Calculation &calc, std::string &out);
};
