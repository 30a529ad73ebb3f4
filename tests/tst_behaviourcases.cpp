#include "tests/support/activewindow.h"
#include "tests/support/guidriver.h"
#include "tests/support/windowtestmain.h"

#include "core/fieldpanel.h"
#include "ui/calculatorwindow.h"
#include "ui/fieldopener.h"
#include "ui/fieldwindow.h"
#include "ui/resultbox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

#include <functional>
#include <span>

namespace {

// The table the page's browser tests read too.
const QString CasesFile = QStringLiteral(ZMR_BEHAVIOUR_CASES);

constexpr Ctl Entries[] = {Ctl::txtTimesDay,  Ctl::txtRespondTime, Ctl::txtTXperUse,
                           Ctl::txtAvgTXTime, Ctl::txtAvgRXTime,   Ctl::txtCustom};
constexpr Ctl Results[] = {Ctl::txtCapacity, Ctl::txtTotalUse, Ctl::txtBatteryLife, Ctl::txtTransmissions};
constexpr Ctl Choices[] = {Ctl::optZMR130, Ctl::optZMR270,  Ctl::optAlkaline, Ctl::optNiCd,
                           Ctl::optCustom, Ctl::optTurnoff, Ctl::optIntercom, Ctl::ckbBatterySaver};
constexpr Ctl Optional[] = {Ctl::txtCustom, Ctl::lblCustom, Ctl::ckbBatterySaver};

QJsonObject ReadTable()
{
    QFile file(CasesFile);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(CasesFile));
    return QJsonDocument::fromJson(file.readAll()).object();
}

bool ForWindow(const QJsonObject &c)
{
    const QJsonArray faces = c.value(QStringLiteral("faces")).toArray();
    return faces.isEmpty() || faces.contains(QStringLiteral("window"));
}

GuiDriver::Dismissal DismissalOf(const QString &answer)
{
    if (answer == QLatin1String("Enter"))
        return GuiDriver::Dismissal::PressEnter;
    if (answer == QLatin1String("Escape"))
        return GuiDriver::Dismissal::PressEscape;
    return GuiDriver::Dismissal::ClickOk;
}

