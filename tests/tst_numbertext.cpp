#include "core/numbertext.h"
#include "tests/cases/numbertextcases.h"
#include "tests/support/testlocale.h"

#include <QtTest>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstring>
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

// The number text forms, run under a locale whose decimal separator is a comma (made for the test
// where the machine lacks it), to show that they follow the separator they are given and nothing else.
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
    const char *name = "de_DE.UTF-8";
    if (TestLocale::Set(name)) {
        commaLocale_ = std::strcmp(std::localeconv()->decimal_point, ",") == 0;
        try {
            std::locale::global(std::locale(name));
        } catch (const std::runtime_error &) {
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

    for (const auto &c : NumberTextCases::ReadNumber)
        QTest::newRow(c.name) << QString::fromStdString(c.text) << c.separator << c.expected;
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

    for (const auto &c : NumberTextCases::SingleText)
        QTest::newRow(c.name) << c.value << c.separator << c.expected;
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

    for (const auto &c : NumberTextCases::SingleTextNeedsNoExponent)
        QTest::newRow(c.name) << c.value << c.separator << c.expected;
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

    for (const auto &c : NumberTextCases::DoubleText)
        QTest::newRow(c.name) << c.value << c.separator << c.expected;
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

    for (const auto &c : NumberTextCases::DoubleTextNeedsNoExponent)
        QTest::newRow(c.name) << c.value << c.separator;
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

    for (const auto &c : NumberTextCases::SignedText)
        QTest::newRow(c.name) << c.value << c.separator << c.expected;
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

    for (const auto &c : NumberTextCases::TruncTenths)
        QTest::newRow(c.name) << c.value << c.expected;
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
        QSKIP("no locale with a decimal comma could be made here (localedef and the locales package make one); the forms ran under C.UTF-8");
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%.1f", 2.5);
    QCOMPARE(QString::fromLatin1(buffer), QStringLiteral("2,5"));
    QCOMPARE(QString::fromStdString(SingleText(2.5f, ".")), QStringLiteral("2.5"));
    QCOMPARE(ReadNumber("2.5", "."), 2.5);
}

QTEST_APPLESS_MAIN(TestNumberText)
#include "tst_numbertext.moc"
