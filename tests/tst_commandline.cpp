#include "cli/commandline.h"
#include "tests/cases/fieldreportcases.h"
#include "tests/support/fakewindow.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

#include <sstream>
#include <string>
#include <vector>

using namespace std::string_literals;

namespace {

using Steps = std::vector<FakeControlView::UserStep>;

struct Outcome {
    int status = -1;
    QString out;
    QString err;
};

// The command line run in this process, as `zmr-battery-life ARGS`.
Outcome Execute(const QStringList &args)
{
    std::ostringstream out, err;
    Outcome o;
    o.status = CommandLine::Execute(QStringList{"zmr-battery-life"} + args, out, err);
    o.out = QString::fromStdString(out.str());
    o.err = QString::fromStdString(err.str());
    return o;
}

// The real program with no display of any kind in its environment.
Outcome RunProgram(const QStringList &args, const QString &locale = QStringLiteral("C.UTF-8"))
{
    Outcome o;
    const QString program = qEnvironmentVariable("ZMR_PROGRAM");
    if (program.isEmpty()) {
        o.err = "ZMR_PROGRAM is not set";
        return o;
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LANG", "LANGUAGE", "LC_NUMERIC"})
        env.remove(name);
    env.insert("LC_ALL", locale);
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(program, args);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit) {
        o.err = "did not finish: " + process.errorString();
        return o;
    }
    o.status = process.exitCode();
    o.out = QString::fromUtf8(process.readAllStandardOutput());
    o.err = QString::fromUtf8(process.readAllStandardError());
    return o;
}

// The rows of csv output, each as column name to value.
QList<QMap<QString, QString>> CsvRows(const QString &csv)
{
    QStringList lines = csv.split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    QList<QMap<QString, QString>> rows;
    if (lines.isEmpty())
        return rows;
    const QStringList header = lines.takeFirst().split(',');
    for (const QString &line : lines) {
        const QStringList fields = line.split(',');
        QMap<QString, QString> row;
        for (int i = 0; i < header.size(); ++i)
            row[header[i]] = fields.value(i, "<missing>");
        if (fields.size() != header.size())
            row["<fields>"] = QString::number(fields.size());
        rows << row;
    }
    return rows;
}

const QStringList ResultKeys{"battery_capacity_mah", "total_daily_use_mah", "battery_life_days", "total_transmissions"};

// The four result boxes of the fake window, in the order of ResultKeys.
QStringList Shown(const FakeWindow &w)
{
    QStringList shown;
    for (Ctl id : {Ctl::txtCapacity, Ctl::txtTotalUse, Ctl::txtBatteryLife, Ctl::txtTransmissions})
        shown << QString::fromStdString(w.Shown(id));
    return shown;
}

const QString OverDayText = QStringLiteral(
    "Data entry error: The Callbox operation you have specified is not "
    "possible.  There isn't that many seconds in a day.");

// 100 uses a day, 255 s to respond, 6 transmissions of 30 s: 86400 seconds with messages of 29 s.
const QStringList FullDay{"--uses-per-day",          "100", "--response-time",       "255",
                          "--transmissions-per-use", "6",   "--transmission-length", "30"};

} // namespace

Q_DECLARE_METATYPE(Steps)

// The calculation from the command line: the window's results for the same inputs, its refusals,
// its formats and the program run with no display.
class TestCommandLine : public QObject {
    Q_OBJECT

private slots:
    void init();

    void sameResultsAsTheWindow_data();
    void sameResultsAsTheWindow();
    void textShowsTheResultArea();
    void jsonNumbersAreTheWindowsTexts();
    void refusals_data();
    void refusals();
    void limitsThemselvesAccepted_data();
    void limitsThemselvesAccepted();
    void overADay_data();
    void overADay();
    void sweep();
    void sweepOverADayRows();
    void fieldAsTheCoreCounts();
    void fieldText();
    void fieldKeysFollowTheOthers();
    void fieldInSweeps();
    void installedDefaultsToToday();
    void commaLocale();
    void optionsThatOpenNoWindow_data();
    void optionsThatOpenNoWindow();
    void programWithoutDisplay();
    void programHelpAndVersion();
    void programCommaLocale();
    void programWithoutOptionsOpensTheWindow();
};

void TestCommandLine::init()
{
    // Full stops, whatever the locale the tests run in; the comma tests set theirs.
    QLocale::setDefault(QLocale::c());
}