QString Q(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The field window's control of a name the page gives the panels' controls, or null.
QWidget *FieldControl(const FieldWindow &field, const QString &name)
{
    if (const std::optional<FieldEntry> entry = FieldPanel::EntryNamed(name.toStdString()))
        return field.Entry(*entry);
    return name == Q(FieldPanel::SwitchName) ? field.findChild<QCheckBox *>(name) : nullptr;
}

bool IsFieldControl(const QString &name)
{
    return FieldPanel::EntryNamed(name.toStdString()) || name == Q(FieldPanel::SwitchName);
}

// The field window with the keyboard: opened as a user opens it (Ctrl+F in the calculator) the
// first time, else brought to the front as a click on it does.
FieldWindow *ActiveFieldWindow(GuiDriver &driver)
{
    CalculatorWindow &window = driver.Window();
    FieldWindow *field = window.Fields().Window();
    if (!field || !field->isVisible()) {
        QTest::keyClick(window.windowHandle(), Qt::Key_F, Qt::ControlModifier);
        field = window.Fields().Window();
    } else if (QApplication::activeWindow() != field) {
        field->activateWindow();
    }
    return field && ActiveWindow::Wait(field) ? field : nullptr;
}

// A click on a control of the field window, through it as the window system delivers it.
QString ClickField(GuiDriver &driver, const QString &name)
{
    FieldWindow *field = ActiveFieldWindow(driver);
    if (!field)
        return QStringLiteral("the field window does not open");
    QWidget *control = FieldControl(*field, name);
    if (!control)
        return QStringLiteral("no control of the field window named ") + name;
    // On the check box's own box and words, which may take less than the row it stands in.
    QRect target = control->rect();
    if (auto *box = qobject_cast<QCheckBox *>(control)) {
        QStyleOptionButton option;
        option.initFrom(box);
        option.text = box->text();
        target = box->style()->subElementRect(QStyle::SE_CheckBoxClickRect, &option, box);
    }
    QTest::mouseClick(field->windowHandle(), Qt::LeftButton, {}, control->mapTo(field, target.center()));
    return {};
}

// What an action says when the window system, not the program, keeps the runner from playing it.
const QString Unplayable = QStringLiteral("unplayable here: ");

// A click on the calculator while the field window has the keyboard activates the calculator first,
// as the window system does. A Wayland compositor does that only for a click that really comes
// through it, and lets no program take the activation: the runner's clicks are the program's own.
bool CalculatorActive(GuiDriver &driver)
{
    CalculatorWindow &window = driver.Window();
    if (QApplication::activeWindow() == &window)
        return true;
    window.activateWindow();
    return ActiveWindow::Wait(&window);
}

// Runs one action of the table: {"click": name}, {"type": text}, {"key": name}, {"paste": text}
// (through the clipboard and Shift+Insert, as the window takes a paste from the keyboard) or
// {"clipboard": text} (put on the clipboard only).
QString Act(GuiDriver &driver, const QJsonObject &action)
{
    if (action.contains(QStringLiteral("click"))) {
        const QString name = action.value(QStringLiteral("click")).toString();
        if (IsFieldControl(name))
            return ClickField(driver, name);
        const std::optional<Ctl> id = GuiDriver::FromName(name);
        if (id && !CalculatorActive(driver))
            return (ActiveWindow::OnWayland() ? Unplayable : QString())
                   + QStringLiteral("the calculator does not take the keyboard back");
        return id ? driver.Click(*id) : QStringLiteral("no control named ") + name;
    }
    if (action.contains(QStringLiteral("type"))) {
        for (const QChar c : action.value(QStringLiteral("type")).toString())
            driver.Type(c);
        return {};
    }
    if (action.contains(QStringLiteral("key")))
        return driver.Press(action.value(QStringLiteral("key")).toString());
    const bool paste = action.contains(QStringLiteral("paste"));
    if (paste || action.contains(QStringLiteral("clipboard"))) {
        const QString text = action.value(paste ? QStringLiteral("paste") : QStringLiteral("clipboard")).toString();
        QApplication::clipboard()->setText(text);
        if (!QTest::qWaitFor([&] { return QApplication::clipboard()->text() == text; }))
            return QStringLiteral("the clipboard does not take ") + text;
        return paste ? driver.Press(QStringLiteral("Shift+Insert")) : QString();
    }
    return QStringLiteral("unknown action ") + QString::fromUtf8(QJsonDocument(action).toJson(QJsonDocument::Compact));
}

QJsonArray Names(std::span<const Ctl> ids, const std::function<bool(Ctl)> &keep)
{
    QJsonArray names;
    for (const Ctl id : ids)
        if (keep(id))
            names.append(GuiDriver::Name(id));
    return names;
}

// What the user sees after the actions, in the table's words.
QJsonObject Observe(const GuiDriver &driver)
{
    QJsonObject seen;
    QJsonArray results;
    for (const Ctl id : Results)
        results.append(driver.Text(id));
    seen[QStringLiteral("results")] = results;
    QJsonObject entries;
    for (const Ctl id : Entries)
        entries[GuiDriver::Name(id)] = driver.Text(id);
    seen[QStringLiteral("entries")] = entries;
    seen[QStringLiteral("focus")] = driver.FocusName();
    const auto *focused = qobject_cast<const QLineEdit *>(QApplication::focusWidget());
    seen[QStringLiteral("selected")] = focused ? focused->selectedText() : QString();
    seen[QStringLiteral("highlighted")] = Names(Entries, [&](Ctl id) { return driver.IsHighlighted(id); });
    seen[QStringLiteral("checked")] =
        Names(Choices, [&](Ctl id) { return static_cast<const QAbstractButton *>(driver.Control(id))->isChecked(); });
    seen[QStringLiteral("shown")] =
        Names(Optional, [&](Ctl id) { return driver.Control(id)->isVisibleTo(&driver.Window()); });
    seen[QStringLiteral("messages")] = QJsonArray::fromStringList(driver.MessageLines());
    // The panels, once the field window has been opened.
    if (const FieldWindow *field = driver.Window().Fields().Window()) {
        QJsonObject fields;
        fields[QStringLiteral("on")] = field->findChild<QCheckBox *>(Q(FieldPanel::SwitchName))->isChecked();
        QJsonArray texts;
        for (const FieldEntryRow &row : FieldEntries)
            texts.append(field->Entry(row.entry)->text());
        fields[QStringLiteral("entries")] = texts;
        const auto result = [field](std::string_view name) { return field->findChild<ResultBox *>(Q(name))->text(); };
        fields[QStringLiteral("life")] = result(FieldPanel::LifeName);
        fields[QStringLiteral("mostUses")] = result(FieldPanel::MostUsesName);
        fields[QStringLiteral("smallestCapacity")] = result(FieldPanel::SmallestCapacityName);
        seen[QStringLiteral("fields")] = fields;
    }
    return seen;
}

} // namespace

