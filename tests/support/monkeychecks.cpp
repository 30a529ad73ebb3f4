#include "tests/support/monkeychecks.h"

#include "core/calcstate.h"
#include "core/entrylimits.h"
#include "layout/layout.h"
#include "ui/calculatorwindow.h"
#include "ui/qtcontrolview.h"

#include <QAbstractButton>
#include <QLineEdit>

namespace {

Rgb ToRgb(const QColor &color)
{
    return {static_cast<unsigned char>(color.red()), static_cast<unsigned char>(color.green()),
            static_cast<unsigned char>(color.blue())};
}

// The program's table of limits is the test's.
std::optional<MonkeyChecks::Failure> CheckLimitsTable()
{
    for (const MonkeyChecks::Entry &e : MonkeyChecks::Entries()) {
        const EntryRow *limits = FindEntry(e.id);
        if (!limits || limits->field != e.field || limits->low != e.low || limits->high != e.high)
            return MonkeyChecks::Failure{QStringLiteral("entry limits"),
                                         QStringLiteral("%1 has other limits than %2 to %3")
                                             .arg(QLatin1String(Layout::Of(e.id).name))
                                             .arg(e.low)
                                             .arg(e.high)};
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

WindowSnapshot MonkeyChecks::Snapshot(const CalculatorWindow &window)
{
    WindowSnapshot snapshot;
    snapshot.separator = std::string(window.View().DecimalSeparator());
    const QWidget *focus = window.focusWidget();
    for (const ControlLayout &layout : Layout::Controls()) {
        WindowSnapshot::Control &c = snapshot[layout.id];
        const QWidget *widget = window.Control(layout.id);
        c.name = layout.name;
        c.shown = widget->isVisibleTo(&window);
        if (widget == focus)
            snapshot.focus = layout.id;
        if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
            c.checked = button->isChecked();
        if (layout.kind == Kind::TextBox)
            c.text = window.View().Text(layout.id);
        if (const auto *edit = qobject_cast<const QLineEdit *>(widget)) {
            c.back = ToRgb(edit->palette().color(QPalette::Base));
            c.fore = ToRgb(edit->palette().color(QPalette::Text));
        }
    }
    return snapshot;
}

std::optional<MonkeyChecks::Failure> MonkeyChecks::Check(const CalculatorWindow &window)
{
    if (auto failure = CheckLimitsTable())
        return failure;
    for (const Entry &e : Entries()) {
        if (!qobject_cast<const QLineEdit *>(window.Control(e.id)))
            return Failure{QStringLiteral("entry left"),
                           QStringLiteral("%1 is no line edit").arg(QLatin1String(Layout::Of(e.id).name))};
    }
    if (const auto failure = rules_.Check(window.State(), Snapshot(window)))
        return Failure{QString::fromStdString(failure->rule), QString::fromStdString(failure->detail)};
    return std::nullopt;
}

bool MonkeyChecks::HoldsValue(const QString &text, float low, float high)
{
    return WindowRules::HoldsValue(text.toStdString(), low, high);
}

bool MonkeyChecks::IsKnownMessage(const QString &text, const QString &title)
{
    return WindowRules::IsKnownMessage(text.toStdString(), title.toStdString(), ".");
}
