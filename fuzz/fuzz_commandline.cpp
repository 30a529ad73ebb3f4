// Any command line through the option reader, the calculation and every output format: the exit
// status is 0, 1 or 2, nothing reaches standard output unless it is 0, and json and csv output
// parse, with every result a plain number, the field report's among them.
#include "cli/commandline.h"
#include "fuzz/fuzzinput.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <vector>

namespace {

// The regions the output follows: a full stop, a comma, and a separator of two bytes.
const std::array<QLocale, 3> Regions{QLocale::c(), QLocale(QLocale::German, QLocale::Germany),
                                     QLocale(QLocale::Arabic, QLocale::Egypt)};

constexpr std::array<std::string_view, 4> Results{"battery_capacity_mah", "total_daily_use_mah", "battery_life_days",
                                                  "total_transmissions"};

bool IsPlainNumber(std::string_view text)
{
    if (text.empty() || text.front() == '.' || text.back() == '.')
        return false;
    return text.find_first_not_of("0123456789.") == std::string_view::npos && text.find('.') == text.rfind('.');
}

bool IsIsoDate(std::string_view text)
{
    return text.size() == 10 && text[4] == '-' && text[7] == '-'
           && std::string_view(text).substr(0, 4).find_first_not_of("0123456789") == std::string_view::npos;
}

// The fields of one csv record in standard quoting; false when the quoting is broken.
bool CsvFields(std::string_view line, std::vector<std::string> &fields)
{
    fields.assign(1, std::string());
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted) {
            if (c != '"')
                fields.back() += c;
            else if (i + 1 < line.size() && line[i + 1] == '"')
                fields.back() += line[++i];
            else
                quoted = false;
        } else if (c == ',') {
            fields.emplace_back();
        } else if (c == '"' && fields.back().empty()) {
            quoted = true;
        } else if (c == '"' || c == '\r') {
            return false;
        } else {
            fields.back() += c;
        }
    }
    return !quoted;
}

void CheckCsv(const std::string &out)
{
    std::istringstream lines(out);
    std::string line;
    std::vector<std::string> header;
    std::vector<std::string> row;
    if (!std::getline(lines, line) || !CsvFields(line, header) || header.size() < Results.size() + 1)
        Broken("csv parses", "no header in\n" + out);
    // The calculator's results come just before its note; the field report's columns follow it.
    const std::size_t note = static_cast<std::size_t>(std::find(header.begin(), header.end(), "note") - header.begin());
    if (note == header.size() || note < Results.size())
        Broken("csv parses", "no note column in\n" + out);
    const std::size_t firstResult = note - Results.size();
    int rows = 0;
    while (std::getline(lines, line)) {
        if (!CsvFields(line, row) || row.size() != header.size())
            Broken("csv parses", "row \"" + line + "\" under \"" + out.substr(0, out.find('\n')) + '"');
        const bool overDay = !row[note].empty();
        for (std::size_t i = note + 1; i < row.size(); ++i) {
            const bool date = header[i] == "installed" || header[i] == "replace_by";
            const std::string_view value = header[i] == "field_temperature_c" && row[i].starts_with('-')
                                               ? std::string_view(row[i]).substr(1)
                                               : std::string_view(row[i]);
            if (!value.empty() && (date ? !IsIsoDate(value) : !IsPlainNumber(value)))
                Broken("csv field columns are plain numbers and dates",
                       "\"" + row[i] + "\" in column " + header[i] + " of \"" + line + '"');
        }
        for (std::size_t i = firstResult; i < firstResult + Results.size(); ++i) {
            // After the over-a-day message only the capacity is shown.
            const bool empty = overDay && i > firstResult;
            if (empty ? !row[i].empty() : !IsPlainNumber(row[i]))
                Broken("csv results are plain numbers",
                       "\"" + row[i] + "\" in column " + header[i] + " of \"" + line + '"');
        }
        ++rows;
    }
    if (rows == 0 || out.back() != '\n')
        Broken("csv parses", "no rows, or no newline at the end, in\n" + out);
}

