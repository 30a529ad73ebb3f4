#include "chart/sweepchart.h"
#include "cli/commandline.h"
#include "core/entrylimits.h"
#include "session/calculation.h"

#include <QLocale>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <limits>
#include <sstream>

namespace {

// The command line run in this process: its exit status and standard output.
QPair<int, QString> Run(const QStringList &args)
{
    std::ostringstream out, err;
    const int status = CommandLine::Execute(QStringList{"zmr-battery-life", "--calculate"} + args, out, err);
    return {status, QString::fromStdString(out.str() + err.str())};
}

// The rows of a sweep as its csv gives them: the swept value and the results.
QList<SweepRow> CsvRows(const QStringList &sweepArgs, const QString &key)
{
    const QStringList lines = Run(sweepArgs).second.split('\n', Qt::SkipEmptyParts);
    const QStringList header = lines.value(0).split(',');
    const qsizetype value = header.indexOf(key), life = header.indexOf("battery_life_days"),
                    use = header.indexOf("total_daily_use_mah");
    QList<SweepRow> rows;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QStringList f = lines[i].split(',');
        SweepRow r;
        r.value = f[value].toDouble();
        r.overDay = f[life].isEmpty();
        r.batteryLife = f[life].toDouble();
        r.totalUse = f[use].toDouble();
        rows << r;
    }
    return rows;
}

// A tick: its value, read from its label, and its place in pixels.
struct Tick {
    double value;
    double pixel;
    QString label;
};

struct Panel {
    QString quantity;
    QList<Tick> yTicks;
    QList<QList<QPointF>> lines;          // polylines and single dots
    QList<QPair<double, double>> overDay; // left and right of each shaded stretch
    QStringList texts;
    QList<double> markerLines; // x of each marker line
    QList<QPointF> markerDots; // each dot of the marker
};

// What the test reads from the chart.
struct Chart {
    QString error;
    QString role;
    QString title;
    QString desc;
    QList<Tick> xTicks;
    QList<Panel> panels;
    QStringList texts;
};

double Number(const QString &label, const QString &separator)
{
    QString plain = label;
    plain.replace(separator, ".");
    bool ok = false;
    const double v = plain.toDouble(&ok);
    return ok ? v : qQNaN();
}

Chart Parse(const QString &svg, const QString &separator = ".")
{
    Chart c;
    QXmlStreamReader xml(svg);
    QStringList classes; // the class of each open element
    double tickPixel = 0;
    bool xTick = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement()) {
            classes.removeLast();
            continue;
        }
        if (!xml.isStartElement())
            continue;
        const QXmlStreamAttributes a = xml.attributes();
        const QString name = xml.name().toString(), cls = a.value("class").toString();
        classes << cls;
        const auto inside = [&](const QString &what) { return classes.contains(what); };
        const auto number = [&](const char *attribute) { return a.value(attribute).toDouble(); };
        if (name == "svg") {
            c.role = a.value("role").toString();
        } else if (name == "title") {
            c.title = xml.readElementText();
            classes.removeLast();
        } else if (name == "desc") {
            c.desc = xml.readElementText();
            classes.removeLast();
        } else if (name == "g" && cls == "panel") {
            c.panels.append(Panel{a.value("data-quantity").toString(), {}, {}, {}, {}, {}, {}});
        } else if (name == "line" && inside("tick")) {
            xTick = inside("x-ticks");
            tickPixel = number(xTick ? "x1" : "y1");
            if (xTick && c.panels.size() == 1)
                c.xTicks.append(Tick{qQNaN(), tickPixel, {}});
        } else if (name == "text") {
            const QString text = xml.readElementText();
            classes.removeLast();
            c.texts << text;
            if (!c.panels.isEmpty())
                c.panels.last().texts << text;
            if (inside("tick") && !xTick) {
                c.panels.last().yTicks.append(Tick{Number(text, separator), tickPixel, text});
            } else if (inside("tick")) {
                for (Tick &t : c.xTicks)
                    if (t.pixel == tickPixel)
                        t = Tick{Number(text, separator), tickPixel, text};
            }
        } else if (name == "line" && inside("marker")) {
            c.panels.last().markerLines << number("x1");
            if (number("x2") != number("x1"))
                c.error = "a slanted marker line";
        } else if (name == "circle" && inside("marker")) {
            c.panels.last().markerDots << QPointF(number("cx"), number("cy"));
        } else if (name == "polyline") {
            QList<QPointF> points;
            for (const QString &p : a.value("points").toString().split(' ', Qt::SkipEmptyParts))
                points << QPointF(p.section(',', 0, 0).toDouble(), p.section(',', 1, 1).toDouble());
            c.panels.last().lines << points;
        } else if (name == "circle") {
            c.panels.last().lines << QList<QPointF>{QPointF(number("cx"), number("cy"))};
        } else if (name == "rect" && cls == "over-day") {
            c.panels.last().overDay << qMakePair(number("x"), number("x") + number("width"));
        }
    }
    if (xml.hasError())
        c.error = xml.errorString() + QStringLiteral(" at line %1").arg(xml.lineNumber());
    return c;
}

