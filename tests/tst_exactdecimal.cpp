#include "core/exactdecimal.h"
#include "core/numbertext.h"
#include "tests/support/casename.h"
#include "tests/support/testlocale.h"

#include <gtest/gtest.h>

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>

// The exact decimal conversions agree digit for digit and bit for bit with the standard
// library's correctly rounded ones, over every kind of double: whole, fractional, subnormal,
// huge, halfway cases and numbers with hundreds of digits.
namespace {

std::uint64_t Bits(double x)
{
    std::uint64_t bits;
    std::memcpy(&bits, &x, sizeof bits);
    return bits;
}

double FromBits(std::uint64_t bits)
{
    double x;
    std::memcpy(&x, &bits, sizeof x);
    return x;
}

std::string Hex(std::uint64_t bits)
{
    char buffer[20];
    return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, bits, 16).ptr);
}

// The standard library's correctly rounded conversions, the reference: to_chars and from_chars
// where the library has them for floating point; else (WebAssembly's) the C library's printf and
// strtod, correctly rounded there too, under the "C" locale the tests run in.
std::string ReferenceScientific(double value, int precision)
{
    std::string text(precision + 32, '\0');
#if defined(__cpp_lib_to_chars)
    text.resize(
        std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::scientific, precision).ptr
        - text.data());
#else
    text.resize(std::snprintf(text.data(), text.size(), "%.*e", precision, value));
#endif
    return text;
}

// false when the text's value is beyond the doubles (from_chars's result_out_of_range).
bool ReferenceRead(const std::string &text, double &value)
{
#if defined(__cpp_lib_to_chars)
    return std::from_chars(text.data(), text.data() + text.size(), value).ec == std::errc();
#else
    const double read = std::strtod(text.c_str(), nullptr);
    const bool nonzero = text.substr(0, text.find_first_of("eE")).find_first_of("123456789") != std::string::npos;
    if (std::isinf(read) || (read == 0 && nonzero))
        return false;
    value = read;
    return true;
#endif
}

// The standard library's digits for value.
std::string LibraryDigits(double value, int digits)
{
    const std::string text = ReferenceScientific(std::fabs(value), digits - 1);
    const std::size_t e = text.find('e');
    return text.substr(0, 1) + (e > 1 ? text.substr(2, e - 2) : "") + " e"
           + std::to_string(std::stoi(text.substr(e + 1)));
}

std::string OwnDigits(double value, int digits)
{
    int exponent = 0;
    const std::string mantissa = ScientificDigits(value, digits, exponent);
    return mantissa + " e" + std::to_string(exponent);
}

// "ok bits" of the standard library's reading of digits * 10^exponent, or "out of range".
std::string LibraryNearest(const std::string &digits, long long exponent)
{
    const std::string text = digits + 'e' + std::to_string(exponent);
    double value = 0;
    if (!ReferenceRead(text, value))
        return "out of range";
    return Hex(Bits(value));
}

std::string OwnNearest(const std::string &digits, long long exponent)
{
    double value = 0;
    if (!NearestDouble(digits, exponent, value))
        return "out of range";
    return Hex(Bits(value));
}

TEST(ExactDecimal, DigitsMatchTheLibrary)
{
    std::mt19937_64 random(14);
    for (int i = 0; i < 5000; ++i) {
        const double any = FromBits(random());
        const float single = static_cast<float>(random() % 100000000) / std::pow(10.0f, float(random() % 9));
        const double decimal = double(random() % 1000000000) / std::pow(10.0, double(random() % 14));
        for (double value : {any, double(single), decimal}) {
            if (!std::isfinite(value) || value == 0)
                continue;
            for (int digits : {1, 7, 15, 17, 40}) {
                ASSERT_EQ(OwnDigits(value, digits), LibraryDigits(value, digits));
            }
        }
    }
}

TEST(ExactDecimal, HalfwayDigitsRoundToEven)
{
    // Whole numbers ending in 5 one digit past the kept ones are exactly halfway.
    std::mt19937_64 random(15);
    for (int i = 0; i < 5000; ++i) {
        const double halfway = double(random() % 10000000) * 10 + 5;
        for (double value : {halfway, halfway / 1024, halfway * 1e6}) {
            ASSERT_EQ(OwnDigits(value, 7), LibraryDigits(value, 7));
        }
    }
    EXPECT_EQ(OwnDigits(12345665, 7), "1234566 e7");
    EXPECT_EQ(OwnDigits(12345675, 7), "1234568 e7");
    EXPECT_EQ(OwnDigits(9999999.5, 7), "1000000 e7");
}

TEST(ExactDecimal, NearestMatchesTheLibrary)
{
    std::mt19937_64 random(16);
    for (int i = 0; i < 5000; ++i) {
        const double value = std::fabs(FromBits(random()));
        if (!std::isfinite(value))
            continue;
        // Long expansions of a double, often with the last digit changed to leave it off the
        // double and near or on the halfway point between two.
        const int precision = 16 + static_cast<int>(random() % 800);
        const std::string text = ReferenceScientific(value, precision);
        const std::size_t e = text.find('e');
        std::string digits = text.substr(0, 1) + text.substr(2, e - 2);
        if (random() % 2)
            digits.back() = static_cast<char>('0' + random() % 10);
        const long long exponent = std::stoll(text.substr(e + 1)) - static_cast<long long>(digits.size() - 1);
        ASSERT_EQ(OwnNearest(digits, exponent), LibraryNearest(digits, exponent));
    }
}