// The window's behaviour cases of tests/cases/behaviour.json, played on the real window with real
// message boxes. ZMR_RECORD_BEHAVIOUR=FILE writes the table with what the window showed instead of
// comparing, to take the expected texts from the window itself when cases are added.
class TestBehaviourCases : public QObject {
    Q_OBJECT

private slots:
    void cases_data();
    void cases();
    void cleanupTestCase();

private:
    QJsonObject table_ = ReadTable();
    QJsonArray recorded_ = table_.value(QStringLiteral("cases")).toArray();
};

void TestBehaviourCases::cases_data()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < recorded_.size(); ++i) {
        const QJsonObject c = recorded_[i].toObject();
        if (ForWindow(c))
            QTest::newRow(qPrintable(c.value(QStringLiteral("name")).toString())) << i;
    }
}

void TestBehaviourCases::cases()
{
    QFETCH(int, index);
    QJsonObject c = recorded_[index].toObject();

    GuiDriver driver(GuiDriver::Boxes::Real);
    driver.SetDismissal(DismissalOf(c.value(QStringLiteral("answer")).toString()));
    QVERIFY(driver.Show());
    for (const QJsonValue action : c.value(QStringLiteral("actions")).toArray()) {
        const QString problem = Act(driver, action.toObject());
        if (problem.startsWith(Unplayable))
            QSKIP(qPrintable(problem));
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        // What the action started after its own events: the field window's check on leaving
        // shows its message once the focus has moved, and an entry's text is selected once the
        // click that gave it the focus is done.
        if (driver.Window().Fields().Window())
            QTest::qWait(20);
    }
    QCOMPARE(driver.EntryColourProblem(), QString());
    const QJsonObject seen = Observe(driver);

    if (qEnvironmentVariableIsSet("ZMR_RECORD_BEHAVIOUR")) {
        c[QStringLiteral("expected")] = seen;
        recorded_[index] = c;
        return;
    }
    const QJsonObject expected = c.value(QStringLiteral("expected")).toObject();
    QVERIFY2(!expected.isEmpty(), "the case has no expected state");
    const auto text = [](const QJsonValue &v) {
        return QString::fromUtf8(QJsonDocument(QJsonArray{v}).toJson(QJsonDocument::Compact));
    };
    for (auto it = expected.begin(); it != expected.end(); ++it) {
        const QString got = text(seen.value(it.key()));
        const QString want = text(it.value());
        QVERIFY2(got == want, qPrintable(QStringLiteral("%1: %2, expected %3").arg(it.key(), got, want)));
    }
}

void TestBehaviourCases::cleanupTestCase()
{
    const QString out = qEnvironmentVariable("ZMR_RECORD_BEHAVIOUR");
    if (out.isEmpty())
        return;
    QFile file(out);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    table_[QStringLiteral("cases")] = recorded_;
    file.write(QJsonDocument(table_).toJson(QJsonDocument::Indented));
}

WINDOW_TEST_MAIN(TestBehaviourCases)
#include "tst_behaviourcases.moc"
