#include "core/numbertext.h"
#include "tests/cases/numbertextcases.h"
#include "tests/support/casename.h"
#include "tests/support/testlocale.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <locale>
#include <stdexcept>
#include <string>

// The number text forms, run under a locale whose decimal separator is a comma (made for the test
// where the machine lacks it), to show that they follow the separator they are given and nothing else.
namespace {

// Exact text of a double, so that comparisons show both values and tolerate nothing (both sides
// written under the same locale).
std::string Exact(double x)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.17g", x);
    return buffer;
}

// The comma locale for every test of the program, or C.UTF-8 where none could be made.
class CommaLocale : public testing::Environment {
public:
    static inline bool inEffect = false;

    void SetUp() override
    {
        const char *name = "de_DE.UTF-8";
        if (TestLocale::Set(name)) {
            inEffect = std::strcmp(std::localeconv()->decimal_point, ",") == 0;
            try {
                std::locale::global(std::locale(name));
            } catch (const std::runtime_error &) {
            }
        }
        if (!inEffect)
            std::setlocale(LC_ALL, "C.UTF-8");
    }

    void TearDown() override
    {
        std::setlocale(LC_ALL, "C");
        std::locale::global(std::locale::classic());
    }
};

[[maybe_unused]] testing::Environment *const Locale = testing::AddGlobalTestEnvironment(new CommaLocale);

class ReadNumbers : public testing::TestWithParam<NumberTextCases::Read> {};

TEST_P(ReadNumbers, ReadsTheValue)
{
    const auto &c = GetParam();
    const double value = ReadNumber(c.text, c.separator);
    EXPECT_TRUE(std::isfinite(value));
    EXPECT_EQ(Exact(value), Exact(c.expected));
}

INSTANTIATE_TEST_SUITE_P(Table, ReadNumbers, testing::ValuesIn(NumberTextCases::ReadNumber), RowName());

class SingleTexts : public testing::TestWithParam<NumberTextCases::Single> {};

TEST_P(SingleTexts, WritesTheText)
{
    const auto &c = GetParam();
    EXPECT_EQ(SingleText(c.value, c.separator), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Table, SingleTexts, testing::ValuesIn(NumberTextCases::SingleText), RowName());

class SingleTextsNeedNoExponent : public testing::TestWithParam<NumberTextCases::Single> {};

TEST_P(SingleTextsNeedNoExponent, WritesAndReadsBack)
{
    const auto &c = GetParam();
    const std::string text = SingleText(c.value, c.separator);
    EXPECT_EQ(text, c.expected);
    EXPECT_EQ(Exact(static_cast<float>(ReadNumber(text, c.separator))), Exact(c.value));
}

INSTANTIATE_TEST_SUITE_P(Table, SingleTextsNeedNoExponent,
                         testing::ValuesIn(NumberTextCases::SingleTextNeedsNoExponent), RowName());

class DoubleTexts : public testing::TestWithParam<NumberTextCases::Double> {};

TEST_P(DoubleTexts, WritesTheText)
{
    const auto &c = GetParam();
    EXPECT_EQ(DoubleText(c.value, c.separator), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Table, DoubleTexts, testing::ValuesIn(NumberTextCases::DoubleText), RowName());

class DoubleTextsNeedNoExponent : public testing::TestWithParam<NumberTextCases::Double> {};

TEST_P(DoubleTextsNeedNoExponent, WritesAndReadsBack)
{
    const auto &c = GetParam();
    const std::string text = DoubleText(c.value, c.separator);
    EXPECT_EQ(text.find_first_of("eE"), std::string::npos) << text;
    const double back = ReadNumber(text, c.separator);
    EXPECT_LE(std::fabs(back - c.value), 1e-14 * std::fabs(c.value)) << Exact(back);
}

INSTANTIATE_TEST_SUITE_P(Table, DoubleTextsNeedNoExponent,
                         testing::ValuesIn(NumberTextCases::DoubleTextNeedsNoExponent), RowName());

class SignedTexts : public testing::TestWithParam<NumberTextCases::Double> {};

TEST_P(SignedTexts, WritesAndReadsBack)
{
    const auto &c = GetParam();
    const std::string text = SignedText(c.value, c.separator);
    EXPECT_EQ(text, c.expected);
    EXPECT_DOUBLE_EQ(ReadNumber(text, c.separator), c.value);
}

INSTANTIATE_TEST_SUITE_P(Table, SignedTexts, testing::ValuesIn(NumberTextCases::SignedText), RowName());

class TruncatedTenths : public testing::TestWithParam<NumberTextCases::Tenths> {};

TEST_P(TruncatedTenths, CutsAfterTheTenths)
{
    const auto &c = GetParam();
    EXPECT_EQ(Exact(TruncTenths(c.value)), Exact(c.expected));
}

INSTANTIATE_TEST_SUITE_P(Table, TruncatedTenths, testing::ValuesIn(NumberTextCases::TruncTenths), RowName());

TEST(NumberText, CommaLocaleWasInEffect)
{
    if (!CommaLocale::inEffect)
        GTEST_SKIP() << "no locale with a decimal comma could be made here (localedef and the locales package "
                        "make one; WebAssembly's C library has no locale but its own); the forms ran under C.UTF-8";
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%.1f", 2.5);
    EXPECT_STREQ(buffer, "2,5");
    EXPECT_EQ(SingleText(2.5f, "."), "2.5");
    EXPECT_EQ(ReadNumber("2.5", "."), 2.5);
}

} // namespace
