#include "core/numbertext.h"

#include <QtTest>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <locale>

namespace {

// Exact text of a double, so that comparisons show both values and tolerate nothing.
QString Exact(double x)
{
    return QString::number(x, 'g', 17);
}

std::string Std(const QString &s)
{
    return s.toStdString();
}

} // namespace

// The number text forms, run under a locale whose decimal separator is a comma when the machine
// has one, to show that they follow the separator they are given and nothing else.
class TestNumberText : public QObject {
    Q_OBJECT

    bool commaLocale_ = false;

private slots:
    void initTestCase();
    void cleanupTestCase();

    void readNumber_data();
    void readNumber();
    void singleText_data();
    void singleText();
    void singleTextNeedsNoExponent_data();
    void singleTextNeedsNoExponent();
    void doubleText_data();
    void doubleText();
    void doubleTextNeedsNoExponent_data();
    void doubleTextNeedsNoExponent();
    void signedText_data();
    void signedText();
    void truncTenths_data();
    void truncTenths();
    void commaLocaleWasInEffect();
};

void TestNumberText::initTestCase()
{
    for (const char *name : {"de_DE.UTF-8", "de_DE.utf8"}) {
        if (std::setlocale(LC_ALL, name)) {
            commaLocale_ = std::strcmp(std::localeconv()->decimal_point, ",") == 0;
            try {
                std::locale::global(std::locale(name));
            } catch (const std::runtime_error &) {
            }
            break;
        }
    }
    if (!commaLocale_)
        std::setlocale(LC_ALL, "C.UTF-8");
}

void TestNumberText::cleanupTestCase()
{
    std::setlocale(LC_ALL, "C");
    std::locale::global(std::locale::classic());
}

void TestNumberText::readNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<double>("expected");

    QTest::newRow("digits") << "10" << "." << 10.0;
    QTest::newRow("leading space of the signed form") << " 10" << "." << 10.0;
    QTest::newRow("six digits after a space") << " 100000" << "." << 100000.0;
    QTest::newRow("spaces around") << "   255   " << "." << 255.0;
    QTest::newRow("zero") << "0" << "." << 0.0;
    QTest::newRow("fraction") << "325.5" << "." << 325.5;
    QTest::newRow("fifteen digits") << "325.581395348837" << "." << 325.581395348837;
    QTest::newRow("seven decimals") << "0.0000001" << "." << 1e-7;
    QTest::newRow("comma separator") << "325,5" << "," << 325.5;
    QTest::newRow("comma separator, spaces around") << " 43,04111 " << "," << 43.04111;
    QTest::newRow("full stop when the separator is a comma") << "325.5" << "," << 325.0;
    QTest::newRow("comma when the separator is a full stop") << "325,5" << "." << 325.0;
    QTest::newRow("no digit grouping") << "14,000" << "." << 14.0;
    QTest::newRow("empty") << "" << "." << 0.0;
    QTest::newRow("spaces only") << "    " << "." << 0.0;
    QTest::newRow("letters") << "abc" << "." << 0.0;
    QTest::newRow("letter before digits") << "x5" << "." << 0.0;
    QTest::newRow("letters after digits") << "12ab" << "." << 12.0;
    QTest::newRow("minus") << "-5" << "." << -5.0;
    QTest::newRow("minus with fraction") << " -2.5" << "." << -2.5;
    QTest::newRow("plus") << "+5" << "." << 5.0;
    QTest::newRow("sign alone") << "-" << "." << 0.0;
    QTest::newRow("two signs") << "--5" << "." << 0.0;
    QTest::newRow("no exponent") << "1e9" << "." << 1.0;
    QTest::newRow("no exponent with capital") << "2.5E3" << "." << 2.5;
    QTest::newRow("fraction only") << ".5" << "." << 0.5;
    QTest::newRow("fraction only, comma") << ",25" << "," << 0.25;
    QTest::newRow("separator at the end") << "5." << "." << 5.0;
    QTest::newRow("separator alone") << "." << "." << 0.0;
    QTest::newRow("thousand nines") << QString(1000, QLatin1Char('9')) << "." << 0.0;
    QTest::newRow("one and 999 zeros") << QLatin1Char('1') + QString(999, QLatin1Char('0')) << "." << 0.0;
    QTest::newRow("thousand leading zeros") << QString(1000, QLatin1Char('0')) + QLatin1Char('7') << "." << 7.0;
    QTest::newRow("thousand decimals")
        << QStringLiteral("0.") + QString(998, QLatin1Char('3')) << "." << 0.33333333333333331;
}

