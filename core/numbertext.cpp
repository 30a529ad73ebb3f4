#include "core/numbertext.h"

#include <charconv>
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

// Fixed-point text of value rounded to the given number of significant digits: the digits
// come from to_chars in scientific form, so no value ever shows an exponent.
std::string Significant(double value, int digits, std::string_view separator)
{
    if (!std::isfinite(value) || value == 0)
        return "0";

    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value,
                                      std::chars_format::scientific, digits - 1);
    std::string_view scientific(buffer, static_cast<std::size_t>(result.ptr - buffer));

    std::string out;
    if (scientific.front() == '-') {
        out += '-';
        scientific.remove_prefix(1);
    }
    const std::size_t e = scientific.find('e');
    int exponent = 0;
    const char *expBegin = scientific.data() + e + 1;
    if (*expBegin == '+')
        ++expBegin;
    std::from_chars(expBegin, scientific.data() + scientific.size(), exponent);

    std::string mantissa(1, scientific.front());
    if (e > 2)
        mantissa.append(scientific.substr(2, e - 2));
    // The largest doubles round up beyond the largest double, a text that reads as no number:
    // they are written one unit lower in the last digit instead.
    double back = 0;
    if (exponent >= std::numeric_limits<double>::max_exponent10
        && std::from_chars(scientific.data(), scientific.data() + scientific.size(), back).ec == std::errc::result_out_of_range)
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

    // Gather sign, digits and fraction into plain C form for from_chars.
    std::string plain;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        if (text[i] == '-')
            plain += '-';
        ++i;
    }
    const std::size_t digitsStart = plain.size();
    while (i < text.size() && IsDigit(text[i]))
        plain += text[i++];
    if (!separator.empty() && text.substr(i, separator.size()) == separator) {
        i += separator.size();
        std::string fraction;
        while (i < text.size() && IsDigit(text[i]))
            fraction += text[i++];
        if (!fraction.empty()) {
            plain += '.';
            plain += fraction;
        }
    }
    if (plain.size() == digitsStart)
        return 0;

    double value = 0;
    const auto result = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    if (result.ec != std::errc() || !std::isfinite(value))
        return 0;
    return value;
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
    return ' ' + SingleText(static_cast<float>(value), separator);
}

double TruncTenths(double x)
{
    return std::floor(x * 10) / 10;
}