void CheckJson(const std::string &out)
{
    QJsonParseError error;
    const QJsonDocument json = QJsonDocument::fromJson(QByteArray::fromStdString(out), &error);
    if (error.error != QJsonParseError::NoError || !json.isObject())
        Broken("json parses", error.errorString().toStdString() + " in\n" + out);
    for (const std::string_view key : Results) {
        const QJsonValue value = json.object().value(QLatin1String(key.data(), static_cast<qsizetype>(key.size())));
        if (!value.isDouble() || value.toDouble() < 0)
            Broken("json results are numbers", std::string(key) + " in\n" + out);
    }
    if (!json.object().value(QLatin1String("inputs")).isObject())
        Broken("json parses", "no inputs in\n" + out);
    const QJsonObject breakdown = json.object().value(QLatin1String("breakdown")).toObject();
    if (breakdown.size() != 6)
        Broken("json has the breakdown", out);
    for (const QJsonValue &value : breakdown)
        if (!value.isDouble() || value.toDouble() < 0)
            Broken("json breakdown holds numbers", out);
    for (const char *date : {"installed", "replace_by"})
        if (!IsIsoDate(json.object().value(QLatin1String(date)).toString().toStdString()))
            Broken("json dates are YYYY-MM-DD", out);
    const QJsonValue field = json.object().value(QLatin1String("field"));
    for (const QJsonValue &value : field.toObject())
        if (!value.isDouble())
            Broken("json field values are numbers", out);
    const QJsonValue target = json.object().value(QLatin1String("target"));
    for (const QJsonValue &value : target.toObject())
        if (!value.isDouble() && !value.isNull())
            Broken("json target values are numbers or null", out);
}

// The format the arguments ask for, as the option reader takes them: the last one given, and
// csv for a sweep.
std::string Format(const QStringList &arguments)
{
    std::string format = "text";
    bool sweep = false;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &a = arguments[i];
        if (a == QLatin1String("--"))
            break;
        if (a == QLatin1String("--format") && i + 1 < arguments.size())
            format = arguments[++i].toStdString();
        else if (a.startsWith(QLatin1String("--format=")))
            format = a.mid(9).toStdString();
        else if (a == QLatin1String("--sweep") || a.startsWith(QLatin1String("--sweep=")))
            sweep = true;
    }
    return sweep ? "csv" : format;
}

// How many rows the last sweep of the arguments asks for, as far as its numbers are digits.
long long SweepRows(const QStringList &arguments)
{
    QString sweep;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &a = arguments[i];
        if (a == QLatin1String("--"))
            break;
        if (a == QLatin1String("--sweep") && i + 1 < arguments.size())
            sweep = arguments[++i];
        else if (a.startsWith(QLatin1String("--sweep=")))
            sweep = a.mid(8);
    }
    const QStringList parts = sweep.mid(sweep.indexOf(QLatin1Char('=')) + 1).split(QLatin1Char(':'));
    const auto number = [](const QString &text) {
        bool ok = false;
        const long long value = text.toLongLong(&ok);
        return ok && value > 0 ? value : 1;
    };
    if (parts.size() < 2)
        return 1;
    const long long step = parts.size() > 2 ? number(parts[2]) : 1;
    return std::llabs(number(parts[1]) - number(parts[0])) / step + 1;
}

std::string Show(const QStringList &arguments)
{
    std::string shown;
    for (const QString &a : arguments)
        shown += " [" + a.toStdString() + ']';
    return shown;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    // The option reader's help names the program from the application.
    static QCoreApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzInput in(data, size);
    QLocale::setDefault(Regions[in.Below(Regions.size())]);

    // The arguments are the rest, separated by zero bytes.
    QStringList arguments{QStringLiteral("zmr-battery-life")};
    const std::string_view rest = in.Rest();
    std::size_t start = 0;
    while (start <= rest.size() && arguments.size() < 64) {
        const std::size_t end = std::min(rest.find('\0', start), rest.size());
        arguments << QString::fromUtf8(rest.data() + start, static_cast<qsizetype>(end - start));
        start = end + 1;
    }

    // A long sweep repeats what a short one runs; under the sanitizers a hundred thousand rows
    // take twenty seconds.
    if (SweepRows(arguments) > 2000)
        return -1;

    std::ostringstream out;
    std::ostringstream err;
    const int status = CommandLine::Execute(arguments, out, err);
    const std::string output = out.str();
    if (status < 0 || status > 2)
        Broken("exit status 0, 1 or 2", std::to_string(status) + " for" + Show(arguments));
    if (status != 0 && !output.empty())
        Broken("no output unless the status is 0", "status " + std::to_string(status) + " for" + Show(arguments));
    if (status != 0 && err.str().empty())
        Broken("a refusal says why", "status " + std::to_string(status) + " for" + Show(arguments));
    if (status != 0)
        return 0;
    if (output.empty())
        Broken("output when the status is 0", Show(arguments));
    // The help and the version ("--h" and "-version" among their spellings) print no results.
    if (output.starts_with("Usage: zmr-battery-life") || output.starts_with("zmr-battery-life "))
        return 0;
    const std::string format = Format(arguments);
    if (format == "json")
        CheckJson(output);
    else if (format == "csv")
        CheckCsv(output);
    else if (format == "text" && (output.find("nan") != std::string::npos || output.find("inf") != std::string::npos))
        Broken("text results are plain numbers", output);
    return 0;
}
