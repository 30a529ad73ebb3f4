#include "core/entrytext.h"

#include <QtTest>

#include <optional>
#include <string>

Q_DECLARE_METATYPE(std::optional<std::string>)

// What an entry keeps of an edit its key filter never saw: the page and the window both ask this.
class TestEntryText : public QObject {
    Q_OBJECT

private slots:
    void accepted_data();
    void accepted();
};

void TestEntryText::accepted_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("maxDigits");
    QTest::addColumn<std::optional<std::string>>("kept");

    const std::optional<std::string> refused;
    QTest::newRow("digits") << "25" << 3 << std::optional<std::string>("25");
    QTest::newRow("as many digits as the entry takes") << "255" << 3 << std::optional<std::string>("255");
    QTest::newRow("one digit too many") << "2555" << 3 << refused;
    QTest::newRow("restored value with its leading space") << " 100000" << 6 << std::optional<std::string>(" 100000");
    QTest::newRow("blanks around the digits, one too many") << " 10 " << 2 << refused;
    QTest::newRow("blanks around the digits") << " 10 " << 3 << std::optional<std::string>(" 10 ");
    QTest::newRow("blanks alone empty the entry") << "   " << 6 << std::optional<std::string>("");
    QTest::newRow("empty") << "" << 3 << std::optional<std::string>("");
    QTest::newRow("blank between digits") << "1 2" << 3 << refused;
    QTest::newRow("letter") << "1a" << 3 << refused;
    QTest::newRow("decimal point") << "1.5" << 3 << refused;
    QTest::newRow("comma") << "1,5" << 3 << refused;
    QTest::newRow("minus") << "-5" << 3 << refused;
    QTest::newRow("line break") << "12\n" << 3 << refused;
    QTest::newRow("tab") << "\t12" << 3 << refused;
    QTest::newRow("markup") << "<b>1</b>" << 6 << refused;
    QTest::newRow("full-width digits") << QString::fromUtf8("\xef\xbc\x91\xef\xbc\x92") << 6 << refused;
}

void TestEntryText::accepted()
{
    QFETCH(QString, text);
    QFETCH(int, maxDigits);
    QFETCH(std::optional<std::string>, kept);
    QCOMPARE(AcceptedEntryText(text.toStdString(), maxDigits), kept);
}

QTEST_APPLESS_MAIN(TestEntryText)
#include "tst_entrytext.moc"
