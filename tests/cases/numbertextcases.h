#pragma once

#include <cmath>
#include <limits>
#include <string>
#include <vector>

// The number text forms' cases, in plain C++: its test and the plain runner of the case tables
// both read them.
namespace NumberTextCases {

struct Read {
    const char *name;
    std::string text;
    const char *separator;
    double expected;
};

inline const std::vector<Read> ReadNumber = {
    {"digits", "10", ".", 10.0},
    {"leading space of the signed form", " 10", ".", 10.0},
    {"six digits after a space", " 100000", ".", 100000.0},
    {"spaces around", "   255   ", ".", 255.0},
    {"zero", "0", ".", 0.0},
    {"fraction", "325.5", ".", 325.5},
    {"fifteen digits", "325.581395348837", ".", 325.581395348837},
    {"seven decimals", "0.0000001", ".", 1e-7},
    {"comma separator", "325,5", ",", 325.5},
    {"comma separator, spaces around", " 43,04111 ", ",", 43.04111},
    {"full stop when the separator is a comma", "325.5", ",", 325.0},
    {"comma when the separator is a full stop", "325,5", ".", 325.0},
    {"no digit grouping", "14,000", ".", 14.0},
    {"empty", "", ".", 0.0},
    {"spaces only", "    ", ".", 0.0},
    {"letters", "abc", ".", 0.0},
    {"letter before digits", "x5", ".", 0.0},
    {"letters after digits", "12ab", ".", 12.0},
    {"minus", "-5", ".", -5.0},
    {"minus with fraction", " -2.5", ".", -2.5},
    {"plus", "+5", ".", 5.0},
    {"sign alone", "-", ".", 0.0},
    {"two signs", "--5", ".", 0.0},
    {"no exponent", "1e9", ".", 1.0},
    {"no exponent with capital", "2.5E3", ".", 2.5},
    {"fraction only", ".5", ".", 0.5},
    {"fraction only, comma", ",25", ",", 0.25},
    {"separator at the end", "5.", ".", 5.0},
    {"separator alone", ".", ".", 0.0},
    {"thousand nines", std::string(1000, '9'), ".", 0.0},
    {"one and 999 zeros", '1' + std::string(999, '0'), ".", 0.0},
    {"thousand leading zeros", std::string(1000, '0') + '7', ".", 7.0},
    {"thousand decimals", "0." + std::string(998, '3'), ".", 0.33333333333333331},
};

// A value and its expected text.
template <typename Number> struct Written {
    const char *name;
    Number value;
    const char *separator;
    const char *expected;
};
using Single = Written<float>;
using Double = Written<double>;

inline const std::vector<Single> SingleText = {
    {"zero", 0.0f, ".", "0"},
    {"whole", 43.0f, ".", "43"},
    {"whole capacity", 14000.0f, ".", "14000"},
    {"six digits", 100000.0f, ".", "100000"},
    {"more than seven digits", 123456789.0f, ".", "123456800"},
    {"seven digits of total use", 43.04111f, ".", "43.04111"},
    {"Intercom total", 2581.811f, ".", "2581.811"},
    {"Battery Saver total", 1644.713f, ".", "1644.713"},
    {"one decimal", 19.2f, ".", "19.2"},
    {"below one", 0.5f, ".", "0.5"},
    {"below one, seven digits", 0.59444445f, ".", "0.5944445"},
    {"below a tenth", 0.0625f, ".", "0.0625"},
    {"rounds down at the seventh digit", 2.9722223f, ".", "2.972222"},
    {"rounds up at the seventh digit", 15.277778f, ".", "15.27778"},
    {"rounding carries to a whole number", 2.9999998f, ".", "3"},
    {"rounding carries to the total", 42.999998f, ".", "43"},
    {"single precision, not the decimal", 0.8f, ".", "0.8"},
    {"negative", -2.5f, ".", "-2.5"},
    {"comma separator", 19.2f, ",", "19,2"},
    {"comma separator below one", 0.59444445f, ",", "0,5944445"},
    {"comma separator, whole", 6510.0f, ",", "6510"},
};

// Single precision values whose text needs no exponent; the text reads back as the same value.
inline const std::vector<Single> SingleTextNeedsNoExponent = {
    {"1e-7", 1e-7f, ".", "0.0000001"},
    {"1e-7, comma", 1e-7f, ",", "0,0000001"},
    {"1.5e-10", 1.5e-10f, ".", "0.00000000015"},
    {"subnormal", 1e-40f, ".", "0.00000000000000000000000000000000000000009999946"},
    {"1e20", 1e20f, ".", "100000000000000000000"},
    {"2.5e15", 2.5e15f, ",", "2500000000000000"},
    {"3.4e38", 3.4e38f, ".", "340000000000000000000000000000000000000"},
};

inline const std::vector<Double> DoubleText = {
    {"battery life, fifteen digits", 14000.0 / 43.0, ".", "325.581395348837"},
    {"truncated life", 325.5, ".", "325.5"},
    {"whole", 6510.0, ".", "6510"},
    {"zero", 0.0, ".", "0"},
    {"sum that is not quite a tenth", 0.1 + 0.2, ".", "0.3"},
    {"rounds up at the fifteenth digit", 2.0 / 3.0, ".", "0.666666666666667"},
    {"more than fifteen digits, whole", 123456789012345.6, ".", "123456789012346"},
    {"below one", 0.05, ".", "0.05"},
    {"single widened to double", double(43.04111f), ".", "43.0411109924316"},
    {"comma separator", 325.5, ",", "325,5"},
    {"comma separator, fifteen digits", 14000.0 / 43.0, ",", "325,581395348837"},
};

// Doubles whose text needs no exponent; the text reads back within fifteen digits.
inline const std::vector<Double> DoubleTextNeedsNoExponent = {
    {"1e-20", 1e-20, ".", nullptr},
    {"1.25e-300", 1.25e-300, ",", nullptr},
    {"1e100", 1e100, ".", nullptr},
    {"1.7e308", 1.7e308, ",", nullptr},
    // Fifteen digits of these round up beyond the largest double, which reads as 0.
    {"largest double", std::numeric_limits<double>::max(), ".", nullptr},
    {"largest negative double", -std::numeric_limits<double>::max(), ",", nullptr},
    {"just below the largest double", std::nextafter(std::numeric_limits<double>::max(), 0.0), ".", nullptr},
};

// SignedText; the text reads back as the value.
inline const std::vector<Double> SignedText = {
    {"10", 10.0, ".", " 10"}, {"100000", 100000.0, ".", " 100000"},         {"2", 2.0, ".", " 2"},
    {"0", 0.0, ".", " 0"},    {"255, comma separator", 255.0, ",", " 255"},
};

struct Tenths {
    const char *name;
    double value;
    double expected;
};

inline const std::vector<Tenths> TruncTenths = {
    {"battery life", 325.581395348837, 325.5},
    {"total use", double(43.04111f), 43.0},
    {"just below a tenth", 0.19999999, 0.1},
    {"below a tenth", 0.09, 0.0},
    {"whole", 6510.0, 6510.0},
    {"zero", 0.0, 0.0},
    {"exact tenth 325.5", 325.5, 325.5},
    {"exact tenth 19.2", 19.2, 19.2},
    {"exact tenth 2581.8", 2581.8, 2581.8},
    {"exact tenth 1644.7", 1644.7, 1644.7},
    {"exact tenth 5197.1", 5197.1, 5197.1},
    {"exact tenth 0.1", 0.1, 0.1},
    {"exact tenth 0.7", 0.7, 0.7},
};

// How many pseudo-random doubles, singles and decimal texts the runner writes and reads, and the
// digest of all its texts as the standard library's to_chars and from_chars make them.
inline constexpr int RandomTexts = 20000;
inline constexpr const char *RandomTextsDigest = "dfa9042ac660f91a";

} // namespace NumberTextCases