void TestCommandLine::sameResultsAsTheWindow_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<Steps>("steps");
    QTest::addColumn<QStringList>("expected");

    // The calculation table: what the window shows for these inputs.
    QTest::newRow("start values") << QStringList{} << Steps{} << QStringList{"14000", "43", "325.5", "6510"};
    QTest::newRow("intercom") << QStringList{"--operation", "intercom"} << Steps{Ctl::optIntercom}
                              << QStringList{"14000", "2581.8", "5.4", "108"};
    QTest::newRow("intercom, battery saver")
        << QStringList{"--operation", "intercom", "--battery-saver"} << Steps{Ctl::optIntercom, Ctl::ckbBatterySaver}
        << QStringList{"14000", "1644.7", "8.5", "170"};
    QTest::newRow("auto-off by name") << QStringList{"--operation", "auto-off"} << Steps{Ctl::optTurnoff}
                                      << QStringList{"14000", "43", "325.5", "6510"};
    QTest::newRow("ZMR-270") << QStringList{"--radio", "ZMR-270"} << Steps{Ctl::optZMR270}
                             << QStringList{"14000", "39.6", "353.5", "7070"};
    QTest::newRow("270") << QStringList{"--radio=270"} << Steps{Ctl::optZMR270}
                         << QStringList{"14000", "39.6", "353.5", "7070"};
    QTest::newRow("130") << QStringList{"--radio", "130"} << Steps{Ctl::optZMR130}
                         << QStringList{"14000", "43", "325.5", "6510"};
    QTest::newRow("alkaline") << QStringList{"--battery", "alkaline"} << Steps{Ctl::optAlkaline}
                              << QStringList{"14000", "43", "325.5", "6510"};
    QTest::newRow("NiCd") << QStringList{"--battery", "NiCd"} << Steps{Ctl::optNiCd}
                          << QStringList{"5000", "43", "116.2", "2324"};
    QTest::newRow("custom 10000") << QStringList{"--battery", "10000"} << Steps{Ctl::optCustom}
                                  << QStringList{"10000", "43", "232.5", "4650"};
    QTest::newRow("0 uses") << QStringList{"--uses-per-day", "0"} << Steps{Ctl::txtTimesDay, "0\r"s}
                            << QStringList{"14000", "19.2", "729.1", "0"};
    QTest::newRow("response 20") << QStringList{"--response-time", "20"} << Steps{Ctl::txtRespondTime, "20\r"s}
                                 << QStringList{"14000", "48.9", "286.2", "5724"};
    QTest::newRow("exactly a day") << (FullDay + QStringList{"--message-length", "29"})
                                   << Steps{Ctl::txtTimesDay,  "100\r"s, Ctl::txtRespondTime, "255\r"s,
                                            Ctl::txtTXperUse,  "6\r"s,   Ctl::txtAvgTXTime,   "30\r"s,
                                            Ctl::txtAvgRXTime, "29\r"s}
                                   << QStringList{"14000", "5197.1", "2.6", "1560"};

    // Combinations, against the window's handlers driven by the same clicks and keys.
    QTest::newRow("270, NiCd, intercom, saver")
        << QStringList{"--radio", "270", "--battery", "nicd", "--operation", "intercom", "--battery-saver"}
        << Steps{Ctl::optZMR270, Ctl::optNiCd, Ctl::optIntercom, Ctl::ckbBatterySaver} << QStringList{};
    QTest::newRow("custom 100, all numbers") << QStringList{
        "--battery",
        "100",
        "--uses-per-day",
        "7",
        "--response-time",
        "3",
        "--transmissions-per-use",
        "1",
        "--transmission-length",
        "1",
        "--message-length",
        "255"} << Steps{Ctl::optCustom, Ctl::txtCustom,   "100\r"s, Ctl::txtTimesDay,  "7\r"s, Ctl::txtRespondTime,
                        "3\r"s,         Ctl::txtTXperUse, "1\r"s,   Ctl::txtAvgTXTime, "1\r"s, Ctl::txtAvgRXTime,
                        "255\r"s} << QStringList{};
    QTest::newRow("custom 100000, intercom, 270, leading zeros")
        << QStringList{"--battery", "0100000", "--operation", "intercom", "--radio", "270", "--uses-per-day", "055"}
        << Steps{Ctl::optCustom, Ctl::txtCustom,   "100000\r"s, Ctl::optIntercom,
                 Ctl::optZMR270, Ctl::txtTimesDay, "55\r"s}
        << QStringList{};
    // Exactly a day with messages of 1 s; with the start value's 2 s it is 87000 s, so a user of
    // the window lowers that first. The command line takes the values in its own order.
    QTest::newRow("lowered and raised values")
        << QStringList{"--uses-per-day",        "100", "--response-time",  "255", "--transmissions-per-use", "6",
                       "--transmission-length", "58",  "--message-length", "1"}
        << Steps{Ctl::txtAvgRXTime, "1\r"s,           Ctl::txtTimesDay, "100\r"s,          Ctl::txtRespondTime,
                 "255\r"s,          Ctl::txtTXperUse, "6\r"s,           Ctl::txtAvgTXTime, "58\r"s}
        << QStringList{};
}

void TestCommandLine::sameResultsAsTheWindow()
{
    QFETCH(QStringList, args);
    QFETCH(Steps, steps);
    QFETCH(QStringList, expected);

    FakeWindow window;
    window.view.Perform(steps);
    QVERIFY2(window.Messages().empty(), window.Messages().empty() ? "" : window.Messages().front().c_str());
    if (!expected.isEmpty())
        QCOMPARE(Shown(window), expected);

    const Outcome o = Execute(args + QStringList{"--calculate", "--format", "csv"});
    QVERIFY2(o.err.isEmpty(), qPrintable(o.err));
    QCOMPARE(o.status, 0);
    const auto rows = CsvRows(o.out);
    QCOMPARE(rows.size(), 1);
    QStringList results;
    for (const QString &key : ResultKeys)
        results << rows[0].value(key);
    QCOMPARE(results, Shown(window));
    QCOMPARE(rows[0].value("note"), QString());
    QCOMPARE(rows[0].value("uses_per_day"), QString::fromStdString(window.Shown(Ctl::txtTimesDay)));
    QCOMPARE(rows[0].value("message_length_s"), QString::fromStdString(window.Shown(Ctl::txtAvgRXTime)));
}

