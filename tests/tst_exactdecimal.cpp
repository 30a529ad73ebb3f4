#include "core/exactdecimal.h"
#include "core/numbertext.h"
#include "tests/support/testlocale.h"

#include <QtTest>

#include <charconv>
#include <clocale>
#include <cstdio>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>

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

// The standard library's digits for value: the reference where it has floating-point to_chars.
QString LibraryDigits(double value, int digits)
{
    char buffer[64];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific, digits - 1).ptr;
    const std::string text(buffer, end);
    const std::size_t e = text.find('e');
    return QString::fromStdString(text.substr(0, 1) + (e > 1 ? text.substr(2, e - 2) : "") + " e" + std::to_string(std::stoi(text.substr(e + 1))));
}

QString OwnDigits(double value, int digits)
{
    int exponent = 0;
    const std::string mantissa = ScientificDigits(value, digits, exponent);
    return QString::fromStdString(mantissa + " e" + std::to_string(exponent));
}

// "ok bits" of the standard library's reading of digits * 10^exponent, or "out of range".
QString LibraryNearest(const std::string &digits, long long exponent)
{
    const std::string text = digits + 'e' + std::to_string(exponent);
    double value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc())
        return QStringLiteral("out of range");
    return QString::number(Bits(value), 16);
}

QString OwnNearest(const std::string &digits, long long exponent)
{
    double value = 0;
    if (!NearestDouble(digits, exponent, value))
        return QStringLiteral("out of range");
    return QString::number(Bits(value), 16);
}

} // namespace

// The exact decimal conversions agree digit for digit and bit for bit with the standard
// library's correctly rounded ones, over every kind of double: whole, fractional, subnormal,
// huge, halfway cases and numbers with hundreds of digits.
class TestExactDecimal : public QObject {
    Q_OBJECT

private slots:
    void digitsMatchTheLibrary();
    void halfwayDigitsRoundToEven();
    void nearestMatchesTheLibrary();
    void nearestAtTheEdges_data();
    void nearestAtTheEdges();
    void readNumberIsTheNearestDouble();
    void sameUnderATwoByteDecimalPoint();
};

void TestExactDecimal::digitsMatchTheLibrary()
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
                QCOMPARE(OwnDigits(value, digits), LibraryDigits(value, digits));
            }
        }
    }
}

void TestExactDecimal::halfwayDigitsRoundToEven()
{
    // Whole numbers ending in 5 one digit past the kept ones are exactly halfway.
    std::mt19937_64 random(15);
    for (int i = 0; i < 5000; ++i) {
        const double halfway = double(random() % 10000000) * 10 + 5;
        for (double value : {halfway, halfway / 1024, halfway * 1e6}) {
            QCOMPARE(OwnDigits(value, 7), LibraryDigits(value, 7));
        }
    }
    QCOMPARE(OwnDigits(12345665, 7), QStringLiteral("1234566 e7"));
    QCOMPARE(OwnDigits(12345675, 7), QStringLiteral("1234568 e7"));
    QCOMPARE(OwnDigits(9999999.5, 7), QStringLiteral("1000000 e7"));
}

void TestExactDecimal::nearestMatchesTheLibrary()
{
    std::mt19937_64 random(16);
    char buffer[1200];
    for (int i = 0; i < 5000; ++i) {
        const double value = std::fabs(FromBits(random()));
        if (!std::isfinite(value))
            continue;
        // Long expansions of a double, often with the last digit changed to leave it off the
        // double and near or on the halfway point between two.
        const int precision = 16 + static_cast<int>(random() % 800);
        const auto end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, precision).ptr;
        const std::string text(buffer, end);
        const std::size_t e = text.find('e');
        std::string digits = text.substr(0, 1) + text.substr(2, e - 2);
        if (random() % 2)
            digits.back() = static_cast<char>('0' + random() % 10);
        const long long exponent = std::stoll(text.substr(e + 1)) - static_cast<long long>(digits.size() - 1);
        QCOMPARE(OwnNearest(digits, exponent), LibraryNearest(digits, exponent));
    }
}

