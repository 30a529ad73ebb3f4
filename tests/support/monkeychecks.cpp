#include "tests/support/monkeychecks.h"

#include "tests/support/fakecontrolview.h"

#include "core/calcbattery.h"
#include "core/calcstate.h"
#include "core/numbertext.h"
#include "ui/calculatorwindow.h"
#include "layout/layout.h"
#include "ui/qtcontrolview.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QRegularExpression>

#include <cmath>

namespace {

using Failure = MonkeyChecks::Failure;

constexpr std::array TextBoxes{Ctl::txtTimesDay, Ctl::txtRespondTime, Ctl::txtTXperUse, Ctl::txtAvgTXTime,
                               Ctl::txtAvgRXTime, Ctl::txtCustom, Ctl::txtTotalUse, Ctl::txtCapacity,
                               Ctl::txtBatteryLife, Ctl::txtTransmissions};

QString Name(Ctl id)
{
    return QLatin1String(Layout::Of(id).name);
}

// Through the view, whatever widget shows the text.
QString TextOf(const CalculatorWindow &window, Ctl id)
{
    return QString::fromStdString(window.View().Text(id));
}

bool IsChecked(const CalculatorWindow &window, Ctl id)
{
    return static_cast<const QAbstractButton *>(window.Control(id))->isChecked();
}

bool IsShown(const CalculatorWindow &window, Ctl id)
{
    return window.Control(id)->isVisibleTo(&window);
}

float Read(const CalculatorWindow &window, const QString &text)
{
    return static_cast<float>(ReadNumber(text.toStdString(), window.View().DecimalSeparator()));
}

std::optional<Failure> Fail(const char *check, QString detail)
{
    return Failure{QLatin1String(check), std::move(detail)};
}

std::optional<Failure> CheckCurrents(const CalcState &s)
{
    if (s.OffCurrent != 0.8f || s.OnCurrent != 107.0f || s.SaverCurrent != 67.8f || s.RXCurrent != 189.0f)
        return Fail("fixed currents", QStringLiteral("OffCurrent %1, OnCurrent %2, SaverCurrent %3, RXCurrent %4")
                                          .arg(s.OffCurrent).arg(s.OnCurrent).arg(s.SaverCurrent).arg(s.RXCurrent));
    return std::nullopt;
}

std::optional<Failure> CheckNumberForms(const CalculatorWindow &window)
{
    for (const Ctl id : TextBoxes) {
        const QString text = TextOf(window, id);
        if (!MonkeyChecks::IsPlainNumber(text))
            return Fail("number form", QStringLiteral("%1 shows \"%2\"").arg(Name(id), text));
    }
    return std::nullopt;
}

std::optional<Failure> CheckEntries(const CalculatorWindow &window)
{
    const QWidget *focus = window.focusWidget();
    const CalcState &s = window.State();
    for (const MonkeyChecks::Entry &e : MonkeyChecks::Entries()) {
        const auto *edit = qobject_cast<const QLineEdit *>(window.Control(e.id));
        if (!edit)
            return Fail("entry left", QStringLiteral("%1 is no line edit").arg(Name(e.id)));
        const QString text = edit->text();
        const bool focused = edit == focus;
        if (!focused && !MonkeyChecks::HoldsValue(text, e.low, e.high))
            return Fail("entry left", QStringLiteral("%1 holds \"%2\" without the focus (limits %3 to %4)")
                                          .arg(Name(e.id), text).arg(e.low).arg(e.high));
        const QColor back = edit->palette().color(QPalette::Base);
        const QColor fore = edit->palette().color(QPalette::Text);
        const QColor wantBack = focused ? Qt::black : Qt::white;
        const QColor wantFore = focused ? Qt::white : Qt::black;
        if (back != wantBack || fore != wantFore)
            return Fail("entry colours", QStringLiteral("%1 %2 the focus shows %3 on %4")
                                             .arg(Name(e.id), focused ? QStringLiteral("with") : QStringLiteral("without"),
                                                  fore.name(), back.name()));
        if (e.id != Ctl::txtCustom && s.*(e.field) != Read(window, text))
            return Fail("entry value", QStringLiteral("%1 shows \"%2\" but holds %3").arg(Name(e.id), text).arg(s.*(e.field)));
    }
    if (s.ResetTime != (s.RespondTime > 10 ? s.RespondTime : 10.0f))
        return Fail("ResetTime", QStringLiteral("ResetTime %1 with RespondTime %2").arg(s.ResetTime).arg(s.RespondTime));
    return std::nullopt;
}

std::optional<Failure> CheckSelections(const CalculatorWindow &window)
{
    const CalcState &s = window.State();
    const auto one = [&](std::initializer_list<Ctl> group) {
        int checked = 0;
        for (const Ctl id : group)
            checked += IsChecked(window, id);
        return checked == 1;
    };
    if (!one({Ctl::optZMR130, Ctl::optZMR270}) || !one({Ctl::optAlkaline, Ctl::optNiCd, Ctl::optCustom})
        || !one({Ctl::optTurnoff, Ctl::optIntercom}))
        return Fail("selections", QStringLiteral("an option group has not exactly one option selected"));

    const float txCurrent = IsChecked(window, Ctl::optZMR130) ? 550.0f : 427.0f;
    if (s.TXCurrent != txCurrent)
        return Fail("selections", QStringLiteral("TXCurrent %1, expected %2").arg(s.TXCurrent).arg(txCurrent));

    const bool custom = IsChecked(window, Ctl::optCustom);
    const QString customText = TextOf(window, Ctl::txtCustom);
    const QString capacityText = custom ? customText
        : IsChecked(window, Ctl::optAlkaline) ? QStringLiteral("14000") : QStringLiteral("5000");
    const float capacity = Read(window, capacityText);
    if (s.Capacity != capacity || TextOf(window, Ctl::txtCapacity) != capacityText)
        return Fail("selections", QStringLiteral("Capacity %1 and txtCapacity \"%2\", expected %3 and \"%4\"")
                                      .arg(s.Capacity).arg(TextOf(window, Ctl::txtCapacity)).arg(capacity).arg(capacityText));
    if (IsShown(window, Ctl::txtCustom) != custom || IsShown(window, Ctl::lblCustom) != custom)
        return Fail("selections", QStringLiteral("txtCustom or lblCustom %1 with optCustom %2")
                                      .arg(IsShown(window, Ctl::txtCustom) ? "shown" : "hidden", custom ? "selected" : "not selected"));

    const bool intercom = IsChecked(window, Ctl::optIntercom);
    const bool saver = IsChecked(window, Ctl::ckbBatterySaver);
    const float mode = !intercom ? 1.0f : saver ? 3.0f : 2.0f;
    if (s.OperationMode != mode)
        return Fail("OperationMode", QStringLiteral("OperationMode %1 with %2 and Battery Saver %3")
                                         .arg(s.OperationMode).arg(intercom ? "optIntercom" : "optTurnoff", saver ? "checked" : "unchecked"));
    if (IsShown(window, Ctl::ckbBatterySaver) != intercom || (!intercom && saver))
        return Fail("OperationMode", QStringLiteral("Battery Saver %1 and %2 with %3")
                                         .arg(IsShown(window, Ctl::ckbBatterySaver) ? "shown" : "hidden", saver ? "checked" : "unchecked",
                                              intercom ? "optIntercom" : "optTurnoff"));
    return std::nullopt;
}

std::optional<Failure> CheckResults(const CalculatorWindow &window)
{
    const CalcState &shown = window.State();
    // Only the entry being edited can ask for more than a day: leaving it puts its value back.
    const QWidget *focus = window.focusWidget();
    const bool inEntry = std::any_of(MonkeyChecks::Entries().begin(), MonkeyChecks::Entries().end(),
                                     [&](const MonkeyChecks::Entry &e) { return window.Control(e.id) == focus; });
    if (shown.CalcError == 1 && !inEntry)
        return Fail("over a day", QStringLiteral("DailyOnTime %1 with no entry focused").arg(shown.DailyOnTime));
    if (shown.CalcError == 1)
        return std::nullopt; // the over-a-day message left the results of an earlier calculation
    if (shown.CalcError != 0)
        return Fail("results", QStringLiteral("CalcError %1").arg(shown.CalcError));

    CalcState fresh = shown;
    FakeControlView view{std::string(window.View().DecimalSeparator())};
    CalcBattery(fresh, view);
    if (!view.Messages().empty())
        return Fail("results", QStringLiteral("CalcError 0, but a calculation on the state shows the over-a-day message"));
    for (const Ctl id : {Ctl::txtTotalUse, Ctl::txtBatteryLife, Ctl::txtTransmissions}) {
        const QString expected = QString::fromStdString(view.Text(id));
        if (TextOf(window, id) != expected)
            return Fail("results", QStringLiteral("%1 shows \"%2\", a fresh calculation \"%3\"")
                                       .arg(Name(id), TextOf(window, id), expected));
    }
    return std::nullopt;
}

} // namespace