void TestCommandLine::textShowsTheResultArea()
{
    const Outcome o = Execute({"--calculate"});
    QCOMPARE(o.status, 0);
    QCOMPARE(o.err, QString());
    QCOMPARE(o.out, QStringLiteral("Battery Capacity:     14000 mAH\n"
                                   "Total Daily Use:      43 mAH\n"
                                   "Battery Life:         325.5 Days\n"
                                   "Total Transmissions:  6510 Transmissions\n"));
}

void TestCommandLine::jsonNumbersAreTheWindowsTexts()
{
    FakeWindow window;
    window.view.Perform({Ctl::optZMR270, Ctl::optCustom, Ctl::txtCustom, "12345\r"s, Ctl::optIntercom});
    const Outcome o =
        Execute({"--calculate", "--format", "json", "--radio", "270", "--battery", "12345", "--operation", "intercom"});
    QCOMPARE(o.status, 0);
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(o.out.toUtf8(), &error);
    QVERIFY2(doc.isObject(), qPrintable(error.errorString() + "\n" + o.out));
    const QStringList shown = Shown(window);
    for (int i = 0; i < ResultKeys.size(); ++i) {
        QVERIFY2(doc[ResultKeys[i]].isDouble(), qPrintable(ResultKeys[i]));
        // The number as written, not only its value.
        QVERIFY2(o.out.contains(QStringLiteral("\"%1\": %2,\n").arg(ResultKeys[i], shown[i])), qPrintable(o.out));
    }
    const QJsonObject inputs = doc["inputs"].toObject();
    QCOMPARE(inputs["radio"].toString(), QStringLiteral("ZMR-270"));
    QCOMPARE(inputs["battery"].toString(), QStringLiteral("custom"));
    QCOMPARE(inputs["operation"].toString(), QStringLiteral("intercom"));
    QCOMPARE(inputs["battery_saver"].toBool(true), false);
    QCOMPARE(inputs["uses_per_day"].toInt(), 10);
    QCOMPARE(inputs["response_time_s"].toInt(), 10);
    QCOMPARE(inputs["transmissions_per_use"].toInt(), 2);
    QCOMPARE(inputs["transmission_length_s"].toInt(), 5);
    QCOMPARE(inputs["message_length_s"].toInt(), 2);
}