void TestNumberText::readNumber()
{
    QFETCH(QString, text);
    QFETCH(QString, separator);
    QFETCH(double, expected);

    const double value = ReadNumber(Std(text), Std(separator));
    QVERIFY(std::isfinite(value));
    QCOMPARE(Exact(value), Exact(expected));
}

void TestNumberText::singleText_data()
{
    QTest::addColumn<float>("value");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("expected");

    QTest::newRow("zero") << 0.0f << "." << "0";
    QTest::newRow("whole") << 43.0f << "." << "43";
    QTest::newRow("whole capacity") << 14000.0f << "." << "14000";
    QTest::newRow("six digits") << 100000.0f << "." << "100000";
    QTest::newRow("more than seven digits") << 123456789.0f << "." << "123456800";
    QTest::newRow("seven digits of total use") << 43.04111f << "." << "43.04111";
    QTest::newRow("Intercom total") << 2581.811f << "." << "2581.811";
    QTest::newRow("Battery Saver total") << 1644.713f << "." << "1644.713";
    QTest::newRow("one decimal") << 19.2f << "." << "19.2";
    QTest::newRow("below one") << 0.5f << "." << "0.5";
    QTest::newRow("below one, seven digits") << 0.59444445f << "." << "0.5944445";
    QTest::newRow("below a tenth") << 0.0625f << "." << "0.0625";
    QTest::newRow("rounds down at the seventh digit") << 2.9722223f << "." << "2.972222";
    QTest::newRow("rounds up at the seventh digit") << 15.277778f << "." << "15.27778";
    QTest::newRow("rounding carries to a whole number") << 2.9999998f << "." << "3";
    QTest::newRow("rounding carries to the total") << 42.999998f << "." << "43";
    QTest::newRow("single precision, not the decimal") << 0.8f << "." << "0.8";
    QTest::newRow("negative") << -2.5f << "." << "-2.5";
    QTest::newRow("comma separator") << 19.2f << "," << "19,2";
    QTest::newRow("comma separator below one") << 0.59444445f << "," << "0,5944445";
    QTest::newRow("comma separator, whole") << 6510.0f << "," << "6510";
}

void TestNumberText::singleText()
{
    QFETCH(float, value);
    QFETCH(QString, separator);
    QFETCH(QString, expected);

    QCOMPARE(QString::fromStdString(SingleText(value, Std(separator))), expected);
}

void TestNumberText::singleTextNeedsNoExponent_data()
{
    QTest::addColumn<float>("value");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("expected");

    QTest::newRow("1e-7") << 1e-7f << "." << "0.0000001";
    QTest::newRow("1e-7, comma") << 1e-7f << "," << "0,0000001";
    QTest::newRow("1.5e-10") << 1.5e-10f << "." << "0.00000000015";
    QTest::newRow("subnormal") << 1e-40f << "." << "0.00000000000000000000000000000000000000009999946";
    QTest::newRow("1e20") << 1e20f << "." << "100000000000000000000";
    QTest::newRow("2.5e15") << 2.5e15f << "," << "2500000000000000";
    QTest::newRow("3.4e38") << 3.4e38f << "." << "340000000000000000000000000000000000000";
}

void TestNumberText::singleTextNeedsNoExponent()
{
    QFETCH(float, value);
    QFETCH(QString, separator);
    QFETCH(QString, expected);

    const std::string text = SingleText(value, Std(separator));
    QCOMPARE(QString::fromStdString(text), expected);
    QCOMPARE(Exact(static_cast<float>(ReadNumber(text, Std(separator)))), Exact(value));
}

void TestNumberText::doubleText_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("expected");

    QTest::newRow("battery life, fifteen digits") << 14000.0 / 43.0 << "." << "325.581395348837";
    QTest::newRow("truncated life") << 325.5 << "." << "325.5";
    QTest::newRow("whole") << 6510.0 << "." << "6510";
    QTest::newRow("zero") << 0.0 << "." << "0";
    QTest::newRow("sum that is not quite a tenth") << 0.1 + 0.2 << "." << "0.3";
    QTest::newRow("rounds up at the fifteenth digit") << 2.0 / 3.0 << "." << "0.666666666666667";
    QTest::newRow("more than fifteen digits, whole") << 123456789012345.6 << "." << "123456789012346";
    QTest::newRow("below one") << 0.05 << "." << "0.05";
    QTest::newRow("single widened to double") << double(43.04111f) << "." << "43.0411109924316";
    QTest::newRow("comma separator") << 325.5 << "," << "325,5";
    QTest::newRow("comma separator, fifteen digits") << 14000.0 / 43.0 << "," << "325,581395348837";
}

