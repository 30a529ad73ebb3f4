#pragma once

#include "core/fieldreport.h"

#include <QLocale>

#include <string>

// The field report beside the command line's results: more lines of text for people, more keys of
// json and more columns of csv, each after what the command line printed before it.
class FieldOutput {
public:
    // The breakdown, the field conditions with their chain, the replace-by date in the locale's
    // calendar words, and the target's answers.
    static std::string Text(const FieldReport &report, const QLocale &locale);
    // Adds the report's keys to the end of the object json holds.
    static void ExtendJson(const FieldReport &report, std::string &json);
    // Adds the report's column names to the header line at the end of csv.
    static void ExtendCsvHeader(std::string &csv);
    // Adds the report's columns to the row at the end of csv; report is none for a row over a day,
    // which has only the inputs.
    static void ExtendCsvRow(const FieldReport *report, const FieldInputs &inputs, std::string &csv);
};