void TestCommandLine::refusals_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("message");

    const auto limits = [](const char *option, const char *low, const char *high) {
        return QStringLiteral("zmr-battery-life: --%1: Value must be between  %2 and  %3\n").arg(option, low, high);
    };
    const QString uses = limits("uses-per-day", "0", "100");
    QTest::newRow("uses 101") << QStringList{"--uses-per-day", "101"} << uses;
    QTest::newRow("uses -1") << QStringList{"--uses-per-day=-1"} << uses;
    QTest::newRow("response 0") << QStringList{"--response-time", "0"} << limits("response-time", "1", "255");
    QTest::newRow("response 256") << QStringList{"--response-time", "256"} << limits("response-time", "1", "255");
    QTest::newRow("transmissions 0") << QStringList{"--transmissions-per-use", "0"}
                                     << limits("transmissions-per-use", "1", "20");
    QTest::newRow("transmissions 21") << QStringList{"--transmissions-per-use", "21"}
                                      << limits("transmissions-per-use", "1", "20");
    QTest::newRow("transmission length 0")
        << QStringList{"--transmission-length", "0"} << limits("transmission-length", "1", "255");
    QTest::newRow("transmission length 256")
        << QStringList{"--transmission-length", "256"} << limits("transmission-length", "1", "255");
    QTest::newRow("message length 0") << QStringList{"--message-length", "0"} << limits("message-length", "1", "255");
    QTest::newRow("message length 256") << QStringList{"--message-length", "256"}
                                        << limits("message-length", "1", "255");
    QTest::newRow("battery 99") << QStringList{"--battery", "99"} << limits("battery", "100", "100000");
    QTest::newRow("battery 100001") << QStringList{"--battery", "100001"} << limits("battery", "100", "100000");

    QTest::newRow("-5") << QStringList{"--uses-per-day", "-5"} << uses;
    QTest::newRow("1e3") << QStringList{"--uses-per-day", "1e3"} << uses;
    QTest::newRow("abc") << QStringList{"--uses-per-day", "abc"} << uses;
    QTest::newRow("empty") << QStringList{"--uses-per-day", ""} << uses;
    QTest::newRow("1,000 digits") << QStringList{"--uses-per-day", QString(1000, '9')} << uses;
    QTest::newRow("1,000 digits after a 1")
        << QStringList{"--battery", "1" + QString(999, '0')} << limits("battery", "100", "100000");
    QTest::newRow("fraction") << QStringList{"--transmissions-per-use", "2.5"}
                              << limits("transmissions-per-use", "1", "20");
    QTest::newRow("plus sign") << QStringList{"--transmissions-per-use", "+2"}
                               << limits("transmissions-per-use", "1", "20");
    QTest::newRow("space") << QStringList{"--transmissions-per-use", " 2"}
                           << limits("transmissions-per-use", "1", "20");
    QTest::newRow("arabic-indic digit") << QStringList{"--transmissions-per-use", QString(QChar(0x0662))}
                                        << limits("transmissions-per-use", "1", "20");
    QTest::newRow("sweep past the limit") << QStringList{"--sweep", "uses-per-day=0:101"}
                                          << QStringLiteral(
                                                 "zmr-battery-life: --sweep uses-per-day: Value must be "
                                                 "between  0 and  100\n");

    QTest::newRow("battery saver with auto turn-off")
        << QStringList{"--battery-saver"}
        << QStringLiteral(
               "zmr-battery-life: --battery-saver: NOTE:  Battery Saver has no effect when Auto "
               "Turn-Off is used.\n");
    QTest::newRow("unknown radio") << QStringList{"--radio", "330"}
                                   << QStringLiteral("zmr-battery-life: --radio: expected 130 or 270, got \"330\"\n");
    QTest::newRow("unknown format") << QStringList{"--format", "xml"}
                                    << QStringLiteral(
                                           "zmr-battery-life: --format: expected text, json, csv or svg, "
                                           "got \"xml\"\n");
    QTest::newRow("chart without a sweep")
        << QStringList{"--format", "svg"}
        << QStringLiteral("zmr-battery-life: --format svg: a chart needs a sweep (--sweep NAME=FROM:TO[:STEP])\n");
    QTest::newRow("chart of one setting")
        << QStringList{"--format", "svg", "--uses-per-day", "5"}
        << QStringLiteral("zmr-battery-life: --format svg: a chart needs a sweep (--sweep NAME=FROM:TO[:STEP])\n");
    QTest::newRow("sweep as json") << QStringList{"--format", "json", "--sweep", "uses-per-day=0:1"}
                                   << QStringLiteral(
                                          "zmr-battery-life: --sweep uses-per-day: a sweep prints csv or "
                                          "svg\n");
    QTest::newRow("chart past the limit") << QStringList{"--format", "svg", "--sweep", "battery=99:1000"}
                                          << QStringLiteral(
                                                 "zmr-battery-life: --sweep battery: Value must be "
                                                 "between  100 and  100000\n");

    // The minus sign stands in the place a positive limit leaves blank.
    const QString temperature = QStringLiteral("zmr-battery-life: --temperature: Value must be between  -20 and  50\n");
    QTest::newRow("temperature -21") << QStringList{"--temperature", "-21"} << temperature;
    QTest::newRow("temperature 51") << QStringList{"--temperature=51"} << temperature;
    QTest::newRow("temperature fraction") << QStringList{"--temperature", "5.5"} << temperature;
    QTest::newRow("temperature plus") << QStringList{"--temperature", "+5"} << temperature;
    QTest::newRow("temperature word") << QStringList{"--temperature", "cold"} << temperature;
    const QString selfDischarge = limits("self-discharge", "0", "50");
    QTest::newRow("self-discharge 50.01") << QStringList{"--self-discharge", "50.01"} << selfDischarge;
    QTest::newRow("self-discharge three decimals") << QStringList{"--self-discharge", "0.255"} << selfDischarge;
    QTest::newRow("self-discharge below 0") << QStringList{"--self-discharge", "-1"} << selfDischarge;
    QTest::newRow("self-discharge empty") << QStringList{"--self-discharge", ""} << selfDischarge;
    const QString reserve = limits("reserve", "0", "90");
    QTest::newRow("reserve 91") << QStringList{"--reserve", "91"} << reserve;
    QTest::newRow("reserve fraction") << QStringList{"--reserve", "2.5"} << reserve;
    const QString target = limits("target-days", "1", "36500");
    QTest::newRow("target 0") << QStringList{"--target-days", "0"} << target;
    QTest::newRow("target 36501") << QStringList{"--target-days", "36501"} << target;
    QTest::newRow("target 1,000 digits") << QStringList{"--target-days", QString(1000, '9')} << target;
    QTest::newRow("installed 29 February 2025")
        << QStringList{"--installed", "2025-02-29"}
        << QStringLiteral("zmr-battery-life: --installed: \"2025-02-29\" is not a date: February 2025 has 28 days\n");
    QTest::newRow("installed month 13")
        << QStringList{"--installed", "2025-13-01"}
        << QStringLiteral("zmr-battery-life: --installed: \"2025-13-01\" is not a date: there is no month 13\n");
    QTest::newRow("installed in another form")
        << QStringList{"--installed", "13.12.2026"}
        << QStringLiteral("zmr-battery-life: --installed: expected a date as YYYY-MM-DD, got \"13.12.2026\"\n");
}

void TestCommandLine::refusals()
{
    QFETCH(QStringList, args);
    QFETCH(QString, message);
    const Outcome o = Execute(QStringList{"--calculate"} + args);
    QCOMPARE(o.err, message);
    QCOMPARE(o.status, 2);
    QCOMPARE(o.out, QString());
}

void TestCommandLine::limitsThemselvesAccepted_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("column");

    QTest::newRow("uses 0") << "uses-per-day"
                            << "0"
                            << "uses_per_day";
    QTest::newRow("uses 100") << "uses-per-day"
                              << "100"
                              << "uses_per_day";
    QTest::newRow("response 1") << "response-time"
                                << "1"
                                << "response_time_s";
    QTest::newRow("response 255") << "response-time"
                                  << "255"
                                  << "response_time_s";
    QTest::newRow("transmissions 1") << "transmissions-per-use"
                                     << "1"
                                     << "transmissions_per_use";
    QTest::newRow("transmissions 20") << "transmissions-per-use"
                                      << "20"
                                      << "transmissions_per_use";
    QTest::newRow("transmission length 1") << "transmission-length"
                                           << "1"
                                           << "transmission_length_s";
    QTest::newRow("transmission length 255") << "transmission-length"
                                             << "255"
                                             << "transmission_length_s";
    QTest::newRow("message length 1") << "message-length"
                                      << "1"
                                      << "message_length_s";
    QTest::newRow("message length 255") << "message-length"
                                        << "255"
                                        << "message_length_s";
    QTest::newRow("battery 100") << "battery"
                                 << "100"
                                 << "battery_capacity_mah";
    QTest::newRow("battery 100000") << "battery"
                                    << "100000"
                                    << "battery_capacity_mah";
}

