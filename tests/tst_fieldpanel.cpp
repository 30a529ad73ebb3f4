#include "core/controlevents.h"
#include "core/entrylimits.h"
#include "core/fieldpanel.h"

#include <QtTest>

#include <optional>
#include <string>

namespace {

QString Q(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<int>(text.size()));
}

// One visit of an entry: the focus comes, the text becomes typed, the focus leaves.
struct Visit {
    const char *name;
    FieldEntry entry;
    const char *separator;
    const char *typed;
    // What the entry shows afterwards, the message shown ("" for none), and the value counted.
    const char *shown;
    const char *message;
    std::optional<int> counted;
    bool conditionsOn;
};

// The value the panel counts for the entry.
std::optional<int> Counted(const FieldInputs &inputs, FieldEntry entry, Ctl battery)
{
    switch (entry) {
    case FieldEntry::Temperature:
        return inputs.temperatureC;
    case FieldEntry::SelfDischarge:
        return inputs.SelfDischargeHundredths(battery);
    case FieldEntry::Reserve:
        return inputs.reservePercent;
    case FieldEntry::TargetDays:
        return inputs.targetDays;
    }
    return std::nullopt;
}

const Visit Visits[] = {
    {"a temperature within the limits", FieldEntry::Temperature, ".", "-10", "-10", "", -10, true},
    {"the lowest temperature", FieldEntry::Temperature, ".", "-20", "-20", "", -20, true},
    {"a temperature over the limits", FieldEntry::Temperature, ".", "51", "20", "Value must be between  -20 and  50", 20, false},
    {"a minus sign alone", FieldEntry::Temperature, ".", "-", "20", "Value must be between  -20 and  50", 20, false},
    {"an emptied temperature", FieldEntry::Temperature, ".", "", "20", "", 20, false},
    {"leading zeros are dropped", FieldEntry::Reserve, ".", "007", "7", "", 7, true},
    {"the greatest reserve", FieldEntry::Reserve, ".", "90", "90", "", 90, true},
    {"a reserve over the limits", FieldEntry::Reserve, ".", "91", "0", "Value must be between  0 and  90", 0, false},
    {"self-discharge with two decimals", FieldEntry::SelfDischarge, ".", "2.75", "2.75", "", 275, true},
    {"self-discharge with the locale's comma", FieldEntry::SelfDischarge, ",", "2,5", "2,5", "", 250, true},
    {"a full stop under the locale's comma", FieldEntry::SelfDischarge, ",", "2.25", "2,25", "", 225, true},
    {"self-discharge with three decimals", FieldEntry::SelfDischarge, ".", "2.755", "0.25",
     "Value must be between  0 and  50", 25, false},
    {"self-discharge over the limits", FieldEntry::SelfDischarge, ".", "50.01", "0.25",
     "Value must be between  0 and  50", 25, false},
    {"a separator without decimals", FieldEntry::SelfDischarge, ".", "3.", "0.25", "Value must be between  0 and  50",
     25, false},
    {"a target life", FieldEntry::TargetDays, ".", "150", "150", "", 150, false},
    {"the longest target, conditions stay off", FieldEntry::TargetDays, ".", "36500", "36500", "", 36500, false},
    {"a target of 0 days", FieldEntry::TargetDays, ".", "0", "", "Value must be between  1 and  36500", std::nullopt,
     false},
    {"an emptied target asks for none", FieldEntry::TargetDays, ".", "", "", "", std::nullopt, false},
};

} // namespace

class TestFieldPanel : public QObject {
    Q_OBJECT

private slots:
    void visits_data();
    void visits();
    void keyFilter();
    void selfDischargeFollowsTheBattery();
    void editsWithinTheLimitsCountAtOnce();
    void passingThroughChangesNothing();
};

void TestFieldPanel::visits_data()
{
    QTest::addColumn<int>("row");
    for (std::size_t i = 0; i < std::size(Visits); ++i)
        QTest::newRow(Visits[i].name) << static_cast<int>(i);
}

void TestFieldPanel::visits()
{
    QFETCH(int, row);
    const Visit &v = Visits[row];
    FieldPanel panel(v.separator);
    panel.Focus(v.entry, Ctl::optAlkaline);
    panel.Edit(v.entry, v.typed);
    const FieldPanel::Leaving leaving = panel.Leave(v.entry, Ctl::optAlkaline);
    QCOMPARE(Q(panel.Text(v.entry, Ctl::optAlkaline)), Q(v.shown));
    QCOMPARE(Q(leaving.message), Q(v.message));
    QCOMPARE(Q(leaving.title), Q(*v.message ? LimitTitle : ""));
    QCOMPARE(Counted(panel.Inputs(), v.entry, Ctl::optAlkaline), v.counted);
    QCOMPARE(panel.Inputs().conditionsOn, v.conditionsOn);
}

