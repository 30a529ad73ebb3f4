#include "cli/fieldoutput.h"

#include "core/replacedate.h"

#include <QDate>

#include <array>
#include <string_view>

namespace {

// The keys of the field conditions and of the target in json; csv names them after their object.
constexpr std::array<std::string_view, 8> FieldKeys{
    "temperature_c",       "capacity_share_percent", "self_discharge_percent_per_month",
    "reserve_percent",     "usable_capacity_mah",    "battery_life_days",
    "total_transmissions", "self_discharge_mah"};
constexpr std::array<std::string_view, 3> TargetKeys{"days", "most_uses_per_day", "smallest_capacity_mah"};

// The width of the result area's labels, as the command line's text aligns them.
constexpr std::size_t LabelWidth = 22;

std::array<std::string, 8> FieldValues(const FieldReport::Field &f)
{
    return {std::to_string(f.temperatureC),
            f.shareText,
            f.selfDischargeText,
            std::to_string(f.life.reservePercent),
            f.usableText,
            f.life.lifeText,
            f.life.transmissionsText,
            f.selfDischargeMahText};
}

std::string Number(const std::optional<int> &value, std::string_view none)
{
    return value ? std::to_string(*value) : std::string(none);
}

std::array<std::string, 3> TargetValues(const FieldReport::Target &t, std::string_view none)
{
    return {std::to_string(t.days), Number(t.mostUsesPerDay, none), Number(t.smallestCapacityMah, none)};
}

// The characters of UTF-8 text, as a terminal lines them up ("°" is two bytes and one character).
std::size_t Characters(std::string_view text)
{
    std::size_t count = 0;
    for (char c : text)
        count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return count;
}

void Line(std::string &out, std::string_view label, const std::string &value, std::size_t width = LabelWidth)
{
    out += label;
    const std::size_t shown = Characters(label);
    out.append(width > shown ? width - shown : 1, ' ');
    out += value;
    out += '\n';
}

std::string LocaleDate(std::chrono::year_month_day date, const QLocale &locale)
{
    const QDate day(static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
                    static_cast<int>(static_cast<unsigned>(date.day())));
    return locale.toString(day, QLocale::LongFormat).toStdString();
}

template <std::size_t N>
void JsonObject(std::string &out, std::string_view name, const std::array<std::string_view, N> &keys,
                const std::array<std::string, N> &values)
{
    out += ",\n  \"";
    out += name;
    out += "\": {";
    for (std::size_t i = 0; i < N; ++i) {
        out += i ? ",\n    \"" : "\n    \"";
        out += keys[i];
        out += "\": ";
        out += values[i];
    }
    out += "\n  }";
}

} // namespace

std::string FieldOutput::Text(const FieldReport &report, const QLocale &locale)
{
    std::string out = "\nWhere the charge goes, mAH a day and share of the total:\n";
    std::size_t width = 0;
    for (const FieldReport::Use &use : report.breakdown)
        width = std::max(width, use.part->name.size());
    for (const FieldReport::Use &use : report.breakdown) {
        std::string value = use.mahText;
        value.insert(0, value.size() < 7 ? 7 - value.size() : 0, ' ');
        std::string share = use.shareText;
        share.insert(0, share.size() < 6 ? 6 - share.size() : 0, ' ');
        Line(out, "  " + std::string(use.part->name), value + share + " %", width + 4);
    }
    out += '\n';
    if (report.field) {
        const FieldReport::Field &f = *report.field;
        out += "Field conditions, from the rating to the days:\n";
        if (f.noFigures)
            out += std::string("  ") + NoFiguresNote + '\n';
        std::size_t steps = 0;
        for (const FieldReport::Field::Step &step : f.chain)
            steps = std::max(steps, Characters(step.label));
        for (const FieldReport::Field::Step &step : f.chain)
            Line(out, "  " + step.label, step.value + ' ' + std::string(step.unit), steps + 4);
        Line(out, "Field Life:", f.life.lifeText + " Days");
        Line(out, "Field Transmissions:", f.life.transmissionsText + " Transmissions");
    }
    Line(out, "Installed:", LocaleDate(report.installed, locale));
    Line(out, "Replace By:", LocaleDate(report.replaceBy, locale));
    if (report.target) {
        const FieldReport::Target &t = *report.target;
        Line(out, "Must Last:", std::to_string(t.days) + " Days");
        Line(out, "  Most uses a day:", Number(t.mostUsesPerDay, NoneWithinLimits));
        Line(out, "  Smallest capacity:",
             t.smallestCapacityMah ? std::to_string(*t.smallestCapacityMah) + " mAH" : std::string(NoneWithinLimits));
    }
    return out;
}

void FieldOutput::ExtendJson(const FieldReport &report, std::string &json)
{
    // The object ends in "\n}\n": its members go on before that.
    json.resize(json.size() - 3);
    std::array<std::string_view, 6> keys;
    std::array<std::string, 6> values;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        keys[i] = report.breakdown[i].part->key;
        values[i] = report.breakdown[i].mahText;
    }
    JsonObject(json, "breakdown", keys, values);
    json += ",\n  \"installed\": \"" + ReplaceDate::IsoText(report.installed) + '"';
    json += ",\n  \"replace_by\": \"" + ReplaceDate::IsoText(report.replaceBy) + '"';
    if (report.field)
        JsonObject(json, "field", FieldKeys, FieldValues(*report.field));
    if (report.target)
        JsonObject(json, "target", TargetKeys, TargetValues(*report.target, "null"));
    json += "\n}\n";
}

void FieldOutput::ExtendCsvHeader(std::string &csv)
{
    csv.pop_back();
    for (const DailyUsePart &part : DailyUseParts)
        csv += ',' + std::string(part.key);
    csv += ",installed,replace_by";
    for (std::string_view key : FieldKeys)
        csv += ",field_" + std::string(key);
    for (std::string_view key : TargetKeys)
        csv += ",target_" + std::string(key);
    csv += '\n';
}

void FieldOutput::ExtendCsvRow(const FieldReport *report, const FieldInputs &inputs, std::string &csv)
{
    csv.pop_back();
    for (const FieldReport::Use &use : report ? report->breakdown : std::array<FieldReport::Use, 6>{})
        csv += ',' + use.mahText;
    csv += ',';
    // The install date stands also beside a row that counted nothing.
    if (report)
        csv += ReplaceDate::IsoText(report->installed);
    else if (inputs.installed)
        csv += ReplaceDate::IsoText(*inputs.installed);
    csv += ',';
    if (report)
        csv += ReplaceDate::IsoText(report->replaceBy);
    std::array<std::string, 8> field;
    if (report && report->field)
        field = FieldValues(*report->field);
    for (const std::string &value : field)
        csv += ',' + value;
    std::array<std::string, 3> target;
    if (report && report->target)
        target = TargetValues(*report->target, "");
    else if (inputs.targetDays)
        target[0] = std::to_string(*inputs.targetDays);
    for (const std::string &value : target)
        csv += ',' + value;
    csv += '\n';
}