void TestCommandLine::limitsThemselvesAccepted()
{
    QFETCH(QString, option);
    QFETCH(QString, value);
    QFETCH(QString, column);
    const Outcome o = Execute({"--calculate", "--format=csv", "--" + option, value});
    QCOMPARE(o.err, QString());
    QCOMPARE(o.status, 0);
    const auto rows = CsvRows(o.out);
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows[0].value(column), value);
}

void TestCommandLine::overADay_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::newRow("text") << (FullDay + QStringList{"--message-length", "30"});
    QTest::newRow("json") << (FullDay + QStringList{"--message-length", "30", "--format", "json"});
    QTest::newRow("csv") << (FullDay + QStringList{"--message-length", "30", "--format", "csv"});
    QTest::newRow("only one value long") << QStringList{"--uses-per-day",        "100", "--response-time", "255",
                                                        "--transmission-length", "255"};
}

void TestCommandLine::overADay()
{
    QFETCH(QStringList, args);
    const Outcome o = Execute(QStringList{"--calculate"} + args);
    QCOMPARE(o.err, "zmr-battery-life: " + OverDayText + "\n");
    QCOMPARE(o.status, 1);
    QCOMPARE(o.out, QString());
}

void TestCommandLine::sweep()
{
    const Outcome o = Execute({"--calculate", "--sweep", "uses-per-day=0:100:10", "--radio", "270"});
    QCOMPARE(o.err, QString());
    QCOMPARE(o.status, 0);
    const auto rows = CsvRows(o.out);
    QCOMPARE(rows.size(), 11);
    for (int i = 0; i < rows.size(); ++i) {
        QCOMPARE(rows[i].value("uses_per_day"), QString::number(i * 10));
        QCOMPARE(rows[i].value("radio"), QStringLiteral("ZMR-270"));
        // Each row is what the window shows for its own value.
        FakeWindow window;
        window.view.Perform({Ctl::optZMR270, Ctl::txtTimesDay, QString::number(i * 10).toStdString() + "\r"});
        QStringList results;
        for (const QString &key : ResultKeys)
            results << rows[i].value(key);
        QCOMPARE(results, Shown(window));
    }

    // The step reaches past the end; a custom capacity; downwards.
    QCOMPARE(CsvRows(Execute({"--calculate", "--sweep", "transmissions-per-use=1:20:5"}).out).size(), 4);
    const auto battery = CsvRows(Execute({"--calculate", "--sweep", "battery=10000:100:4950"}).out);
    QCOMPARE(battery.size(), 3);
    QCOMPARE(battery[0].value("battery"), QStringLiteral("custom"));
    QCOMPARE(battery[0].value("battery_capacity_mah"), QStringLiteral("10000"));
    QCOMPARE(battery[0].value("battery_life_days"), QStringLiteral("232.5"));
    QCOMPARE(battery[2].value("battery_capacity_mah"), QStringLiteral("100"));
}

void TestCommandLine::sweepOverADayRows()
{
    // 29 s messages make exactly a day; 30 s one second a use too many. Downwards, so a row after
    // the over-a-day one shows that the window's earlier results do not leak into it.
    const Outcome o = Execute(QStringList{"--calculate", "--sweep", "message-length=30:28"} + FullDay);
    QCOMPARE(o.status, 0);
    QCOMPARE(o.err, QString());
    const auto rows = CsvRows(o.out);
    QCOMPARE(rows.size(), 3);
    QCOMPARE(rows[0].value("message_length_s"), QStringLiteral("30"));
    QCOMPARE(rows[0].value("note"), OverDayText);
    QCOMPARE(rows[0].value("total_daily_use_mah"), QString());
    QCOMPARE(rows[0].value("battery_life_days"), QString());
    QCOMPARE(rows[0].value("total_transmissions"), QString());
    QCOMPARE(rows[1].value("message_length_s"), QStringLiteral("29"));
    QCOMPARE(rows[1].value("note"), QString());
    QCOMPARE(rows[1].value("total_daily_use_mah"), QStringLiteral("5197.1"));
    QCOMPARE(rows[1].value("battery_life_days"), QStringLiteral("2.6"));
    QCOMPARE(rows[1].value("total_transmissions"), QStringLiteral("1560"));
    QVERIFY(rows[2].value("total_daily_use_mah") != QString());

    // A setting that is over a day at the swept entry's start value still sweeps.
    const auto fewer = CsvRows(Execute({"--calculate", "--sweep", "transmissions-per-use=1:2", "--uses-per-day", "100",
                                        "--response-time", "255", "--transmission-length", "255"})
                                   .out);
    QCOMPARE(fewer.size(), 2);
    QCOMPARE(fewer[0].value("note"), QString());
    QCOMPARE(fewer[1].value("note"), OverDayText);
}

