#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

// The install date and the date to replace the battery by, on the civil calendar.
class ReplaceDate {
public:
    // The first and last years an install date may name: four digits, so that every date written
    // as YYYY-MM-DD reads back the same.
    static constexpr int FirstYear = 1;
    static constexpr int LastYear = 9999;

    enum class Read { Date, NotTheForm, NoSuchDay };
    struct Reading {
        Read result = Read::NotTheForm;
        std::chrono::year_month_day date{};
    };
    // Reads YYYY-MM-DD (ISO 8601, four digits of year, two of month and day). NoSuchDay for a text
    // of that form that names no day of the calendar (2025-02-29, 2025-13-01), with date holding
    // what it names.
    static Reading ReadIso(std::string_view text);

    // YYYY-MM-DD.
    static std::string IsoText(std::chrono::year_month_day date);

    // The install date plus the whole days of a life (the fraction of the last day dropped).
    static std::chrono::year_month_day After(std::chrono::year_month_day installed, double lifeDays);

    // Why text is refused as an install date, naming it; "" when it is taken.
    static std::string Refusal(std::string_view text);
};
