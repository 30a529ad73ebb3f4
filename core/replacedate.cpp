#include "core/replacedate.h"

#include <cmath>

namespace {

// The number of the digits text[at, at + count), or -1 when one of them is no digit.
int Digits(std::string_view text, std::size_t at, std::size_t count)
{
    int value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return -1;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

std::string Padded(int value, std::size_t width)
{
    std::string digits = std::to_string(value);
    if (digits.size() < width)
        digits.insert(0, width - digits.size(), '0');
    return digits;
}

const char *const MonthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                  "July",    "August",   "September", "October", "November", "December"};

} // namespace

ReplaceDate::Reading ReplaceDate::ReadIso(std::string_view text)
{
    Reading r;
    if (text.size() != 10 || text[4] != '-' || text[7] != '-')
        return r;
    const int year = Digits(text, 0, 4);
    const int month = Digits(text, 5, 2);
    const int day = Digits(text, 8, 2);
    if (year < 0 || month < 0 || day < 0)
        return r;
    r.date = std::chrono::year_month_day{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                                         std::chrono::day{static_cast<unsigned>(day)}};
    r.result = r.date.ok() && year >= FirstYear ? Read::Date : Read::NoSuchDay;
    return r;
}

std::string ReplaceDate::IsoText(std::chrono::year_month_day date)
{
    return Padded(static_cast<int>(date.year()), 4) + '-' + Padded(static_cast<unsigned>(date.month()), 2) + '-'
           + Padded(static_cast<unsigned>(date.day()), 2);
}

std::chrono::year_month_day ReplaceDate::After(std::chrono::year_month_day installed, double lifeDays)
{
    const long whole = lifeDays > 0 ? static_cast<long>(std::floor(lifeDays)) : 0;
    return std::chrono::year_month_day{std::chrono::sys_days{installed} + std::chrono::days{whole}};
}

std::string ReplaceDate::Refusal(std::string_view text)
{
    const Reading r = ReadIso(text);
    if (r.result == Read::Date)
        return {};
    const std::string quoted = '"' + std::string(text) + '"';
    if (r.result == Read::NotTheForm)
        return "expected a date as YYYY-MM-DD, got " + quoted;
    const int year = static_cast<int>(r.date.year());
    const unsigned month = static_cast<unsigned>(r.date.month());
    if (year < FirstYear)
        return quoted + " is not a date: there is no year 0";
    if (month < 1 || month > 12)
        return quoted + " is not a date: there is no month " + std::to_string(month);
    const unsigned last = static_cast<unsigned>(
        std::chrono::year_month_day_last{r.date.year(), std::chrono::month_day_last{r.date.month()}}.day());
    return quoted + " is not a date: " + MonthNames[month - 1] + ' ' + std::to_string(year) + " has "
           + std::to_string(last) + " days";
}