// The field conditions from the command line count as the core's table of cases has them worked.
void TestCommandLine::fieldAsTheCoreCounts()
{
    using FieldReportCases::None;
    for (const FieldReportCases::Field &c : FieldReportCases::Fields) {
        QStringList args{"--calculate",
                         "--format",
                         "json",
                         "--battery",
                         c.battery,
                         "--operation",
                         c.operation,
                         "--uses-per-day",
                         c.usesPerDay,
                         "--temperature",
                         QString::number(c.temperature),
                         "--reserve",
                         QString::number(c.reserve)};
        if (c.selfDischargeHundredths != None)
            args << "--self-discharge" << QString::number(c.selfDischargeHundredths / 100.0);
        if (c.targetDays != None)
            args << "--target-days" << QString::number(c.targetDays);
        const Outcome o = Execute(args);
        QVERIFY2(o.status == 0, qPrintable(o.err));
        const QJsonDocument doc = QJsonDocument::fromJson(o.out.toUtf8());
        const QJsonObject field = doc["field"].toObject();
        const QByteArray name = c.name;
        // The numbers as written, compared as texts.
        const auto written = [&](const char *key, const char *text) {
            return o.out.contains(QStringLiteral("\"%1\": %2").arg(key, text));
        };
        QVERIFY2(written("battery_life_days", c.batteryLife), name);
        QVERIFY2(written("capacity_share_percent", c.share), name);
        QVERIFY2(written("usable_capacity_mah", c.usable), name);
        QVERIFY2(o.out.contains(QStringLiteral("    \"battery_life_days\": %1,").arg(c.fieldLife)),
                 name + o.out.toUtf8());
        QVERIFY2(o.out.contains(QStringLiteral("    \"total_transmissions\": %1,").arg(c.transmissions)), name);
        QVERIFY2(written("self_discharge_mah", c.selfDischargeMah), name);
        QCOMPARE(field["temperature_c"].toInt(), c.temperature);
        QCOMPARE(field["reserve_percent"].toInt(), c.reserve);
        QCOMPARE(doc["target"].isObject(), c.targetDays != None);
        if (c.targetDays != None) {
            const QJsonObject target = doc["target"].toObject();
            QCOMPARE(target["days"].toInt(), c.targetDays);
            QCOMPARE(target["most_uses_per_day"].isNull(), c.mostUses == None);
            QCOMPARE(target["most_uses_per_day"].toInt(None), c.mostUses);
            QCOMPARE(target["smallest_capacity_mah"].isNull(), c.smallestCapacity == None);
            QCOMPARE(target["smallest_capacity_mah"].toInt(None), c.smallestCapacity);
        }
    }
}

void TestCommandLine::fieldText()
{
    // The first worked row: every line of the result area stays, the rest follows it.
    const Outcome o = Execute({"--calculate", "--temperature", "-10", "--reserve", "20", "--self-discharge", "0.25",
                               "--installed", "2026-12-13", "--target-days", "36500"});
    QCOMPARE(o.status, 0);
    QVERIFY2(o.out.startsWith(Execute({"--calculate"}).out + "\nWhere the charge goes"), qPrintable(o.out));
    const QLocale locale;
    for (const QString &line :
         {QStringLiteral("  Transmitting                   15.3  35.5 %\n"),
          QStringLiteral("  At -10 °C (60 %)                          8400 mAH\n"),
          QStringLiteral("  Usable                                    6720 mAH\n"),
          QStringLiteral("Field Life:           155.2 Days\n"),
          QStringLiteral("Field Transmissions:  3104 Transmissions\n"),
          "Installed:            " + locale.toString(QDate(2026, 12, 13), QLocale::LongFormat) + "\n",
          "Replace By:           " + locale.toString(QDate(2027, 5, 17), QLocale::LongFormat) + "\n",
          QStringLiteral("  Most uses a day:    none within the limits\n"),
          QStringLiteral("  Smallest capacity:  none within the limits\n")})
        QVERIFY2(o.out.contains(line), qPrintable(line + "\n" + o.out));

    // --details alone: the breakdown and the date by Battery Life, no field conditions.
    const Outcome details = Execute({"--calculate", "--details", "--installed", "2026-01-01"});
    QVERIFY(details.out.contains("Standby"));
    QVERIFY(!details.out.contains("Field Life"));
    QVERIFY(details.out.contains("Replace By:           " + locale.toString(QDate(2026, 11, 22), QLocale::LongFormat)));
}

void TestCommandLine::fieldKeysFollowTheOthers()
{
    const Outcome plain = Execute({"--calculate", "--format", "json"});
    const Outcome json = Execute({"--calculate", "--format", "json", "--battery", "nicd", "--self-discharge", "15"});
    // The object as before, then the new keys.
    const QString before = Execute({"--calculate", "--format", "json", "--battery", "nicd"}).out;
    const QString calculator = before.left(before.indexOf(",\n  \"breakdown\": {"));
    QVERIFY2(calculator.endsWith("\"message_length_s\": 2\n  }"), qPrintable(before));
    QVERIFY(json.out.startsWith(calculator + ",\n  \"breakdown\": {"));
    QJsonParseError error;
    QVERIFY2(QJsonDocument::fromJson(plain.out.toUtf8(), &error).isObject(), qPrintable(error.errorString()));
    const QJsonDocument doc = QJsonDocument::fromJson(plain.out.toUtf8());
    QCOMPARE(doc["breakdown"]["transmit_mah_per_day"].toDouble(), 15.3);
    QCOMPARE(doc["breakdown"].toObject().size(), 6);
    QVERIFY(!doc["field"].isObject());
    QVERIFY(!doc["target"].isObject());

    const Outcome csv = Execute({"--calculate", "--format", "csv", "--installed", "2026-12-13"});
    const QStringList header = csv.out.section('\n', 0, 0).split(',');
    const QStringList old{"radio",
                          "battery",
                          "operation",
                          "battery_saver",
                          "uses_per_day",
                          "response_time_s",
                          "transmissions_per_use",
                          "transmission_length_s",
                          "message_length_s",
                          "battery_capacity_mah",
                          "total_daily_use_mah",
                          "battery_life_days",
                          "total_transmissions",
                          "note"};
    QCOMPARE(header.mid(0, old.size()), old);
    QCOMPARE(header.mid(old.size(), 8),
             (QStringList{"respond_mah_per_day", "transmit_mah_per_day", "receive_mah_per_day",
                          "transmission_starts_mah_per_day", "reset_mah_per_day", "standby_mah_per_day", "installed",
                          "replace_by"}));
    const auto row = CsvRows(csv.out).value(0);
    QCOMPARE(row.value("replace_by"), QStringLiteral("2027-11-03"));
    QCOMPARE(row.value("field_battery_life_days"), QString());
    QCOMPARE(row.value("<fields>"), QString());
}