struct Edge {
    const char *name;
    std::string digits;
    long long exponent;
};

const std::string HalfSmallest =
    "24703282292062327208828439643411068618252990130716238221279284125033775363510437593264991818081799618989828234"
    "77228588654633283551779698981993873980053909390631503565951557022639229085839244910518443593180284993653615250"
    "03193704576782492193656236698636584807570015857692699037063119282795585513329278343384093519780155312465972635"
    "79574622766465272827220056374006485499977096599470454020828166226237857393450736339007967761930577506740176324"
    "67360096895134053553745851666113422376667860416215968046191446729184030053005753084904876539171138659164623952"
    "49126236538818796362393732804238910186723484976682350898633885879256283027559956575244555072551893136908362547"
    "79186948667994968324049705821028513185451396213837722826145437693412532098591327667236328125";
const std::string LargestAndHalf =
    "17976931348623158079372897140530341507993413271003782693617377898044496829276475094664901797758720709633028641"
    "669288791094655554785194040263065748867150582068";
const long long HalfSmallestSize = static_cast<long long>(HalfSmallest.size());
const long long LargestAndHalfSize = static_cast<long long>(LargestAndHalf.size());

const Edge Edges[] = {
    {"half the smallest subnormal, exactly: to even, zero", HalfSmallest, -324 - HalfSmallestSize + 1},
    {"just above half the smallest subnormal", HalfSmallest + '1', -324 - HalfSmallestSize},
    {"smallest subnormal", "49406564584124654", -324 - 16},
    {"largest subnormal and the smallest normal between", "22250738585072011", -308 - 16},
    {"smallest normal", "22250738585072014", -308 - 16},
    {"largest double", "17976931348623157", 308 - 16},
    {"just below the largest and a half", LargestAndHalf, 308 - LargestAndHalfSize + 1},
    {"the largest and a half: beyond", LargestAndHalf.substr(0, LargestAndHalf.size() - 1) + '9',
     308 - LargestAndHalfSize + 1},
    {"10^309", "1", 309},
    {"10^-400", "1", -400},
    {"zero", "0000", 5},
    {"a hundred thousand digits", "1" + std::string(50000, '0') + "1" + std::string(49998, '0'), -100000},
};

class NearestAtTheEdges : public testing::TestWithParam<Edge> {};

TEST_P(NearestAtTheEdges, MatchesTheLibrary)
{
    const Edge &c = GetParam();
    EXPECT_EQ(OwnNearest(c.digits, c.exponent), LibraryNearest(c.digits, c.exponent));
}

INSTANTIATE_TEST_SUITE_P(Table, NearestAtTheEdges, testing::ValuesIn(Edges), RowName());

TEST(ExactDecimal, ReadNumberIsTheNearestDouble)
{
    std::mt19937_64 random(17);
    for (int i = 0; i < 5000; ++i) {
        std::string text = std::to_string(random() % 100000000);
        const std::size_t point = random() % (text.size() + 1);
        text.insert(point, 1, '.');
        double expected = 0;
        ASSERT_TRUE(ReferenceRead(text, expected)) << text;
        const double read = ReadNumber(text, ".");
        ASSERT_EQ(Hex(Bits(read)), Hex(Bits(expected))) << text;
    }
}

// The C library writes the decimal point of the thread's numeric locale, which the window sets to
// the user's, and one of two bytes (Pashto's) would break the digits: the conversions pin "C" for
// their call and leave the program's locale as it was.
TEST(ExactDecimal, SameUnderATwoByteDecimalPoint)
{
    if (!TestLocale::Set("ps_AF.UTF-8"))
        GTEST_SKIP() << "the locale could not be made here (localedef and the locales package make it; "
                        "WebAssembly's C library has no locale but its own)";
    const auto programsOwn = [] {
        char buffer[16];
        std::snprintf(buffer, sizeof buffer, "%.1f", 2.5);
        return std::string(buffer);
    };
    const std::string before = programsOwn();
    EXPECT_EQ(before, "2\u066B5");

    std::mt19937_64 random(18);
    for (int i = 0; i < 2000; ++i) {
        const double value = std::fabs(FromBits(random()));
        if (!std::isfinite(value) || value == 0)
            continue;
        ASSERT_EQ(OwnDigits(value, 15), LibraryDigits(value, 15));
        const std::string text = ReferenceScientific(value, 20);
        const std::size_t e = text.find('e');
        const std::string digits = text.substr(0, 1) + text.substr(2, e - 2);
        const long long exponent = std::stoll(text.substr(e + 1)) - 20;
        ASSERT_EQ(OwnNearest(digits, exponent), LibraryNearest(digits, exponent));
    }
    EXPECT_EQ(programsOwn(), before);
    std::setlocale(LC_ALL, "C");
}

} // namespace