// value to pixel through two ticks of an axis.
struct Axis {
    double v0 = 0, p0 = 0, v1 = 1, p1 = 1;
    explicit Axis(const QList<Tick> &ticks)
    {
        if (ticks.size() >= 2)
            *this = Axis(ticks.first(), ticks.last());
    }
    Axis(const Tick &a, const Tick &b) : v0(a.value), p0(a.pixel), v1(b.value), p1(b.pixel) {}
    double operator()(double v) const { return p0 + (v - v0) / (v1 - v0) * (p1 - p0); }
};

// Checks the ticks of an axis: a round step, equally spaced, covering low to high, or (within)
// inside a range that the axis spans exactly. Empty when right.
QString CheckTicks(const QList<Tick> &ticks, double low, double high, bool within = false)
{
    if (ticks.size() < 2)
        return "fewer than two ticks";
    // Nothing the chart shows can be negative.
    if (ticks.first().value < 0)
        return "a negative tick " + ticks.first().label;
    for (const Tick &t : ticks)
        if (std::isnan(t.value))
            return "unreadable label " + t.label;
    const double step = ticks[1].value - ticks[0].value;
    const double exponent = std::floor(std::log10(step) + 1e-9);
    const double mantissa = step / std::pow(10, exponent);
    if (std::abs(mantissa - 1) > 1e-6 && std::abs(mantissa - 2) > 1e-6 && std::abs(mantissa - 5) > 1e-6)
        return QStringLiteral("step %1 is not 1, 2 or 5 times a power of ten").arg(step);
    for (qsizetype i = 0; i < ticks.size(); ++i) {
        const double k = ticks[i].value / step;
        if (std::abs(k - std::round(k)) > 1e-6)
            return QStringLiteral("tick %1 is no multiple of the step %2").arg(ticks[i].label).arg(step);
        if (i && std::abs(ticks[i].value - ticks[i - 1].value - step) > step * 1e-6)
            return "uneven ticks at " + ticks[i].label;
        if (i && std::abs((ticks[i].pixel - ticks[i - 1].pixel) - (ticks[1].pixel - ticks[0].pixel)) > 0.15)
            return "unevenly placed ticks at " + ticks[i].label;
    }
    if (within && low < high) {
        if (ticks.first().value < low || ticks.last().value > high || ticks.first().value >= low + step
            || ticks.last().value <= high - step)
            return QStringLiteral("ticks %1 to %2 are not the round steps within %3 to %4")
                .arg(ticks.first().label, ticks.last().label)
                .arg(low)
                .arg(high);
        return {};
    }
    if (ticks.first().value > low || ticks.last().value < high)
        return QStringLiteral("ticks %1 to %2 do not cover %3 to %4")
            .arg(ticks.first().label, ticks.last().label)
            .arg(low)
            .arg(high);
    // A single value has room on either side; a range is covered with less than a step to spare.
    if (low == high && ((ticks.first().value == low && low != 0) || ticks.last().value == high))
        return "a single value on the edge of the axis";
    if (low < high && (ticks.first().value <= low - step || ticks.last().value >= high + step))
        return QStringLiteral("ticks %1 to %2 reach a whole step past %3 to %4")
            .arg(ticks.first().label, ticks.last().label)
            .arg(low)
            .arg(high);
    return {};
}

