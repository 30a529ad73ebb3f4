// The field entries' rules as every face meets them: typing, leaving, what comes back after a
// refusal, and the widths of the bar of daily uses.

#include "core/fieldeditor.h"

#include <QtTest>

#include <numeric>

Q_DECLARE_METATYPE(FieldEntry)

class TestFieldEditor : public QObject {
    Q_OBJECT

private slots:
    void aVisitRefusedPutsBackItsStart_data();
    void aVisitRefusedPutsBackItsStart();
    void selfDischargeFollowsTheBatteryUntilTyped();
    void anEmptyTargetTakesTheTargetAway();
    void barWidthsFillTheBar_data();
    void barWidthsFillTheBar();
};

void TestFieldEditor::aVisitRefusedPutsBackItsStart_data()
{
    QTest::addColumn<FieldEntry>("entry");
    QTest::addColumn<QStringList>("typed"); // one text per keystroke
    QTest::addColumn<QString>("message");   // on leaving with the last
    QTest::addColumn<QString>("shown");     // what the entry shows then
    QTest::addColumn<bool>("conditionsOn");

    QTest::newRow("-10 stands, conditions on") << FieldEntry::Temperature << QStringList{"-", "-1", "-10"} << ""
                                                << "-10" << true;
    // "5" counted while typed; the refusal takes it back with the conditions it turned on.
    QTest::newRow("51 refused") << FieldEntry::Temperature << QStringList{"5", "51"}
                                << "Value must be between  -20 and  50" << "20" << false;
    QTest::newRow("a lone minus refused") << FieldEntry::Temperature << QStringList{"-"}
                                          << "Value must be between  -20 and  50" << "20" << false;
    QTest::newRow("comma decimals") << FieldEntry::SelfDischarge << QStringList{"1", "1,", "1,5"} << "" << "1,5" << true;
    QTest::newRow("full stop too") << FieldEntry::SelfDischarge << QStringList{"2.25"} << "" << "2,25" << true;
    QTest::newRow("three decimals refused") << FieldEntry::SelfDischarge << QStringList{"0,12", "0,125"}
                                            << "Value must be between  0 and  50" << "0,25" << false;
    QTest::newRow("reserve 90") << FieldEntry::Reserve << QStringList{"9", "90"} << "" << "90" << true;
    QTest::newRow("reserve 91 refused") << FieldEntry::Reserve << QStringList{"9", "91"}
                                        << "Value must be between  0 and  90" << "0" << false;
    QTest::newRow("target 0 refused") << FieldEntry::TargetDays << QStringList{"0"}
                                      << "Value must be between  1 and  36500" << "" << false;
    QTest::newRow("target 36500, conditions stay off") << FieldEntry::TargetDays << QStringList{"36500"} << ""
                                                       << "36500" << false;
}

void TestFieldEditor::aVisitRefusedPutsBackItsStart()
{
    QFETCH(FieldEntry, entry);
    QFETCH(QStringList, typed);
    QFETCH(QString, message);
    QFETCH(QString, shown);
    QFETCH(bool, conditionsOn);

    FieldEditor editor;
    editor.Entered(entry);
    for (const QString &text : typed)
        editor.Typed(entry, text.toStdString(), ",");
    QCOMPARE(QString::fromStdString(editor.Left(entry, typed.back().toStdString(), ",")), message);
    QCOMPARE(QString::fromStdString(editor.Text(entry, Ctl::optAlkaline, ",")), shown);
    QCOMPARE(editor.Inputs().conditionsOn, conditionsOn);
}

void TestFieldEditor::selfDischargeFollowsTheBatteryUntilTyped()
{
    FieldEditor editor;
    QVERIFY(editor.FollowsBattery(FieldEntry::SelfDischarge));
    QCOMPARE(editor.Text(FieldEntry::SelfDischarge, Ctl::optNiCd, "."), std::string("15"));
    QCOMPARE(editor.Text(FieldEntry::SelfDischarge, Ctl::optCustom, "."), std::string("0"));
    editor.Entered(FieldEntry::SelfDischarge);
    // Typing the battery's own figure still makes it the user's.
    QVERIFY(editor.Typed(FieldEntry::SelfDischarge, "15", "."));
    QCOMPARE(editor.Left(FieldEntry::SelfDischarge, "15", "."), std::string());
    QVERIFY(!editor.FollowsBattery(FieldEntry::SelfDischarge));
    QCOMPARE(editor.Text(FieldEntry::SelfDischarge, Ctl::optAlkaline, "."), std::string("15"));
}

void TestFieldEditor::anEmptyTargetTakesTheTargetAway()
{
    FieldEditor editor;
    editor.Entered(FieldEntry::TargetDays);
    QVERIFY(editor.Typed(FieldEntry::TargetDays, "400", "."));
    QCOMPARE(editor.Inputs().targetDays, std::optional<int>(400));
    QVERIFY(editor.Typed(FieldEntry::TargetDays, "", "."));
    QCOMPARE(editor.Inputs().targetDays, std::nullopt);
    QCOMPARE(editor.Left(FieldEntry::TargetDays, "", "."), std::string());
    QVERIFY(!editor.Inputs().AnyGiven());
}

void TestFieldEditor::barWidthsFillTheBar_data()
{
    QTest::addColumn<QList<double>>("shares");
    QTest::addColumn<int>("width");
    QTest::addColumn<QList<int>>("widths");

    // The start values' shares.
    QTest::newRow("start values") << QList<double>{6.9, 35.5, 4.9, 1.4, 6.9, 44.4} << 360
                                  << QList<int>{25, 128, 17, 5, 25, 160};
    // Three thirds of 100 pixels: the pixel left over goes to the first of the equal remainders.
    QTest::newRow("thirds") << QList<double>{1, 1, 1, 0, 0, 0} << 100 << QList<int>{34, 33, 33, 0, 0, 0};
    QTest::newRow("nothing used") << QList<double>{0, 0, 0, 0, 0, 0} << 100 << QList<int>{0, 0, 0, 0, 0, 0};
    QTest::newRow("no width") << QList<double>{1, 2, 3, 4, 5, 6} << 0 << QList<int>{0, 0, 0, 0, 0, 0};
}

void TestFieldEditor::barWidthsFillTheBar()
{
    QFETCH(QList<double>, shares);
    QFETCH(int, width);
    QFETCH(QList<int>, widths);

    std::array<double, 6> in{};
    std::copy(shares.begin(), shares.end(), in.begin());
    const std::array<int, 6> out = ShareBarWidths(in, width);
    QCOMPARE(QList<int>(out.begin(), out.end()), widths);
}

QTEST_APPLESS_MAIN(TestFieldEditor)
#include "tst_fieldeditor.moc"
