#include "cli/commandline.h"

#include "chart/chartoutput.h"
#include "cli/fieldoutput.h"
#include "cli/report.h"
#include "core/entryhandlers.h"
#include "core/entrylimits.h"
#include "core/fieldconditions.h"
#include "core/fieldreport.h"
#include "core/inputwords.h"
#include "core/numbertext.h"
#include "core/replacedate.h"
#include "layout/layout.h"
#include "session/calculation.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDate>
#include <QLocale>

#include <iostream>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace {

constexpr const char *Program = "zmr-battery-life";

constexpr const char *Synopsis =
    "Usage: zmr-battery-life [--calculate [options]]\n"
    "  or:  zmr-battery-life --help | --version\n";

constexpr const char *Description =
    "Estimates how long the battery of a ZMR wireless callbox lasts. Without options it opens the "
    "calculator's window. With --calculate it prints the window's results for the options given "
    "instead; every option left out takes the window's start value.";

constexpr const char *ExitStatus =
    "\nExit status:\n"
    "  0  the results, the help or the version were printed\n"
    "  1  the operation needs more seconds than a day has (\"Data entry error\")\n"
    "  2  a value was refused (not a whole number within its limits), an option\n"
    "     was not understood or does not go with the others\n";

constexpr const char *Examples =
    "\nExamples:\n"
    "  zmr-battery-life --calculate --operation intercom --battery-saver\n"
    "      Intercom with Battery Saver, all else as the window starts.\n"
    "  zmr-battery-life --calculate --radio 270 --battery 10000 --format json\n"
    "      ZMR-270 on a 10000 mAH battery, as json.\n"
    "  zmr-battery-life --calculate --sweep uses-per-day=0:100:10 > uses.csv\n"
    "      A table for 0, 10, 20 ... 100 uses per day.\n"
    "  zmr-battery-life --calculate --sweep uses-per-day=0:100 --format svg > uses.svg\n"
    "      A chart of battery life and daily use from 0 to 100 uses per day.\n"
    "  zmr-battery-life --calculate --temperature -10 --reserve 20 --target-days 150\n"
    "      The life at -10 degrees C keeping 20 % in reserve, and what lasts 150 days.\n";

