#include "cli/report.h"

#include "core/entrylimits.h"
#include "core/inputwords.h"
#include "layout/layout.h"
#include "session/calculation.h"

#include <array>
#include <span>
#include <string_view>

namespace {

// A result box of the window with its label and unit, and its key in json and csv.
struct Result {
    Ctl box;
    Ctl label;
    Ctl unit;
    std::string_view key;
};

constexpr std::array<Result, 4> Results{{
    {Ctl::txtCapacity, Ctl::Label12, Ctl::Label18, "battery_capacity_mah"},
    {Ctl::txtTotalUse, Ctl::Label13, Ctl::Label19, "total_daily_use_mah"},
    {Ctl::txtBatteryLife, Ctl::Label14, Ctl::Label20, "battery_life_days"},
    {Ctl::txtTransmissions, Ctl::Label15, Ctl::Label21, "total_transmissions"},
}};

std::string_view Chosen(const Calculation &calc, std::span<const Choice> choices)
{
    for (const Choice &c : choices)
        if (calc.IsChecked(c.option))
            return c.name;
    return {};
}

std::string_view Radio(const Calculation &calc)
{
    for (const Choice &c : RadioChoices)
        if (calc.IsChecked(c.option))
            return Layout::Of(c.option).text;
    return {};
}

bool BatterySaver(const Calculation &calc)
{
    return calc.IsChecked(Ctl::ckbBatterySaver);
}

void AppendCsvField(std::string &out, std::string_view field)
{
    if (field.find_first_of(",\"\n\r") == std::string_view::npos) {
        out += field;
        return;
    }
    out += '"';
    for (char c : field) {
        if (c == '"')
            out += '"';
        out += c;
    }
    out += '"';
}

} // namespace

std::string Report::Text(const Calculation &calc)
{
    std::size_t width = 0;
    for (const Result &r : Results)
        width = std::max(width, std::string_view(Layout::Of(r.label).text).size());
    std::string out;
    for (const Result &r : Results) {
        const std::string_view label = Layout::Of(r.label).text;
        out += label;
        out.append(width + 2 - label.size(), ' ');
        out += calc.Shown(r.box);
        out += ' ';
        out += Layout::Of(r.unit).text;
        out += '\n';
    }
    return out;
}

std::string Report::Json(const Calculation &calc)
{
    std::string out = "{\n";
    for (const Result &r : Results) {
        out += "  \"";
        out += r.key;
        out += "\": ";
        out += calc.Shown(r.box);
        out += ",\n";
    }
    out += "  \"inputs\": {\n    \"radio\": \"";
    out += Radio(calc);
    out += "\",\n    \"battery\": \"";
    out += Chosen(calc, BatteryChoices);
    out += "\",\n    \"operation\": \"";
    out += Chosen(calc, OperationChoices);
    out += "\",\n    \"battery_saver\": ";
    out += BatterySaver(calc) ? "true" : "false";
    for (const EntryRow &o : UsageEntries) {
        out += ",\n    \"";
        out += o.key;
        out += "\": ";
        out += calc.Shown(o.id);
    }
    out += "\n  }\n}\n";
    return out;
}

std::string Report::CsvHeader()
{
    std::string out = "radio,battery,operation,battery_saver";
    for (const EntryRow &o : UsageEntries) {
        out += ',';
        out += o.key;
    }
    for (const Result &r : Results) {
        out += ',';
        out += r.key;
    }
    out += ",note\n";
    return out;
}

void Report::AppendCsvRow(const Calculation &calc, std::string &out)
{
    out += Radio(calc);
    out += ',';
    out += Chosen(calc, BatteryChoices);
    out += ',';
    out += Chosen(calc, OperationChoices);
    out += BatterySaver(calc) ? ",yes" : ",no";
    for (const EntryRow &o : UsageEntries) {
        out += ',';
        out += calc.Shown(o.id);
    }
    const bool overDay = calc.OverDay();
    for (const Result &r : Results) {
        out += ',';
        // The capacity is the battery's, not a result of the calculation.
        if (!overDay || r.box == Ctl::txtCapacity)
            out += calc.Shown(r.box);
    }
    out += ',';
    if (overDay) {
        const TextControlView::Message &m = calc.Messages().back();
        AppendCsvField(out, m.title + ": " + m.text);
    }
    out += '\n';
}