// Checks the chart against the rows it was drawn from. Empty when right.
QString CheckChart(const Chart &c, const QList<SweepRow> &rows)
{
    if (!c.error.isEmpty())
        return "not XML: " + c.error;
    if (c.panels.size() != 2 || c.panels[0].quantity != "battery-life" || c.panels[1].quantity != "total-daily-use")
        return "not the two panels";
    double lowValue = qInf(), highValue = -qInf();
    for (const SweepRow &r : rows) {
        lowValue = std::min(lowValue, r.value);
        highValue = std::max(highValue, r.value);
    }
    // The swept axis spans the rows' range exactly.
    if (const QString e = CheckTicks(c.xTicks, lowValue, highValue, true); !e.isEmpty())
        return "x axis: " + e;
    const Axis x(c.xTicks);
    const double plotWidth =
        lowValue < highValue ? x(highValue) - x(lowValue) : c.xTicks.last().pixel - c.xTicks.first().pixel;

    for (int p = 0; p < 2; ++p) {
        const Panel &panel = c.panels[p];
        const auto field = p == 0 ? &SweepRow::batteryLife : &SweepRow::totalUse;
        double low = qInf(), high = -qInf();
        for (const SweepRow &r : rows)
            if (!r.overDay) {
                low = std::min(low, r.*field);
                high = std::max(high, r.*field);
            }
        if (low > high)
            low = high = 0;
        // The value axes start from zero.
        if (const QString e = CheckTicks(panel.yTicks, std::min(0.0, low), high); !e.isEmpty())
            return panel.quantity + " axis: " + e;
        const Axis y(panel.yTicks);

        // Every point is a row within a day, to half a pixel.
        qsizetype points = 0;
        for (const QList<QPointF> &line : panel.lines) {
            points += line.size();
            for (const QPointF &pt : line) {
                const bool found = std::any_of(rows.begin(), rows.end(), [&](const SweepRow &r) {
                    return !r.overDay && std::abs(x(r.value) - pt.x()) <= 0.5 && std::abs(y(r.*field) - pt.y()) <= 0.5;
                });
                if (!found)
                    return QStringLiteral("%1: point %2,%3 is no row").arg(panel.quantity).arg(pt.x()).arg(pt.y());
            }
        }
        if (points > 2 * (plotWidth + 1))
            return QStringLiteral("%1: %2 points on %3 pixel columns").arg(panel.quantity).arg(points).arg(plotWidth);

        for (const SweepRow &r : rows) {
            const double rx = x(r.value);
            const bool shaded = std::any_of(panel.overDay.begin(), panel.overDay.end(), [&](const auto &s) {
                return rx >= s.first - 0.05 && rx <= s.second + 0.05;
            });
            if (shaded != r.overDay)
                return QStringLiteral("%1: the row at %2 is %3shaded")
                    .arg(panel.quantity)
                    .arg(r.value)
                    .arg(shaded ? "" : "not ");
            if (r.overDay) {
                // No line passes over it.
                for (const QList<QPointF> &line : panel.lines)
                    if (line.size() > 1 && std::min(line.first().x(), line.last().x()) < rx
                        && std::max(line.first().x(), line.last().x()) > rx)
                        return QStringLiteral("%1: a line crosses the row at %2, over a day")
                            .arg(panel.quantity)
                            .arg(r.value);
                continue;
            }
            // Its pixel column shows it: its value lies between the lowest and highest point there.
            double top = qInf(), bottom = -qInf();
            for (const QList<QPointF> &line : panel.lines)
                for (const QPointF &pt : line)
                    if (std::abs(pt.x() - rx) < 1.05) {
                        top = std::min(top, pt.y());
                        bottom = std::max(bottom, pt.y());
                    }
            const double ry = y(r.*field);
            if (ry < top - 0.5 || ry > bottom + 0.5)
                return QStringLiteral("%1: the row at %2 (%3) is not shown")
                    .arg(panel.quantity)
                    .arg(r.value)
                    .arg(r.*field);
        }
    }
    return {};
}

// 100 uses a day, 255 s to respond, 6 transmissions: long transmissions and messages run out of day.
const QStringList Busy{"--uses-per-day", "100", "--response-time", "255", "--transmissions-per-use", "6"};

} // namespace

// The chart of a sweep: its points against the csv rows of the same sweep, its ticks, the
// over-a-day stretches, its size, its texts and its markup.
class TestChart : public QObject {
    Q_OBJECT

private slots:
    void init();
    void chartShowsTheRows_data();
    void chartShowsTheRows();
    void gapInTheMiddle();
    void everyRiseAndFall();
    void longestSweepsAreSmall_data();
    void longestSweepsAreSmall();
    void sameInputSameBytes();
    void wordsForScreenReaders();
    void tickLabelsInTheGivenSeparator();
    void markupFromOutsideIsEscaped();
    void rsvgRendersIt();
    void unusableNumbersAndWidths();
    void markedValue_data();
    void markedValue();
    void takesWhatAFaceShows_data();
    void takesWhatAFaceShows();
    void fieldLifeAndTarget();
    void readsForANewcomer();
};

void TestChart::init()
{
    QLocale::setDefault(QLocale::c());
}