QString Q(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string Whole(float value)
{
    return SingleText(value, ".");
}

// "0 to 100" for an entry, from its limits.
std::string Limits(Ctl entry)
{
    const EntryRow &e = *FindEntry(entry);
    return Whole(e.low) + " to " + Whole(e.high);
}

// The field conditions' options and the target: the core's entries with their help.
struct FieldOption {
    FieldEntry entry;
    const char *valueName;
    const char *help;
};

constexpr std::array<FieldOption, 4> FieldOptions{{
    {FieldEntry::Temperature, "C",
     "Coldest temperature at the callbox, whole degrees C, -20 to 50; turns the field conditions on (default 20)."},
    {FieldEntry::SelfDischarge, "P",
     "Self-discharge, % of the remaining charge a month, 0 to 50 with up to two decimals; turns the field "
     "conditions on. Default: the battery's (0.25 alkaline, 15 NiCd, 0 custom)."},
    {FieldEntry::Reserve, "R", "Reserve, whole %, 0 to 90; turns the field conditions on (default 0)."},
    {FieldEntry::TargetDays, "N",
     "Must last: the target life, 1 to 36500 days; prints the most uses a day and the "
     "smallest capacity that reach it."},
}};

std::vector<QCommandLineOption> Options()
{
    std::vector<QCommandLineOption> options{
        {{"h", "help", "?"}, "Print this help and exit."},
        {{"v", "version"}, "Print the version and exit."},
        {"calculate", "Print the results instead of opening the window."},
        {"radio", "Radio model: 130 or 270 (or ZMR-130, ZMR-270); default 130.", "model"},
        {"battery",
         Q("Battery: alkaline, nicd, or a custom capacity, " + Limits(Ctl::txtCustom) + UnitAfterNumber(CustomCapacity)
           + "; default alkaline."),
         "battery"},
        {"operation", "Operation: auto-off (Auto Turn-Off) or intercom (Intercom); default auto-off.", "mode"},
        {"battery-saver", "Battery Saver; with intercom operation only."},
    };
    for (const EntryRow &o : UsageEntries) {
        const ControlLayout &entry = Layout::Of(o.id);
        options.emplace_back(Q(o.word),
                             Q(std::string(entry.accessibleName) + " " + Limits(o.id) + UnitAfterNumber(o)
                               + "; default " + entry.text + "."),
                             Q(o.valueName));
    }
    for (const FieldOption &o : FieldOptions)
        options.emplace_back(Q(RowOf(o.entry).word), Q(o.help), Q(o.valueName));
    options.emplace_back("installed",
                         "Install date, YYYY-MM-DD; default today. The battery is to be replaced by it plus the "
                         "whole days of its life.",
                         "date");
    options.emplace_back("details",
                         "With text: print where the charge goes, the field conditions, the replace-by date and "
                         "the target's answers (any of the options above prints them too).");
    options.emplace_back("format",
                         "Output: text (the window's labels, numbers and units, in the user's locale), "
                         "json, csv or svg (a chart of a --sweep); default text.",
                         "format");
    options.emplace_back("sweep",
                         "Print csv with one row for each value of NAME from FROM to TO in steps of STEP "
                         "(default 1), or with --format svg a chart of them. NAME is uses-per-day, "
                         "response-time, transmissions-per-use, transmission-length, message-length or battery "
                         "(a custom capacity).",
                         "NAME=FROM:TO[:STEP]");
    return options;
}

// The refusal of a command line: a message on standard error and the exit status for it.
int Refuse(std::ostream &err, const std::string &what, const std::string &why)
{
    err << Program << ": " << what << ": " << why << '\n';
    return CommandLine::Refused;
}

// The text the entry takes for value, or the window's message for the entry's limits.
std::optional<std::string> EntryText(Ctl entry, const std::string &value, std::string_view sep, std::string &message)
{
    std::optional<std::string> text = AcceptedText(entry, value);
    if (!text) {
        const EntryRow &e = *FindEntry(entry);
        message = LimitMessage(e.low, e.high, sep);
    }
    return text;
}

struct Sweep {
    const EntryRow *option = nullptr;
    long from = 0;
    long to = 0;
    long step = 1;
};

// What one command line asks for.
struct Request {
    Ctl radio = Ctl::optZMR130;
    Ctl battery = Ctl::optAlkaline;
    Ctl operation = Ctl::optTurnoff;
    bool batterySaver = false;
    std::vector<std::pair<Ctl, std::string>> entries;
    enum class Format { Text, Json, Csv, Svg } format = Format::Text;
    std::optional<Sweep> sweep;
    FieldInputs field;
    bool details = false;
};

// Each reader takes one group of options from the parsed command line into the request and
// returns the exit status of a refusal, if any.

// The option buttons and the check box: --radio, --battery, --operation, --battery-saver.
std::optional<int> ReadChoices(const QCommandLineParser &parser, std::string_view sep, Request &r, std::ostream &err)
{
    std::string message;
    if (parser.isSet("radio")) {
        const std::optional<Ctl> radio = ChoiceWords::Radio(parser.value("radio").toStdString());
        if (!radio)
            return Refuse(err, "--radio", "expected 130 or 270, got \"" + parser.value("radio").toStdString() + '"');
        r.radio = *radio;
    }
    if (parser.isSet("battery")) {
        const std::string word = parser.value("battery").toStdString();
        const std::optional<ChoiceWords::Battery> battery = ChoiceWords::ReadBattery(word, false);
        if (!battery) {
            EntryText(CustomCapacity.id, word, sep, message);
            return Refuse(err, "--battery", message);
        }
        r.battery = battery->option;
        if (battery->capacity)
            r.entries.emplace_back(CustomCapacity.id, *battery->capacity);
    }
    if (parser.isSet("operation")) {
        const std::optional<Ctl> operation = ChoiceWords::Operation(parser.value("operation").toStdString());
        if (!operation)
            return Refuse(err, "--operation",
                          "expected auto-off or intercom, got \"" + parser.value("operation").toStdString() + '"');
        r.operation = *operation;
    }
    r.batterySaver = parser.isSet("battery-saver");
    if (r.batterySaver && !ChoiceWords::SaverGoesWith(r.operation))
        return Refuse(err, "--battery-saver", Layout::Of(Ctl::Label5).text);
    return std::nullopt;
}

// The five usage entries.
std::optional<int> ReadEntries(const QCommandLineParser &parser, std::string_view sep, Request &r, std::ostream &err)
{
    std::string message;
    for (const EntryRow &o : UsageEntries) {
        if (!parser.isSet(Q(o.word)))
            continue;
        const auto text = EntryText(o.id, parser.value(Q(o.word)).toStdString(), sep, message);
        if (!text)
            return Refuse(err, "--" + std::string(o.word), message);
        r.entries.emplace_back(o.id, *text);
    }
    return std::nullopt;
}

// --format.
std::optional<int> ReadFormat(const QCommandLineParser &parser, Request &r, std::ostream &err)
{
    if (!parser.isSet("format"))
        return std::nullopt;
    const QString format = parser.value("format");
    if (format == "text")
        r.format = Request::Format::Text;
    else if (format == "json")
        r.format = Request::Format::Json;
    else if (format == "csv")
        r.format = Request::Format::Csv;
    else if (format == "svg")
        r.format = Request::Format::Svg;
    else
        return Refuse(err, "--format", "expected text, json, csv or svg, got \"" + format.toStdString() + '"');
    return std::nullopt;
}

// --sweep, after the others: it may not give a value one of them gives already.
std::optional<int> ReadSweep(const QCommandLineParser &parser, std::string_view sep, Request &r, std::ostream &err)
{
    if (!parser.isSet("sweep"))
        return std::nullopt;
    std::string message;
    const std::string value = parser.value("sweep").toStdString();
    const std::size_t equals = value.find('=');
    Sweep s;
    s.option = FindEntryWord(std::string_view(value).substr(0, equals));
    const QStringList parts = Q(equals == std::string::npos ? "" : value.substr(equals + 1)).split(':');
    if (!s.option || parts.size() < 2 || parts.size() > 3)
        return Refuse(err, "--sweep", "expected NAME=FROM:TO[:STEP], got \"" + value + '"');
    const std::string what = "--sweep " + std::string(s.option->word);
    const auto from = EntryText(s.option->id, parts[0].toStdString(), sep, message);
    const auto to = from ? EntryText(s.option->id, parts[1].toStdString(), sep, message) : std::nullopt;
    if (!from || !to)
        return Refuse(err, what, message);
    s.from = static_cast<long>(ReadNumber(*from, sep));
    s.to = static_cast<long>(ReadNumber(*to, sep));
    if (parts.size() == 3) {
        const std::optional<std::string> step = DigitsOnly(parts[2].toStdString());
        if (!step || step->size() > 9 || *step == "0")
            return Refuse(err, what, "STEP must be a whole number of at least 1");
        s.step = static_cast<long>(ReadNumber(*step, sep));
    }
    for (const auto &[entry, text] : r.entries)
        if (entry == s.option->id)
            return Refuse(err, what, "--" + std::string(s.option->word) + " gives it a single value");
    if (s.option == &CustomCapacity) {
        if (parser.isSet("battery"))
            return Refuse(err, what, "--battery gives the battery already");
        r.battery = Ctl::optCustom;
    }
    if (parser.isSet("format") && r.format != Request::Format::Csv && r.format != Request::Format::Svg)
        return Refuse(err, what, "a sweep prints csv or svg");
    if (r.format != Request::Format::Svg)
        r.format = Request::Format::Csv;
    r.sweep = s;
    return std::nullopt;
}

// The field conditions, the install date, the target and --details.
std::optional<int> ReadField(const QCommandLineParser &parser, std::string_view sep, Request &r, std::ostream &err)
{
    for (const FieldOption &o : FieldOptions) {
        const QString name = Q(RowOf(o.entry).word);
        if (!parser.isSet(name))
            continue;
        const std::optional<int> value = ReadFieldValue(o.entry, parser.value(name).toStdString(), sep);
        if (!value)
            return Refuse(err, "--" + name.toStdString(), FieldLimitMessage(o.entry, sep));
        switch (o.entry) {
        case FieldEntry::Temperature:
            r.field.temperatureC = *value;
            break;
        case FieldEntry::SelfDischarge:
            r.field.selfDischargeTyped = *value;
            break;
        case FieldEntry::Reserve:
            r.field.reservePercent = *value;
            break;
        case FieldEntry::TargetDays:
            r.field.targetDays = *value;
            continue;
        }
        r.field.conditionsOn = true;
    }
    if (parser.isSet("installed")) {
        const std::string text = parser.value("installed").toStdString();
        const std::string refusal = ReplaceDate::Refusal(text);
        if (!refusal.empty())
            return Refuse(err, "--installed", refusal);
        r.field.installed = ReplaceDate::ReadIso(text).date;
    }
    r.details = parser.isSet("details");
    return std::nullopt;
}

// Reads the whole request, group by group; returns the exit status of the first refusal, if any.
std::optional<int> Read(const QCommandLineParser &parser, std::string_view sep, Request &r, std::ostream &err)
{
    if (auto refused = ReadChoices(parser, sep, r, err))
        return refused;
    if (auto refused = ReadEntries(parser, sep, r, err))
        return refused;
    if (auto refused = ReadField(parser, sep, r, err))
        return refused;
    if (auto refused = ReadFormat(parser, r, err))
        return refused;
    if (auto refused = ReadSweep(parser, sep, r, err))
        return refused;
    if (r.format == Request::Format::Svg && !r.sweep)
        return Refuse(err, "--format svg", "a chart needs a sweep (--sweep NAME=FROM:TO[:STEP])");
    return std::nullopt;
}

void Prepare(Calculation &calc, const Request &r)
{
    calc.Select(r.radio);
    calc.Select(r.battery);
    calc.Select(r.operation);
    if (r.batterySaver)
        calc.Select(Ctl::ckbBatterySaver);
    for (const auto &[entry, text] : r.entries)
        calc.Enter(entry, text);
}

// The field report of what calc shows now, or none after the over-a-day message.
std::optional<FieldReport> FieldOf(const Calculation &calc, const Request &r, std::chrono::year_month_day today)
{
    if (calc.OverDay())
        return std::nullopt;
    return FieldReport::Build(calc.State(), calc.View(), r.field, today);
}

void AppendCsvRow(const Calculation &calc, const Request &r, std::chrono::year_month_day today, std::string &text)
{
    Report::AppendCsvRow(calc, text);
    const std::optional<FieldReport> report = FieldOf(calc, r, today);
    FieldOutput::ExtendCsvRow(report ? &*report : nullptr, r.field, text);
}

std::string CsvHeader()
{
    std::string header = Report::CsvHeader();
    FieldOutput::ExtendCsvHeader(header);
    return header;
}

int Calculate(const Request &r, const std::string &localeSeparator, std::chrono::year_month_day today,
              std::ostream &out, std::ostream &err)
{
    // Text for people follows the user's locale; json and csv write numbers with a full stop.
    Calculation calc(r.format == Request::Format::Text ? localeSeparator : ".");
    Prepare(calc, r);

    if (r.sweep) {
        const Sweep &s = *r.sweep;
        std::optional<ChartOutput> chart;
        if (r.format == Request::Format::Svg) {
            chart.emplace(calc, s.option->id, localeSeparator);
            chart->SetField(r.field);
        }
        std::string text = chart ? std::string() : CsvHeader();
        calc.Sweep(s.option->id, s.from, s.to, s.step, [&](long value) {
            if (chart)
                chart->Add(calc, value);
            else
                AppendCsvRow(calc, r, today, text);
            if (text.size() > 1 << 16) {
                out << text;
                text.clear();
            }
        });
        out << (chart ? chart->Svg() : text) << std::flush;
        return CommandLine::Done;
    }

    if (calc.OverDay()) {
        const TextControlView::Message &m = calc.Messages().back();
        err << Program << ": " << m.title << ": " << m.text << '\n';
        return CommandLine::OverDay;
    }
    switch (r.format) {
    case Request::Format::Text:
        out << Report::Text(calc);
        if (r.details || r.field.AnyGiven())
            out << FieldOutput::Text(*FieldOf(calc, r, today), QLocale());
        break;
    case Request::Format::Json: {
        std::string json = Report::Json(calc);
        FieldOutput::ExtendJson(*FieldOf(calc, r, today), json);
        out << json;
        break;
    }
    case Request::Format::Svg: // refused without a sweep
    case Request::Format::Csv: {
        std::string text = CsvHeader();
        AppendCsvRow(calc, r, today, text);
        out << text;
        break;
    }
    }
    out << std::flush;
    return CommandLine::Done;
}

} // namespace