void TestCommandLine::fieldInSweeps()
{
    const Outcome o = Execute(QStringList{"--calculate", "--sweep", "message-length=30:29", "--temperature", "0",
                                          "--target-days", "2", "--installed", "2026-12-13"}
                              + FullDay);
    QCOMPARE(o.status, 0);
    const auto rows = CsvRows(o.out);
    QCOMPARE(rows.size(), 2);
    // Over a day: the inputs stay, nothing is counted.
    QCOMPARE(rows[0].value("installed"), QStringLiteral("2026-12-13"));
    QCOMPARE(rows[0].value("target_days"), QStringLiteral("2"));
    QCOMPARE(rows[0].value("replace_by"), QString());
    QCOMPARE(rows[0].value("field_battery_life_days"), QString());
    QCOMPARE(rows[0].value("<fields>"), QString());
    // 14000 × 80 % at 0 °C over 5197.1 mAH a day, less 0.25 % a month: 2.15 days.
    QCOMPARE(rows[1].value("field_capacity_share_percent"), QStringLiteral("80"));
    QCOMPARE(rows[1].value("field_usable_capacity_mah"), QStringLiteral("11200"));
    QCOMPARE(rows[1].value("field_battery_life_days"), QStringLiteral("2.1"));
    QCOMPARE(rows[1].value("replace_by"), QStringLiteral("2026-12-15"));
    QCOMPARE(rows[1].value("target_smallest_capacity_mah").toInt() > 0, true);
}

void TestCommandLine::installedDefaultsToToday()
{
    const QDate before = QDate::currentDate();
    const Outcome o = Execute({"--calculate", "--format", "json"});
    const QString installed = QJsonDocument::fromJson(o.out.toUtf8())["installed"].toString();
    QVERIFY(installed == before.toString(Qt::ISODate) || installed == QDate::currentDate().toString(Qt::ISODate));
    const QDate day = QDate::fromString(installed, Qt::ISODate);
    QCOMPARE(QJsonDocument::fromJson(o.out.toUtf8())["replace_by"].toString(), day.addDays(325).toString(Qt::ISODate));
}

void TestCommandLine::commaLocale()
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const Outcome text = Execute({"--calculate", "--operation", "intercom"});
    QCOMPARE(text.status, 0);
    QVERIFY2(text.out.contains(QStringLiteral("Total Daily Use:      2581,8 mAH\n")), qPrintable(text.out));
    QVERIFY2(text.out.contains(QStringLiteral("Battery Life:         5,4 Days\n")), qPrintable(text.out));

    // Numbers for programs keep their full stop.
    const Outcome json = Execute({"--calculate", "--operation", "intercom", "--format", "json"});
    QVERIFY2(json.out.contains(QStringLiteral("\"battery_life_days\": 5.4,")), qPrintable(json.out));
    const Outcome csv = Execute({"--calculate", "--operation", "intercom", "--format", "csv"});
    QCOMPARE(CsvRows(csv.out).value(0).value("total_daily_use_mah"), QStringLiteral("2581.8"));

    // Self-discharge in the locale's decimals, or with a full stop.
    for (const QString &p : {QStringLiteral("10,5"), QStringLiteral("10.5")}) {
        const Outcome field = Execute(
            {"--calculate", "--battery", "nicd", "--temperature", "5", "--reserve", "15", "--self-discharge", p});
        QCOMPARE(field.status, 0);
        QVERIFY2(field.out.contains(QStringLiteral("Field Life:           78,9 Days\n")), qPrintable(field.out));
        QVERIFY2(field.out.contains(QStringLiteral("  Usable                                    3931,25 mAH\n")),
                 qPrintable(field.out));
    }
}

void TestCommandLine::optionsThatOpenNoWindow_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<bool>("commandLine");

    QTest::newRow("none") << QStringList{} << false;
    QTest::newRow("Qt's own") << QStringList{"-platform", "offscreen", "-style", "fusion"} << false;
    QTest::newRow("after --") << QStringList{"--", "--calculate"} << false;
    QTest::newRow("--calculate") << QStringList{"--calculate"} << true;
    QTest::newRow("--help") << QStringList{"--help"} << true;
    QTest::newRow("-h") << QStringList{"-h"} << true;
    QTest::newRow("--version") << QStringList{"--version"} << true;
    QTest::newRow("--radio=270") << QStringList{"--radio=270"} << true;
    QTest::newRow("--uses-per-day") << QStringList{"--uses-per-day", "5"} << true;
}

