#pragma once

#include <string>
#include <string_view>

// Correctly rounded conversions between binary doubles and decimal digits, by the C library's
// snprintf and strtod under the "C" numeric locale, so that every build (the WebAssembly one,
// whose library has no floating-point to_chars or from_chars, included) and every user's locale
// writes and reads the same texts.

// The first `digits` significant decimal digits of value (finite, not zero; its sign is ignored),
// rounded to nearest with ties to even; exponent receives the power of ten of the first digit.
std::string ScientificDigits(double value, int digits, int &exponent);

// The double nearest to digits * 10^exponent (ties to even); digits holds only '0'..'9', any
// number of them. False when that number is not zero but rounds to zero or beyond the largest
// double.
bool NearestDouble(std::string_view digits, long long exponent, double &value);