void TestChart::chartShowsTheRows_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("key");

    QTest::newRow("uses per day") << QStringList{"--sweep", "uses-per-day=0:100"} << "uses_per_day";
    QTest::newRow("uses per day, intercom, step 7")
        << QStringList{"--operation", "intercom", "--battery-saver", "--sweep", "uses-per-day=3:100:7"}
        << "uses_per_day";
    QTest::newRow("uses per day, over a day from 34")
        << QStringList{"--response-time", "255", "--transmission-length", "255", "--sweep", "uses-per-day=0:100"}
        << "uses_per_day";
    QTest::newRow("response time") << QStringList{"--radio", "270", "--sweep", "response-time=1:255"}
                                   << "response_time_s";
    QTest::newRow("response time, downwards, over a day") << QStringList{"--uses-per-day",
                                                                         "100",
                                                                         "--transmissions-per-use",
                                                                         "6",
                                                                         "--transmission-length",
                                                                         "30",
                                                                         "--message-length",
                                                                         "30",
                                                                         "--sweep",
                                                                         "response-time=255:200"}
                                                          << "response_time_s";
    QTest::newRow("transmissions per use")
        << QStringList{"--battery", "nicd", "--sweep", "transmissions-per-use=1:20"} << "transmissions_per_use";
    QTest::newRow("transmissions per use, over a day")
        << (Busy.mid(0, 4) + QStringList{"--transmission-length", "100", "--sweep", "transmissions-per-use=1:20"})
        << "transmissions_per_use";
    QTest::newRow("transmission length, over a day")
        << (Busy + QStringList{"--sweep", "transmission-length=1:255"}) << "transmission_length_s";
    QTest::newRow("message length") << QStringList{"--sweep", "message-length=1:255"} << "message_length_s";
    QTest::newRow("message length, last row over a day")
        << (Busy + QStringList{"--transmission-length", "30", "--sweep", "message-length=28:30"}) << "message_length_s";
    QTest::newRow("battery, many rows a column")
        << QStringList{"--sweep", "battery=100:100000"} << "battery_capacity_mah";
    QTest::newRow("battery, few rows") << QStringList{"--sweep", "battery=1000:1003"} << "battery_capacity_mah";
    QTest::newRow("one row") << QStringList{"--sweep", "uses-per-day=5:5"} << "uses_per_day";
    QTest::newRow("one row at 0") << QStringList{"--sweep", "uses-per-day=0:0"} << "uses_per_day";
    QTest::newRow("one row over a day")
        << (Busy + QStringList{"--transmission-length", "30", "--sweep", "message-length=30:30"}) << "message_length_s";
    QTest::newRow("every row over a day")
        << (Busy + QStringList{"--transmission-length", "255", "--sweep", "message-length=200:255"})
        << "message_length_s";
}

void TestChart::chartShowsTheRows()
{
    QFETCH(QStringList, args);
    QFETCH(QString, key);
    const QList<SweepRow> rows = CsvRows(args, key);
    QVERIFY(!rows.isEmpty());
    const auto [status, svg] = Run(args + QStringList{"--format", "svg"});
    QCOMPARE(status, 0);
    const Chart chart = Parse(svg);
    const QString problem = CheckChart(chart, rows);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    const bool anyOverDay = std::any_of(rows.begin(), rows.end(), [](const SweepRow &r) { return r.overDay; });
    QCOMPARE(chart.panels[0].texts.contains("There isn't that many seconds in a day"), anyOverDay);
}

void TestChart::gapInTheMiddle()
{
    // Rows the command line cannot give (its sweeps run out of day at one end only), through the
    // chart's own interface: two stretches, one of them a single row, between rows within a day.
    QList<SweepRow> rows;
    for (int v = 0; v <= 60; ++v)
        rows << SweepRow{double(v), (v >= 20 && v <= 29) || v == 45, 100.0 - v, 20.0 + v * 0.5};
    const SweepInputs inputs{Ctl::txtAvgRXTime, {"ZMR-130"}, {}};
    const Chart chart = Parse(QString::fromStdString(SweepChart::Svg(inputs, rows, 640, ".")));
    const QString problem = CheckChart(chart, rows);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QCOMPARE(chart.panels[0].overDay.size(), 2);
    QCOMPARE(chart.panels[1].overDay.size(), 2);
    QCOMPARE(chart.panels[0].lines.size(), 3);
    QVERIFY2(chart.desc.contains("from 20 seconds to 29 seconds and at 45 seconds"), qPrintable(chart.desc));
}