void TestNumberText::doubleText()
{
    QFETCH(double, value);
    QFETCH(QString, separator);
    QFETCH(QString, expected);

    QCOMPARE(QString::fromStdString(DoubleText(value, Std(separator))), expected);
}

void TestNumberText::doubleTextNeedsNoExponent_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("separator");

    QTest::newRow("1e-20") << 1e-20 << ".";
    QTest::newRow("1.25e-300") << 1.25e-300 << ",";
    QTest::newRow("1e100") << 1e100 << ".";
    QTest::newRow("1.7e308") << 1.7e308 << ",";
    // Fifteen digits of these round up beyond the largest double, which reads as 0.
    QTest::newRow("largest double") << std::numeric_limits<double>::max() << ".";
    QTest::newRow("largest negative double") << -std::numeric_limits<double>::max() << ",";
    QTest::newRow("just below the largest double") << std::nextafter(std::numeric_limits<double>::max(), 0.0) << ".";
}

void TestNumberText::doubleTextNeedsNoExponent()
{
    QFETCH(double, value);
    QFETCH(QString, separator);

    const std::string text = DoubleText(value, Std(separator));
    QVERIFY2(text.find_first_of("eE") == std::string::npos, text.c_str());
    const double back = ReadNumber(text, Std(separator));
    QVERIFY2(std::fabs(back - value) <= 1e-14 * std::fabs(value), qPrintable(Exact(back)));
}

void TestNumberText::signedText_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("expected");

    QTest::newRow("10") << 10.0 << "." << " 10";
    QTest::newRow("100000") << 100000.0 << "." << " 100000";
    QTest::newRow("2") << 2.0 << "." << " 2";
    QTest::newRow("0") << 0.0 << "." << " 0";
    QTest::newRow("255, comma separator") << 255.0 << "," << " 255";
}

void TestNumberText::signedText()
{
    QFETCH(double, value);
    QFETCH(QString, separator);
    QFETCH(QString, expected);

    const std::string text = SignedText(value, Std(separator));
    QCOMPARE(QString::fromStdString(text), expected);
    QCOMPARE(ReadNumber(text, Std(separator)), value);
}

void TestNumberText::truncTenths_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("expected");

    QTest::newRow("battery life") << 325.581395348837 << 325.5;
    QTest::newRow("total use") << double(43.04111f) << 43.0;
    QTest::newRow("just below a tenth") << 0.19999999 << 0.1;
    QTest::newRow("below a tenth") << 0.09 << 0.0;
    QTest::newRow("whole") << 6510.0 << 6510.0;
    QTest::newRow("zero") << 0.0 << 0.0;
    QTest::newRow("exact tenth 325.5") << 325.5 << 325.5;
    QTest::newRow("exact tenth 19.2") << 19.2 << 19.2;
    QTest::newRow("exact tenth 2581.8") << 2581.8 << 2581.8;
    QTest::newRow("exact tenth 1644.7") << 1644.7 << 1644.7;
    QTest::newRow("exact tenth 5197.1") << 5197.1 << 5197.1;
    QTest::newRow("exact tenth 0.1") << 0.1 << 0.1;
    QTest::newRow("exact tenth 0.7") << 0.7 << 0.7;
}

void TestNumberText::truncTenths()
{
    QFETCH(double, value);
    QFETCH(double, expected);

    QCOMPARE(Exact(TruncTenths(value)), Exact(expected));
}

void TestNumberText::commaLocaleWasInEffect()
{
    if (!commaLocale_)
        QSKIP("no locale with a decimal comma on this machine; the forms ran under C.UTF-8");
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%.1f", 2.5);
    QCOMPARE(QString::fromLatin1(buffer), QStringLiteral("2,5"));
    QCOMPARE(QString::fromStdString(SingleText(2.5f, ".")), QStringLiteral("2.5"));
    QCOMPARE(ReadNumber("2.5", "."), 2.5);
}

QTEST_APPLESS_MAIN(TestNumberText)
#include "tst_numbertext.moc"
