#include "core/numbertext.h"

#include "core/exactdecimal.h"

#include <cmath>
#include <limits>

namespace {

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Takes one unit off the last digit of a digit sequence that does not end in zeros alone.
void LowerLastDigit(std::string &digits)
{
    for (auto d = digits.rbegin(); d != digits.rend(); ++d) {
        if (*d != '0') {
            --*d;
            return;
        }
        *d = '9';
    }
}

// Fixed-point text of value rounded to the given number of significant digits, so no value
// ever shows an exponent.
std::string Significant(double value, int digits, std::string_view separator)
{
    if (!std::isfinite(value) || value == 0)
        return "0";

    std::string out;
    if (value < 0)
        out += '-';
    int exponent = 0;
    std::string mantissa = ScientificDigits(value, digits, exponent);
    // The largest doubles round up beyond the largest double, a text that reads as no number:
    // they are written one unit lower in the last digit instead.
    double back = 0;
    if (exponent >= std::numeric_limits<double>::max_exponent10
        && !NearestDouble(mantissa, exponent - static_cast<long long>(mantissa.size()) + 1, back))
        LowerLastDigit(mantissa);
    while (mantissa.size() > 1 && mantissa.back() == '0')
        mantissa.pop_back();

    const int count = static_cast<int>(mantissa.size());
    if (exponent < 0) {
        out += '0';
        out += separator;
        out.append(static_cast<std::size_t>(-exponent - 1), '0');
        out += mantissa;
    } else if (count <= exponent + 1) {
        out += mantissa;
        out.append(static_cast<std::size_t>(exponent + 1 - count), '0');
    } else {
        out.append(mantissa, 0, static_cast<std::size_t>(exponent + 1));
        out += separator;
        out.append(mantissa, static_cast<std::size_t>(exponent + 1));
    }
    return out;
}

} // namespace

double ReadNumber(std::string_view text, std::string_view separator)
{
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;

    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        negative = text[i] == '-';
        ++i;
    }
    const std::size_t wholeBegin = i;
    while (i < text.size() && IsDigit(text[i]))
        ++i;
    std::string digits(text.substr(wholeBegin, i - wholeBegin));
    std::size_t fractionDigits = 0;
    if (!separator.empty() && text.substr(i, separator.size()) == separator) {
        i += separator.size();
        const std::size_t fractionBegin = i;
        while (i < text.size() && IsDigit(text[i]))
            ++i;
        fractionDigits = i - fractionBegin;
        digits += text.substr(fractionBegin, fractionDigits);
    }
    if (digits.empty())
        return 0;

    double value = 0;
    if (!NearestDouble(digits, -static_cast<long long>(fractionDigits), value))
        return 0;
    return negative ? -value : value;
}

std::string SingleText(float value, std::string_view separator)
{
    return Significant(value, 7, separator);
}

std::string DoubleText(double value, std::string_view separator)
{
    return Significant(value, 15, separator);
}

std::string SignedText(double value, std::string_view separator)
{
    std::string text = SingleText(static_cast<float>(value), separator);
    text.insert(text.begin(), ' ');
    return text;
}

double TruncTenths(double x)
{
    return std::floor(x * 10) / 10;
}