void TestCommandLine::optionsThatOpenNoWindow()
{
    QFETCH(QStringList, args);
    QFETCH(bool, commandLine);
    std::vector<QByteArray> bytes{"zmr-battery-life"};
    for (const QString &a : args)
        bytes.push_back(a.toUtf8());
    std::vector<char *> argv;
    for (QByteArray &b : bytes)
        argv.push_back(b.data());
    argv.push_back(nullptr);
    QCOMPARE(CommandLine::Wanted(static_cast<int>(bytes.size()), argv.data()), commandLine);

    // An option of the calculation without --calculate is a mistake, not a window.
    if (commandLine && !args.contains("--calculate") && !args.contains("--help") && !args.contains("-h")
        && !args.contains("--version")) {
        const Outcome o = Execute(args);
        QCOMPARE(o.status, 2);
        QCOMPARE(o.out, QString());
        QVERIFY(o.err.contains("need --calculate"));
    }
}

void TestCommandLine::programWithoutDisplay()
{
    const Outcome json = RunProgram({"--calculate", "--format", "json"});
    QCOMPARE(json.err, QString());
    QCOMPARE(json.status, 0);
    QCOMPARE(QJsonDocument::fromJson(json.out.toUtf8())["battery_life_days"].toDouble(), 325.5);

    const Outcome refused = RunProgram({"--calculate", "--transmissions-per-use", "21"});
    QCOMPARE(refused.status, 2);
    QCOMPARE(refused.out, QString());
    QCOMPARE(refused.err,
             QStringLiteral("zmr-battery-life: --transmissions-per-use: Value must be between  1 and  20\n"));

    const Outcome unknown = RunProgram({"--calculate", "--frobnicate"});
    QCOMPARE(unknown.status, 2);
    QCOMPARE(unknown.out, QString());
    QVERIFY2(unknown.err.contains("Usage: zmr-battery-life"), qPrintable(unknown.err));

    const Outcome overDay = RunProgram(QStringList{"--calculate", "--message-length", "30"} + FullDay);
    QCOMPARE(overDay.status, 1);
    QCOMPARE(overDay.out, QString());
    QCOMPARE(overDay.err, "zmr-battery-life: " + OverDayText + "\n");

    const Outcome sweep = RunProgram({"--calculate", "--sweep", "battery=100:100000"});
    QCOMPARE(sweep.status, 0);
    QCOMPARE(sweep.out.count('\n'), 1 + 99901);
    // The columns of the calculator as they were, then those of the field report.
    QVERIFY(
        sweep.out.section('\n', -2, -2).startsWith("ZMR-130,custom,auto-off,no,10,10,2,5,2,100000,43,2325.5,46510,,"));

    // A chart exits as the csv of its sweep does, also when the day runs out for some rows.
    const Outcome chart =
        RunProgram(QStringList{"--calculate", "--sweep", "message-length=28:30", "--format", "svg"} + FullDay);
    QCOMPARE(chart.err, QString());
    QCOMPARE(chart.status, 0);
    QVERIFY(chart.out.startsWith("<?xml") && chart.out.endsWith("</svg>\n"));
    const Outcome noSweep = RunProgram({"--calculate", "--format", "svg"});
    QCOMPARE(noSweep.status, 2);
    QCOMPARE(noSweep.out, QString());
    QCOMPARE(noSweep.err.count('\n'), 1);
}

void TestCommandLine::programHelpAndVersion()
{
    const Outcome version = RunProgram({"--version"});
    QCOMPARE(version.status, 0);
    QCOMPARE(version.err, QString());
    // The form help2man reads the version from.
    QVERIFY2(QRegularExpression("^zmr-battery-life \\d+\\.\\d+\\.\\d+\\n$").match(version.out).hasMatch(),
             qPrintable(version.out));

    const Outcome help = RunProgram({"--help"});
    QCOMPARE(help.status, 0);
    QCOMPARE(help.err, QString());
    QVERIFY(help.out.startsWith("Usage: zmr-battery-life"));
    for (const char *option :
         {"--calculate", "--radio", "--battery", "--operation", "--battery-saver", "--uses-per-day", "--response-time",
          "--transmissions-per-use", "--transmission-length", "--message-length", "--format", "--sweep"})
        QVERIFY2(help.out.contains(QStringLiteral("\n  %1 ").arg(option)), option);
    QVERIFY(help.out.contains("\nExit status:\n  0  "));
    QVERIFY(help.out.contains("\n  1  the operation needs more seconds than a day has"));
    QVERIFY(help.out.contains("\n  2  a value was refused"));
    QVERIFY(help.out.contains("0 to 100; default 10."));
}

void TestCommandLine::programCommaLocale()
{
    const Outcome o = RunProgram({"--calculate"}, QStringLiteral("de_DE.UTF-8"));
    QCOMPARE(o.status, 0);
    QVERIFY2(o.out.contains(QStringLiteral("Battery Life:         325,5 Days\n")), qPrintable(o.out + o.err));
}

void TestCommandLine::programWithoutOptionsOpensTheWindow()
{
    // The window lives in a module of its own; a program that cannot load it ends at once.
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    process.setProcessEnvironment(env);
    process.start(qEnvironmentVariable("ZMR_PROGRAM"), QStringList{});
    QVERIFY2(process.waitForStarted(), qPrintable(process.errorString()));
    const bool ended = process.waitForFinished(3000);
    const QString err = QString::fromUtf8(process.readAllStandardError());
    if (!ended) {
        process.kill();
        process.waitForFinished();
    }
    QVERIFY2(!ended, qPrintable(QStringLiteral("ended with status %1: %2").arg(process.exitCode()).arg(err)));
}

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
