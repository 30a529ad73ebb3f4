#pragma once

#include <string>
#include <string_view>

// Conversions between numbers and control texts. They never depend on the C or C++ locale:
// the caller passes the decimal separator, and no digit grouping is ever written.

// Reads the decimal number at the start of text (spaces before it are skipped, anything after
// it is ignored). Text holding no number reads as 0, and so does a number a double cannot hold.
double ReadNumber(std::string_view text, std::string_view separator);

// value rounded to single precision, at most 7 significant digits, no trailing zeros.
std::string SingleText(float value, std::string_view separator);

// value with at most 15 significant digits, no trailing zeros.
std::string DoubleText(double value, std::string_view separator);

// A space followed by SingleText of value.
std::string SignedText(double value, std::string_view separator);

// floor(x * 10) / 10.
double TruncTenths(double x);