void TestExactDecimal::nearestAtTheEdges_data()
{
    QTest::addColumn<QString>("digits");
    QTest::addColumn<qlonglong>("exponent");

    const QString halfSmallest = QStringLiteral(
        "24703282292062327208828439643411068618252990130716238221279284125033775363510437593264991818081799618989828234"
        "77228588654633283551779698981993873980053909390631503565951557022639229085839244910518443593180284993653615250"
        "03193704576782492193656236698636584807570015857692699037063119282795585513329278343384093519780155312465972635"
        "79574622766465272827220056374006485499977096599470454020828166226237857393450736339007967761930577506740176324"
        "67360096895134053553745851666113422376667860416215968046191446729184030053005753084904876539171138659164623952"
        "49126236538818796362393732804238910186723484976682350898633885879256283027559956575244555072551893136908362547"
        "79186948667994968324049705821028513185451396213837722826145437693412532098591327667236328125");
    const QString largestAndHalf = QStringLiteral(
        "17976931348623158079372897140530341507993413271003782693617377898044496829276475094664901797758720709633028641"
        "669288791094655554785194040263065748867150582068");
    QTest::newRow("half the smallest subnormal, exactly: to even, zero")
        << halfSmallest << qlonglong(-324 - halfSmallest.size() + 1);
    QTest::newRow("just above half the smallest subnormal")
        << halfSmallest + QLatin1Char('1') << qlonglong(-324 - halfSmallest.size());
    QTest::newRow("smallest subnormal") << QStringLiteral("49406564584124654") << qlonglong(-324 - 16);
    QTest::newRow("largest subnormal and the smallest normal between")
        << QStringLiteral("22250738585072011") << qlonglong(-308 - 16);
    QTest::newRow("smallest normal") << QStringLiteral("22250738585072014") << qlonglong(-308 - 16);
    QTest::newRow("largest double") << QStringLiteral("17976931348623157") << qlonglong(308 - 16);
    QTest::newRow("just below the largest and a half") << largestAndHalf << qlonglong(308 - largestAndHalf.size() + 1);
    QTest::newRow("the largest and a half: beyond") << largestAndHalf.chopped(1) + QLatin1Char('9')
                                                   << qlonglong(308 - largestAndHalf.size() + 1);
    QTest::newRow("10^309") << QStringLiteral("1") << qlonglong(309);
    QTest::newRow("10^-400") << QStringLiteral("1") << qlonglong(-400);
    QTest::newRow("zero") << QStringLiteral("0000") << qlonglong(5);
    QTest::newRow("a hundred thousand digits")
        << QStringLiteral("1") + QString(50000, QLatin1Char('0')) + QStringLiteral("1") + QString(49998, QLatin1Char('0'))
        << qlonglong(-100000);
}

void TestExactDecimal::nearestAtTheEdges()
{
    QFETCH(QString, digits);
    QFETCH(qlonglong, exponent);

    QCOMPARE(OwnNearest(digits.toStdString(), exponent), LibraryNearest(digits.toStdString(), exponent));
}

void TestExactDecimal::readNumberIsTheNearestDouble()
{
    std::mt19937_64 random(17);
    for (int i = 0; i < 5000; ++i) {
        std::string text = std::to_string(random() % 100000000);
        const std::size_t point = random() % (text.size() + 1);
        text.insert(point, 1, '.');
        double expected = 0;
        std::from_chars(text.data(), text.data() + text.size(), expected);
        const double read = ReadNumber(text, ".");
        QCOMPARE(QString::number(Bits(read), 16), QString::number(Bits(expected), 16));
    }
}

// The C library writes the decimal point of the thread's numeric locale, which the window sets to
// the user's, and one of two bytes (Pashto's) would break the digits: the conversions pin "C" for
// their call and leave the program's locale as it was.
void TestExactDecimal::sameUnderATwoByteDecimalPoint()
{
    if (!TestLocale::Set("ps_AF.UTF-8"))
        QSKIP("the locale could not be made here (localedef and the locales package make it)");
    const auto programsOwn = [] {
        char buffer[16];
        std::snprintf(buffer, sizeof buffer, "%.1f", 2.5);
        return QString::fromUtf8(buffer);
    };
    const QString before = programsOwn();
    QCOMPARE(before, QStringLiteral("2\u066B5"));

    std::mt19937_64 random(18);
    char buffer[64];
    for (int i = 0; i < 2000; ++i) {
        const double value = std::fabs(FromBits(random()));
        if (!std::isfinite(value) || value == 0)
            continue;
        QCOMPARE(OwnDigits(value, 15), LibraryDigits(value, 15));
        const auto end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 20).ptr;
        const std::string text(buffer, end);
        const std::size_t e = text.find('e');
        const std::string digits = text.substr(0, 1) + text.substr(2, e - 2);
        const long long exponent = std::stoll(text.substr(e + 1)) - 20;
        QCOMPARE(OwnNearest(digits, exponent), LibraryNearest(digits, exponent));
    }
    QCOMPARE(programsOwn(), before);
    std::setlocale(LC_ALL, "C");
}

QTEST_APPLESS_MAIN(TestExactDecimal)
#include "tst_exactdecimal.moc"