const std::array<MonkeyChecks::Entry, 6> &MonkeyChecks::Entries()
{
    static const std::array<Entry, 6> entries{{
        {Ctl::txtTimesDay, &CalcState::TimesDay, 0, 100},
        {Ctl::txtRespondTime, &CalcState::RespondTime, 1, 255},
        {Ctl::txtTXperUse, &CalcState::TXperUse, 1, 20},
        {Ctl::txtAvgTXTime, &CalcState::AvgTXTime, 1, 255},
        {Ctl::txtAvgRXTime, &CalcState::AvgRXTime, 1, 255},
        {Ctl::txtCustom, &CalcState::Capacity, 100, 100000},
    }};
    return entries;
}

std::optional<MonkeyChecks::Failure> MonkeyChecks::Check(const CalculatorWindow &window)
{
    const CalcState &s = window.State();
    if (auto failure = CheckCurrents(s))
        return failure;
    if (auto failure = CheckNumberForms(window))
        return failure;
    if (auto failure = CheckEntries(window))
        return failure;
    if (auto failure = CheckSelections(window))
        return failure;
    return CheckResults(window);
}

bool MonkeyChecks::HoldsValue(const QString &text, float low, float high)
{
    static const QRegularExpression whole(QStringLiteral("^ *([0-9]+) *$"));
    const QRegularExpressionMatch match = whole.match(text);
    if (!match.hasMatch())
        return false;
    bool ok = false;
    const double value = match.captured(1).toDouble(&ok);
    return ok && value >= low && value <= high;
}

bool MonkeyChecks::IsPlainNumber(const QString &text)
{
    return std::none_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); });
}

bool MonkeyChecks::IsKnownMessage(const QString &text, const QString &title)
{
    if (title == QLatin1String(OverDayTitle))
        return text == QLatin1String(OverDayText);
    if (title != QLatin1String("Entered value is outside of limits"))
        return false;
    for (const Entry &e : Entries()) {
        if (text == QStringLiteral("Value must be between  %1 and  %2").arg(e.low).arg(e.high))
            return true;
    }
    return false;
}