void TestChart::everyRiseAndFall()
{
    // A jagged trend, many rows to a pixel column: each column keeps its lowest and highest row.
    QList<SweepRow> rows;
    for (int v = 0; v < 6000; ++v)
        rows << SweepRow{double(v), false, 50.0 + (v * 37 % 11) * 10, 1000.0 - (v * 13 % 7) * 20};
    const Chart chart = Parse(QString::fromStdString(SweepChart::Svg(SweepInputs{}, rows, 400, ".")));
    const QString problem = CheckChart(chart, rows);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

void TestChart::longestSweepsAreSmall_data()
{
    QTest::addColumn<QString>("sweep");
    QTest::newRow("uses per day") << "uses-per-day=0:100";
    QTest::newRow("response time") << "response-time=1:255";
    QTest::newRow("transmissions per use") << "transmissions-per-use=1:20";
    QTest::newRow("transmission length") << "transmission-length=1:255";
    QTest::newRow("message length") << "message-length=1:255";
    QTest::newRow("battery") << "battery=100:100000";
}

void TestChart::longestSweepsAreSmall()
{
    QFETCH(QString, sweep);
    // The busy setting without the swept input, so that the day runs out for some inputs.
    QStringList busy;
    for (qsizetype i = 0; i + 1 < Busy.size(); i += 2)
        if (Busy[i] != "--" + sweep.section('=', 0, 0))
            busy << Busy[i] << Busy[i + 1];
    for (const QStringList &setting : {QStringList{}, busy}) {
        const auto [status, svg] = Run(setting + QStringList{"--sweep", sweep, "--format", "svg"});
        QCOMPARE(status, 0);
        QVERIFY2(svg.toUtf8().size() < 100 * 1024, qPrintable(QString::number(svg.toUtf8().size())));
        QVERIFY(Parse(svg).error.isEmpty());
    }
}

void TestChart::sameInputSameBytes()
{
    const QStringList args = Busy + QStringList{"--sweep", "transmission-length=1:255", "--format", "svg"};
    const QString first = Run(args).second;
    QVERIFY(first.startsWith("<?xml"));
    QCOMPARE(Run(args).second, first);
    // The swept input's name changes the chart.
    QVERIFY(Run(Busy + QStringList{"--sweep", "message-length=1:255", "--format", "svg"}).second != first);
}

void TestChart::wordsForScreenReaders()
{
    const Chart chart =
        Parse(Run(Busy + QStringList{"--sweep", "transmission-length=1:255", "--format", "svg"}).second);
    QCOMPARE(chart.role, QStringLiteral("img"));
    QCOMPARE(chart.title, QStringLiteral("Battery life and daily use by transmission length"));
    QVERIFY(chart.texts.contains(chart.title));

    // The battery life at the first value as the text output writes it, and where the day runs out.
    const QString text = Run(Busy + QStringList{"--transmission-length", "1"}).second;
    const QString life = text.section("Battery Life:", 1).section('\n', 0, 0).trimmed();
    QVERIFY(life.endsWith(" Days"));
    QVERIFY2(chart.desc.contains("At 1 second the chart shows a battery life of " + life
                                 + "; at 255 seconds, no "
                                   "battery life"),
             qPrintable(chart.desc));
    const QList<SweepRow> rows =
        CsvRows(Busy + QStringList{"--sweep", "transmission-length=1:255"}, "transmission_length_s");
    const auto firstOver = std::find_if(rows.begin(), rows.end(), [](const SweepRow &r) { return r.overDay; });
    QVERIFY(firstOver != rows.end());
    QVERIFY2(chart.desc.contains(QStringLiteral("There isn't that many seconds in a day from %1 seconds to 255 seconds")
                                     .arg(firstOver->value)),
             qPrintable(chart.desc));
    // Every fixed input is named.
    for (const char *fixed :
         {"ZMR-130", "14,000 mAH Alkaline", "Auto Turn-Off", "Uses per day: 100", "Response time: 255 seconds",
          "Transmissions per use: 6", "Response message length: 2 seconds"})
        QVERIFY2(chart.desc.contains(fixed) && chart.texts.join(' ').contains(fixed), fixed);

    const Chart within = Parse(Run({"--sweep", "uses-per-day=0:100", "--format", "svg"}).second);
    QVERIFY2(within.desc.contains("The day does not run out."), qPrintable(within.desc));
}

void TestChart::tickLabelsInTheGivenSeparator()
{
    // Battery life between 1.02 and 1.08 days, on an axis from zero: ticks at halves.
    QList<SweepRow> rows;
    for (int v = 1; v <= 4; ++v)
        rows << SweepRow{double(v), false, 1 + v * 0.02, 10.0 * v};
    const std::string svg = SweepChart::Svg(SweepInputs{Ctl::txtTXperUse, {}, {}}, rows, 500, ",");
    const Chart chart = Parse(QString::fromStdString(svg), ",");
    const QString problem = CheckChart(chart, rows);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QStringList labels;
    for (const Tick &t : chart.panels[0].yTicks)
        labels << t.label;
    QVERIFY2(labels.contains("0,5") && labels.contains("1,5"), qPrintable(labels.join(' ')));
    QVERIFY(!labels.join(' ').contains('.'));
    QVERIFY2(chart.desc.contains("a battery life of 1,02 Days"), qPrintable(chart.desc));

    // The command line writes the user's separator, as its text output does.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const Chart german =
        Parse(Run({"--operation", "intercom", "--sweep", "uses-per-day=10:10", "--format", "svg"}).second, ",");
    QVERIFY2(german.desc.contains("a battery life of 5,4 Days"), qPrintable(german.desc));
}

void TestChart::markupFromOutsideIsEscaped()
{
    const QString evil = QStringLiteral("<script>alert(\"1\")</script> & 'x' \x01");
    const std::string separator = "<&>";
    QList<SweepRow> rows{{1, false, 1.25, 10}, {2, false, 1.5, 20}, {3, true, 0, 0}};
    const SweepInputs inputs{Ctl::txtTimesDay, {evil.toStdString()}, {{Ctl::txtAvgTXTime, 5}}};
    const QString svg = QString::fromStdString(SweepChart::Svg(inputs, rows, 600, separator));
    const Chart chart = Parse(svg, QString::fromStdString(separator));
    QVERIFY2(chart.error.isEmpty(), qPrintable(chart.error));
    QVERIFY(!svg.contains("<script"));
    const QString shown = QStringLiteral("<script>alert(\"1\")</script> & 'x' ?");
    QVERIFY2(chart.texts.join('\n').contains(shown), qPrintable(chart.texts.join('\n')));
    QVERIFY2(chart.desc.contains(shown), qPrintable(chart.desc));
    QVERIFY2(chart.desc.contains("1<&>25 Days"), qPrintable(chart.desc));
    const QString problem = CheckChart(chart, rows);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

void TestChart::rsvgRendersIt()
{
    const QString rsvg = QStandardPaths::findExecutable("rsvg-convert");
    if (rsvg.isEmpty())
        QFAIL("rsvg-convert is missing (package librsvg2-bin; scripts/setup installs it)");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString svgPath = dir.filePath("chart.svg"), pngPath = dir.filePath("chart.png");
    QFile file(svgPath);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(Run(Busy + QStringList{"--sweep", "transmission-length=1:255", "--format", "svg"}).second.toUtf8());
    file.close();

    QProcess process;
    process.start(rsvg, {svgPath, "-o", pngPath});
    QVERIFY(process.waitForFinished(60000));
    QCOMPARE(process.exitCode(), 0);
    QCOMPARE(QString::fromUtf8(process.readAllStandardError()), QString());
    QImage image(pngPath);
    QCOMPARE(image.width(), SweepChart::DefaultWidth);
    // Navy of the bands and lines is drawn.
    bool navy = false;
    for (int y = 0; y < image.height() && !navy; ++y)
        for (int x = 0; x < image.width() && !navy; ++x)
            navy = image.pixelColor(x, y) == QColor(0, 0, 128);
    QVERIFY(navy);
}

void TestChart::unusableNumbersAndWidths()
{
    // What a caller other than the command line might pass: numbers that are not finite are left
    // out, widths are held to what can be drawn.
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    const QList<SweepRow> rows{
        {1, false, 10, 40}, {nan, false, 9, 41}, {3, false, inf, 42}, {4, false, 7, nan}, {5, false, 6, 44}};
    const QList<SweepRow> finite{rows[0], rows[4]};
    for (int width : {0, -5, 100, SweepChart::DefaultWidth, std::numeric_limits<int>::max()}) {
        const QString svg = QString::fromStdString(SweepChart::Svg(SweepInputs{}, rows, width, "."));
        const Chart chart = Parse(svg);
        const QString problem = CheckChart(chart, finite);
        QVERIFY2(problem.isEmpty(), qPrintable(QStringLiteral("width %1: %2").arg(width).arg(problem)));
        const int drawn = std::clamp(width, SweepChart::LeastWidth, SweepChart::MostWidth);
        QVERIFY2(svg.contains(QStringLiteral("width=\"%1\"").arg(drawn)), qPrintable(svg.left(300)));
    }
}

void TestChart::markedValue_data()
{
    QTest::addColumn<double>("marked");
    QTest::addColumn<bool>("line");
    QTest::addColumn<bool>("dot");

    // Rows 0 to 40, over a day from 30 to 34.
    QTest::newRow("a row within a day") << 12.0 << true << true;
    QTest::newRow("the first row") << 0.0 << true << true;
    QTest::newRow("the last row") << 40.0 << true << true;
    QTest::newRow("between rows") << 12.5 << true << false;
    QTest::newRow("a row over a day") << 31.0 << true << false;
    QTest::newRow("below the rows") << -1.0 << false << false;
    QTest::newRow("above the rows, within the axis") << 41.0 << false << false;
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << false << false;
    QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << false << false;
}

void TestChart::markedValue()
{
    QFETCH(double, marked);
    QFETCH(bool, line);
    QFETCH(bool, dot);
    QList<SweepRow> rows;
    for (int v = 0; v <= 40; ++v)
        rows << SweepRow{double(v), v >= 30 && v <= 34, 200.0 - 3 * v, 10.0 + v * v * 0.25};
    const SweepInputs inputs{Ctl::txtTimesDay, {"ZMR-130"}, {}};
    const Chart chart = Parse(QString::fromStdString(SweepChart::Svg(inputs, rows, 500, ".", marked)));
    // The marker adds nothing the rows do not hold.
    const QString problem = CheckChart(chart, rows);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    const Axis x(chart.xTicks);
    for (int p = 0; p < 2; ++p) {
        const Panel &panel = chart.panels[p];
        QCOMPARE(panel.markerLines.size(), line ? 1 : 0);
        if (line)
            QVERIFY2(std::abs(panel.markerLines[0] - x(marked)) <= 0.15,
                     qPrintable(QStringLiteral("%1 at %2").arg(panel.quantity).arg(panel.markerLines[0])));
        QCOMPARE(panel.markerDots.size(), dot ? 1 : 0);
        if (dot) {
            const SweepRow &r = rows[int(marked)];
            const double value = p == 0 ? r.batteryLife : r.totalUse;
            QVERIFY(std::abs(panel.markerDots[0].x() - x(marked)) <= 0.15);
            QVERIFY2(std::abs(panel.markerDots[0].y() - Axis(panel.yTicks)(value)) <= 0.15,
                     qPrintable(QStringLiteral("%1: dot at %2").arg(panel.quantity).arg(panel.markerDots[0].y())));
        }
    }
    // A screen reader hears which value is marked.
    QCOMPARE(chart.desc.contains(QStringLiteral("The line marks %1.").arg(marked)), line);
}

using Step = QPair<Ctl, QString>; // an option pressed (empty text) or an entry's text typed
Q_DECLARE_METATYPE(QList<Step>)

void TestChart::takesWhatAFaceShows_data()
{
    QTest::addColumn<QList<Step>>("steps");
    QTest::newRow("start") << QList<Step>{};
    QTest::newRow("270, NiCd, intercom with battery saver, entries")
        << QList<Step>{{Ctl::optZMR270, ""},       {Ctl::optNiCd, ""},       {Ctl::optIntercom, ""},
                       {Ctl::ckbBatterySaver, ""}, {Ctl::txtTimesDay, "42"}, {Ctl::txtRespondTime, "30"},
                       {Ctl::txtTXperUse, "3"},    {Ctl::txtAvgTXTime, "7"}, {Ctl::txtAvgRXTime, "4"}};
    QTest::newRow("custom capacity") << QList<Step>{{Ctl::optCustom, ""}, {Ctl::txtCustom, "2500"}};
    // The custom text stays in its entry, and the alkaline battery's capacity counts.
    QTest::newRow("custom capacity typed, then alkaline")
        << QList<Step>{{Ctl::optCustom, ""}, {Ctl::txtCustom, "2500"}, {Ctl::optAlkaline, ""}};
    QTest::newRow("over a day") << QList<Step>{
        {Ctl::txtTimesDay, "100"}, {Ctl::txtRespondTime, "255"}, {Ctl::txtTXperUse, "6"}, {Ctl::txtAvgTXTime, "255"}};
    QTest::newRow("an entry emptied") << QList<Step>{{Ctl::txtAvgRXTime, ""}};
}

void TestChart::takesWhatAFaceShows()
{
    // A calculation that takes another face's inputs shows its results and its choices.
    QFETCH(QList<Step>, steps);
    Calculation face(".");
    for (const auto &[id, text] : steps) {
        if (!FindEntry(id))
            face.Select(id);
        else
            face.Enter(id, text.toStdString());
    }
    Calculation taken(".");
    taken.Take(face.View());
    for (Ctl id : {Ctl::txtCapacity, Ctl::txtTotalUse, Ctl::txtBatteryLife, Ctl::txtTransmissions})
        QCOMPARE(QString::fromStdString(taken.Shown(id)), QString::fromStdString(face.Shown(id)));
    QCOMPARE(taken.OverDay(), face.OverDay());
    for (Ctl id : {Ctl::optZMR130, Ctl::optZMR270, Ctl::optAlkaline, Ctl::optNiCd, Ctl::optCustom, Ctl::optTurnoff,
                   Ctl::optIntercom, Ctl::ckbBatterySaver})
        QCOMPARE(taken.IsChecked(id), face.IsChecked(id));
}

// With the field conditions on, a dashed curve of the field life beside Battery Life, each point a
// row of the same sweep's csv; a target as a level line at its days, which the axis covers.
void TestChart::fieldLifeAndTarget()
{
    const QStringList args{
        "--sweep", "uses-per-day=0:100:5", "--temperature", "-10", "--reserve", "20", "--target-days", "800"};
    const QStringList lines = Run(args).second.split('\n', Qt::SkipEmptyParts);
    const QStringList header = lines.value(0).split(',');
    const qsizetype uses = header.indexOf("uses_per_day"), field = header.indexOf("field_battery_life_days");
    QVERIFY(field > 0);
    QList<QPointF> rows;
    for (qsizetype i = 1; i < lines.size(); ++i)
        rows << QPointF(lines[i].split(',')[uses].toDouble(), lines[i].split(',')[field].toDouble());
    QCOMPARE(rows.size(), 21);
    QCOMPARE(rows[2], QPointF(10, 155.2));

    const auto [status, svg] = Run(args + QStringList{"--format", "svg"});
    QCOMPARE(status, 0);
    const Chart chart = Parse(svg);
    QVERIFY2(chart.error.isEmpty(), qPrintable(chart.error));
    const Axis x(chart.xTicks), y(chart.panels[0].yTicks);
    QVERIFY(chart.panels[0].yTicks.last().value >= 800);

    QList<QPointF> curve;
    QList<double> target;
    QXmlStreamReader xml(svg);
    QString group;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const QXmlStreamAttributes a = xml.attributes();
        if (xml.name() == QLatin1String("g"))
            group = a.value("class").toString();
        else if (xml.name() == QLatin1String("polyline") && group == "line field-life")
            for (const QString &p : a.value("points").toString().split(' ', Qt::SkipEmptyParts))
                curve << QPointF(p.section(',', 0, 0).toDouble(), p.section(',', 1, 1).toDouble());
        else if (xml.name() == QLatin1String("line") && group == "target")
            target << a.value("y1").toDouble() << a.value("y2").toDouble();
    }
    QCOMPARE(curve.size(), rows.size());
    for (qsizetype i = 0; i < rows.size(); ++i) {
        QVERIFY2(std::abs(curve[i].x() - x(rows[i].x())) <= 0.5 && std::abs(curve[i].y() - y(rows[i].y())) <= 0.5,
                 qPrintable(QStringLiteral("row %1").arg(rows[i].x())));
    }
    QCOMPARE(target.size(), 2);
    QVERIFY(std::abs(target[0] - y(800)) <= 0.5 && target[0] == target[1]);
    QVERIFY2(chart.desc.contains("the field life, counted with the field conditions: ")
                 && chart.desc.contains("target of 800 Days"),
             qPrintable(chart.desc));
    QVERIFY(chart.texts.contains("Must last 800 Days"));

    // Without them, the chart stays as it was.
    const QString plain = Run(QStringList{"--sweep", "uses-per-day=0:100:5", "--format", "svg"}).second;
    QVERIFY(!plain.contains("field-life") && !plain.contains("class=\"target\""));
    QCOMPARE(Run(QStringList{"--sweep", "uses-per-day=0:100:5", "--format", "svg", "--installed", "2026-01-01"}).second,
             plain);
}

// What a newcomer needs: value axes from zero, units in words and in the singular for one, a
// legend for the marked value only where one is marked, and no text under 12 px.
void TestChart::readsForANewcomer()
{
    QList<SweepRow> rows;
    for (int v = 1; v <= 20; ++v)
        rows << SweepRow{double(v), false, 3.0 - v * 0.01, 200.0 + v};
    const SweepInputs inputs{Ctl::txtAvgTXTime, {"ZMR-130"}, {{Ctl::txtTimesDay, 1}, {Ctl::txtRespondTime, 1}}};
    for (const bool marked : {false, true}) {
        const QString svg = QString::fromStdString(
            SweepChart::Svg(inputs, rows, 344, ".", marked ? std::optional<double>(1) : std::nullopt));
        const Chart chart = Parse(svg);
        QVERIFY2(chart.error.isEmpty(), qPrintable(chart.error));
        const QString problem = CheckChart(chart, rows);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        for (const Panel &panel : chart.panels) {
            QCOMPARE(panel.yTicks.first().value, 0.0);
            // The curve runs from the plot's left edge to its right edge: the axis is the range.
            QCOMPARE(panel.lines.first().first().x(), 72.0);
            QCOMPARE(panel.lines.last().last().x(), 344.0 - 24);
        }
        QVERIFY(chart.texts.contains("mAH a day"));
        QVERIFY2(chart.desc.contains("from 1 second to 20 seconds") && chart.desc.contains("Response time: 1 second."),
                 qPrintable(chart.desc));
        QCOMPARE(chart.desc.contains("The line marks 1 second."), marked);
        QCOMPARE(chart.texts.contains("Red dashed line: the value entered now."), marked);
        QCOMPARE(chart.texts.contains("The chart follows the entry used last."), marked);
        const QRegularExpression size("font-size=\"([0-9.]+)\"");
        for (auto it = size.globalMatch(svg); it.hasNext();)
            QVERIFY2(it.next().captured(1).toDouble() >= 12, qPrintable(svg.left(400)));
    }
}

QTEST_GUILESS_MAIN(TestChart)
#include "tst_chart.moc"