bool CommandLine::Wanted(int argc, char *argv[])
{
    const std::vector<QCommandLineOption> options = Options();
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--")
            break;
        for (const QCommandLineOption &option : options) {
            for (const QString &name : option.names()) {
                const std::string dashed = (name.size() == 1 ? "-" : "--") + name.toStdString();
                if (arg == dashed || (name.size() > 1 && arg.starts_with(dashed + '=')))
                    return true;
            }
        }
    }
    return false;
}

int CommandLine::Run(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    return Execute(QCoreApplication::arguments(), std::cout, std::cerr);
}

int CommandLine::Execute(const QStringList &arguments, std::ostream &out, std::ostream &err)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(Description);
    for (const QCommandLineOption &option : Options())
        parser.addOption(option);

    if (!parser.parse(arguments)) {
        err << Program << ": " << parser.errorText().toStdString() << '\n'
            << Synopsis << "Try 'zmr-battery-life --help' for more information.\n";
        return Refused;
    }
    if (parser.isSet("help")) {
        // The parser's help without its own first line, which names the executable as started.
        QString help = parser.helpText();
        help.remove(0, help.indexOf('\n') + 1);
        out << Synopsis << '\n' << help.toStdString() << ExitStatus << Examples << std::flush;
        return Done;
    }
    if (parser.isSet("version")) {
        out << Program << ' ' << ZMR_VERSION << '\n' << std::flush;
        return Done;
    }
    if (!parser.positionalArguments().isEmpty())
        return Refuse(err, parser.positionalArguments().first().toStdString(), "not an option");
    if (!parser.isSet("calculate")) {
        err << Program << ": these options need --calculate\n" << Synopsis;
        return Refused;
    }

    const std::string separator = QLocale().decimalPoint().toStdString();
    Request request;
    if (const std::optional<int> refused = Read(parser, separator, request, err))
        return *refused;
    const QDate now = QDate::currentDate();
    const std::chrono::year_month_day today{std::chrono::year{now.year()},
                                            std::chrono::month{static_cast<unsigned>(now.month())},
                                            std::chrono::day{static_cast<unsigned>(now.day())}};
    return Calculate(request, separator, today, out, err);
}