void TestFieldPanel::keyFilter()
{
    const FieldPanel dot(".");
    const FieldPanel comma(",");
    QVERIFY(dot.KeyPasses(FieldEntry::Temperature, '-'));
    QVERIFY(!dot.KeyPasses(FieldEntry::Reserve, '-'));
    QVERIFY(!dot.KeyPasses(FieldEntry::TargetDays, '.'));
    QVERIFY(dot.KeyPasses(FieldEntry::SelfDischarge, '.'));
    QVERIFY(!dot.KeyPasses(FieldEntry::SelfDischarge, ','));
    QVERIFY(comma.KeyPasses(FieldEntry::SelfDischarge, ','));
    QVERIFY(comma.KeyPasses(FieldEntry::SelfDischarge, '.'));
    QVERIFY(dot.KeyPasses(FieldEntry::Reserve, Key::Backspace));
    QVERIFY(!dot.KeyPasses(FieldEntry::Reserve, 'e'));
    QVERIFY(!dot.KeyPasses(FieldEntry::Reserve, '+'));
    // The longest texts of the limits: "-20", "50.00", "90", "36500".
    QVERIFY(FieldPanel::Fits(FieldEntry::Temperature, 3) && !FieldPanel::Fits(FieldEntry::Temperature, 4));
    QVERIFY(FieldPanel::Fits(FieldEntry::SelfDischarge, 5) && !FieldPanel::Fits(FieldEntry::SelfDischarge, 6));
    QVERIFY(FieldPanel::Fits(FieldEntry::Reserve, 2) && !FieldPanel::Fits(FieldEntry::Reserve, 3));
    QVERIFY(FieldPanel::Fits(FieldEntry::TargetDays, 5) && !FieldPanel::Fits(FieldEntry::TargetDays, 6));
    // A paste: every character through the filter, the whole within the length.
    QVERIFY(dot.Accepts(FieldEntry::SelfDischarge, "12.5"));
    QVERIFY(!dot.Accepts(FieldEntry::SelfDischarge, "12.555"));
    QVERIFY(!dot.Accepts(FieldEntry::Temperature, "1e1"));
    QVERIFY(!dot.Accepts(FieldEntry::Reserve, "\b"));
}

void TestFieldPanel::selfDischargeFollowsTheBattery()
{
    FieldPanel panel(",");
    QCOMPARE(Q(panel.Text(FieldEntry::SelfDischarge, Ctl::optAlkaline)), QString("0,25"));
    QCOMPARE(Q(panel.Text(FieldEntry::SelfDischarge, Ctl::optNiCd)), QString("15"));
    QCOMPARE(Q(panel.Text(FieldEntry::SelfDischarge, Ctl::optCustom)), QString("0"));
    // Visited and left as it was, it keeps following.
    panel.Focus(FieldEntry::SelfDischarge, Ctl::optNiCd);
    panel.Leave(FieldEntry::SelfDischarge, Ctl::optNiCd);
    QCOMPARE(Q(panel.Text(FieldEntry::SelfDischarge, Ctl::optAlkaline)), QString("0,25"));
    QVERIFY(!panel.Inputs().selfDischargeTyped);
    // A value refused keeps it following.
    panel.Focus(FieldEntry::SelfDischarge, Ctl::optAlkaline);
    panel.Edit(FieldEntry::SelfDischarge, "5");
    panel.Edit(FieldEntry::SelfDischarge, "55");
    QVERIFY(!panel.Leave(FieldEntry::SelfDischarge, Ctl::optAlkaline).message.empty());
    QCOMPARE(Q(panel.Text(FieldEntry::SelfDischarge, Ctl::optNiCd)), QString("15"));
    QVERIFY(!panel.Inputs().selfDischargeTyped);
    QVERIFY(!panel.Inputs().conditionsOn);
    // Typed, it stays.
    panel.Focus(FieldEntry::SelfDischarge, Ctl::optAlkaline);
    panel.Edit(FieldEntry::SelfDischarge, "3");
    panel.Leave(FieldEntry::SelfDischarge, Ctl::optAlkaline);
    QCOMPARE(Q(panel.Text(FieldEntry::SelfDischarge, Ctl::optNiCd)), QString("3"));
}

void TestFieldPanel::editsWithinTheLimitsCountAtOnce()
{
    FieldPanel panel(".");
    panel.Focus(FieldEntry::Temperature, Ctl::optAlkaline);
    panel.Edit(FieldEntry::Temperature, "-");
    QVERIFY(!panel.Inputs().conditionsOn);
    panel.Edit(FieldEntry::Temperature, "-5");
    QVERIFY(panel.Inputs().conditionsOn);
    QCOMPARE(panel.Inputs().temperatureC, -5);
    // Past the limits the last value within them counts until the check on leaving.
    panel.Edit(FieldEntry::Temperature, "-50");
    QCOMPARE(panel.Inputs().temperatureC, -5);
    panel.Leave(FieldEntry::Temperature, Ctl::optAlkaline);
    QCOMPARE(panel.Inputs().temperatureC, 20);
    QVERIFY(!panel.Inputs().conditionsOn);
    // The switch, and the install date: empty or no day of the calendar counts today.
    panel.SetConditionsOn(true);
    QVERIFY(panel.Inputs().conditionsOn);
    panel.SetInstalled("2025-02-28");
    QVERIFY(panel.Inputs().installed.has_value());
    panel.SetInstalled("2025-02-29");
    QVERIFY(!panel.Inputs().installed.has_value());
    panel.SetInstalled("");
    QVERIFY(!panel.Inputs().installed.has_value());
}

void TestFieldPanel::passingThroughChangesNothing()
{
    // The focus comes to each entry and leaves it with nothing typed, as Tab through the panel does.
    FieldPanel panel(".");
    for (const FieldEntryRow &row : FieldEntries) {
        panel.Focus(row.entry, Ctl::optAlkaline);
        const FieldPanel::Leaving leaving = panel.Leave(row.entry, Ctl::optAlkaline);
        QCOMPARE(Q(leaving.message), QString());
        QVERIFY(!leaving.restored);
    }
    QVERIFY(!panel.Inputs().AnyGiven());
    QVERIFY(!panel.Inputs().conditionsOn);
    // Self-discharge still follows the battery: the figure shown was never the user's.
    QVERIFY(!panel.Inputs().selfDischargeTyped);
    QCOMPARE(Q(panel.Text(FieldEntry::SelfDischarge, Ctl::optNiCd)), QString("15"));
}

QTEST_APPLESS_MAIN(TestFieldPanel)
#include "tst_fieldpanel.moc"

