#include "chart/sweepchart.h"

#include "chart/ticks.h"
#include "core/calcbattery.h"
#include "core/controlview.h"
#include "core/entrylimits.h"
#include "core/numbertext.h"
#include "core/windowfonts.h"
#include "core/xmltext.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace {

// The entry's row; the first for a control that is no entry.
const EntryRow &WordsOf(Ctl entry)
{
    const EntryRow *row = FindEntry(entry);
    return row ? *row : Entries.front();
}

// The over-a-day message's last sentence, without its full stop: the label of the stretch.
std::string_view OverDayLabel()
{
    std::string_view text = OverDayText;
    text.remove_prefix(text.find("  ") + 2);
    text.remove_suffix(1);
    return text;
}

// The marked value stands out from the navy curves.
constexpr Rgb MarkerColour{192, 0, 0};
// The field life is drawn dashed beside Battery Life, and the target in a colour of its own.
constexpr Rgb FieldLifeColour{0, 112, 112};
constexpr Rgb TargetColour{160, 96, 0};

// Geometry in pixels.
constexpr int Left = 72;
constexpr int Right = 24;
constexpr int TitleBaseline = 28;
constexpr int SubtitleTop = 48;
constexpr int LineHeight = 15;
constexpr int BandHeight = 18;
constexpr int PlotHeight = 150;
constexpr int PanelGap = 14;
// The texts' size: the window's, but at least 12 px, which a phone's reader can read.
constexpr int TextPixels = std::max(12, WindowFonts::TextPixels);
// Width of the narrow regular face's characters, on average and generously, for wrapping.
constexpr double CharWidth = TextPixels / 2.0;
// What the marked value's line is, and which entry the chart follows.
constexpr std::array<std::string_view, 2> Legend{"Red dashed line: the value entered now.",
                                                 "The chart follows the entry used last."};

std::string Colour(Rgb c)
{
    static constexpr char Hex[] = "0123456789abcdef";
    std::string out = "#";
    for (unsigned char v : {c.red, c.green, c.blue}) {
        out += Hex[v >> 4];
        out += Hex[v & 15];
    }
    return out;
}

std::string Families(std::span<const char *const> families)
{
    std::string out;
    for (const char *f : families) {
        out += '\'';
        out += f;
        out += "', ";
    }
    return out + "sans-serif";
}

// A coordinate with one decimal, in any locale. Whole tenths in integer arithmetic: the
// WebAssembly build's standard library writes no floating point with to_chars.
void AppendCoordinate(std::string &out, double v)
{
    const long long tenths = std::isfinite(v) ? std::llround(v * 10) : 0;
    if (tenths < 0)
        out += '-';
    const unsigned long long magnitude =
        tenths < 0 ? 0ULL - static_cast<unsigned long long>(tenths) : static_cast<unsigned long long>(tenths);
    out += std::to_string(magnitude / 10);
    if (magnitude % 10 != 0) {
        out += '.';
        out += static_cast<char>('0' + magnitude % 10);
    }
}

std::string Coordinate(double v)
{
    std::string out;
    AppendCoordinate(out, v);
    return out;
}

// A straight linear map from values to pixels.
struct Scale {
    double from0, from1, to0, to1;
    double operator()(double v) const { return to0 + (v - from0) / (from1 - from0) * (to1 - to0); }
};

struct Point {
    double x, y;
};

// Runs of rows within a day, each reduced to at most the lowest and the highest value of each
// pixel column, in the rows' order.
std::vector<std::vector<Point>> Runs(std::span<const SweepRow> rows, double SweepRow::*field, const Scale &x,
                                     const Scale &y)
{
    std::vector<std::vector<Point>> runs;
    std::vector<Point> run;
    long column = std::numeric_limits<long>::min();
    std::size_t low = 0, high = 0;
    bool open = false;
    const auto close = [&] {
        if (!open)
            return;
        for (std::size_t i : {std::min(low, high), std::max(low, high)}) {
            run.push_back({x(rows[i].value), y(rows[i].*field)});
            if (low == high)
                break;
        }
        open = false;
    };
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].overDay) {
            close();
            if (!run.empty())
                runs.push_back(std::move(run));
            run.clear();
            column = std::numeric_limits<long>::min();
            continue;
        }
        const long c = static_cast<long>(std::floor(x(rows[i].value)));
        if (!open || c != column) {
            close();
            column = c;
            low = high = i;
            open = true;
        } else if (rows[i].*field < rows[low].*field) {
            low = i;
        } else if (rows[i].*field > rows[high].*field) {
            high = i;
        }
    }
    close();
    if (!run.empty())
        runs.push_back(std::move(run));
    return runs;
}

// Each run as a polyline, a run of one row as a dot.
void AppendRuns(std::string &out, const std::vector<std::vector<Point>> &runs, Rgb colour)
{
    for (const std::vector<Point> &run : runs) {
        if (run.size() == 1) {
            out += "<circle cx=\"" + Coordinate(run[0].x) + "\" cy=\"" + Coordinate(run[0].y) + "\" r=\"2\" fill=\""
                   + Colour(colour) + "\"/>\n";
            continue;
        }
        out += "<polyline points=\"";
        for (std::size_t i = 0; i < run.size(); ++i) {
            if (i)
                out += ' ';
            AppendCoordinate(out, run[i].x);
            out += ',';
            AppendCoordinate(out, run[i].y);
        }
        out += "\"/>\n";
    }
}

// Where the rows are over a day: from halfway to the row before to halfway to the row after.
struct Stretch {
    double left, right;
    std::size_t first, last;
};

std::vector<Stretch> OverDayStretches(std::span<const SweepRow> rows, const Scale &x)
{
    std::vector<Stretch> out;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (!rows[i].overDay)
            continue;
        std::size_t j = i;
        while (j + 1 < rows.size() && rows[j + 1].overDay)
            ++j;
        double a = x(rows[i].value), b = x(rows[j].value);
        if (i > 0)
            a = (a + x(rows[i - 1].value)) / 2;
        if (j + 1 < rows.size())
            b = (b + x(rows[j + 1].value)) / 2;
        if (i == 0 && j + 1 == rows.size()) {
            a = x.to0;
            b = x.to1;
        }
        out.push_back({std::min(a, b), std::max(a, b), i, j});
        i = j;
    }
    return out;
}

// Pieces of text joined by ", " into lines of at most width pixels.
std::vector<std::string> Wrap(const std::vector<std::string> &pieces, double width)
{
    std::vector<std::string> lines;
    std::string line;
    for (const std::string &p : pieces) {
        if (!line.empty() && (line.size() + 2 + p.size()) * CharWidth > width) {
            lines.push_back(line + ',');
            line.clear();
        }
        if (!line.empty())
            line += ", ";
        line += p;
    }
    if (!line.empty())
        lines.push_back(line);
    return lines;
}

// The name as it reads within a sentence: "Uses per day" gives "uses per day".
std::string Lower(std::string_view name)
{
    std::string out(name);
    std::transform(out.begin(), out.end(), out.begin(), [](char c) { return c >= 'A' && c <= 'Z' ? char(c + 32) : c; });
    return out;
}

// A value and its unit, the unit in the singular for one ("1 second").
std::string WithUnit(std::string value, std::string_view unit)
{
    if (!unit.empty()) {
        if (value == "1" && unit.size() > 1 && unit.back() == 's')
            unit.remove_suffix(1);
        value += ' ';
        value += unit;
    }
    return value;
}

class Writer {
public:
    Writer(const SweepInputs &inputs, std::span<const SweepRow> rows, int width, std::string_view separator,
           std::optional<double> marked);
    std::string Document();

private:
    void Text(double x, double y, std::string_view text, std::string_view attributes = {});
    void Panel(std::string_view quantity, std::string_view label, std::string_view unit, double SweepRow::*field,
               double top, bool lastPanel);
    // The field life's curve and the target's line over the battery life panel.
    void FieldLines(const Scale &y, double plotTop);
    std::string Description() const;

    std::span<const SweepRow> rows_;
    int width_;
    std::string_view sep_;
    const EntryRow &swept_;
    std::vector<std::string> subtitle_;
    Ticks xTicks_;
    Scale x_{};
    std::vector<Stretch> stretches_;
    // The marked value, when it lies within the rows' range.
    std::optional<double> marked_;
    bool fieldLife_ = false;
    std::optional<double> target_;
    std::string out_;
};

Writer::Writer(const SweepInputs &inputs, std::span<const SweepRow> rows, int width, std::string_view separator,
               std::optional<double> marked)
    : rows_(rows), width_(std::clamp(width, SweepChart::LeastWidth, SweepChart::MostWidth)), sep_(separator),
      swept_(WordsOf(inputs.swept)), fieldLife_(inputs.fieldLife), target_(inputs.targetDays)
{
    std::vector<std::string> pieces = inputs.choices;
    for (const auto &[entry, value] : inputs.entries) {
        const EntryRow &w = WordsOf(entry);
        pieces.push_back(std::string(w.label) + ": " + WithUnit(DoubleText(value, sep_), w.unit));
    }
    subtitle_ = Wrap(pieces, width_ - 2 * 16);

    double low = 0, high = 0;
    if (!rows.empty()) {
        const auto [a, b] = std::minmax_element(rows.begin(), rows.end(),
                                                [](const SweepRow &p, const SweepRow &q) { return p.value < q.value; });
        low = a->value;
        high = b->value;
    }
    const int plotWidth = width_ - Left - Right;
    xTicks_ = Ticks::Covering(low, high, std::max(2, plotWidth / 80), 1);
    x_ = {xTicks_.First(), xTicks_.Last(), double(Left), double(width_ - Right)};
    // A range runs exactly from its first value to its last (an entry's limits), with the round
    // ticks that fall within it: no empty band past either end.
    if (low < high) {
        x_ = {low, high, double(Left), double(width_ - Right)};
        std::erase_if(xTicks_.values, [&](double v) { return v < low || v > high; });
    }
    stretches_ = OverDayStretches(rows, x_);
    if (marked && std::isfinite(*marked) && !rows.empty() && *marked >= low && *marked <= high)
        marked_ = marked;
}

void Writer::Text(double x, double y, std::string_view text, std::string_view attributes)
{
    out_ += "<text x=\"";
    AppendCoordinate(out_, x);
    out_ += "\" y=\"";
    AppendCoordinate(out_, y);
    out_ += '"';
    if (!attributes.empty()) {
        out_ += ' ';
        out_ += attributes;
    }
    out_ += '>';
    XmlText::Append(out_, text);
    out_ += "</text>";
}

void Writer::Panel(std::string_view quantity, std::string_view label, std::string_view unit, double SweepRow::*field,
                   double top, bool lastPanel)
{
    const double left = Left, right = width_ - Right;
    const double plotTop = top + BandHeight + 8, plotBottom = plotTop + PlotHeight;

    double low = std::numeric_limits<double>::infinity(), high = -low;
    const bool lifePanel = field == &SweepRow::batteryLife;
    for (const SweepRow &r : rows_) {
        if (!r.overDay) {
            low = std::min(low, r.*field);
            high = std::max(high, r.*field);
            if (lifePanel && fieldLife_) {
                low = std::min(low, r.fieldLife);
                high = std::max(high, r.fieldLife);
            }
        }
    }
    if (lifePanel && target_) {
        low = std::min(low, *target_);
        high = std::max(high, *target_);
    }
    // No row within a day: an empty axis from 0.
    if (low > high) {
        low = 0;
        high = 1;
    }
    // From zero, so that a rounding step reads as the small change it is.
    const Ticks yTicks = Ticks::Covering(std::min(0.0, low), high, 5, 0);
    const Scale y{yTicks.First(), yTicks.Last(), plotBottom, plotTop};

    out_ += "<g class=\"panel\" data-quantity=\"" + std::string(quantity) + "\">\n";
    // The band over the panel, as the window's result area has one.
    out_ += "<rect x=\"" + Coordinate(left) + "\" y=\"" + Coordinate(top) + "\" width=\"" + Coordinate(right - left)
            + "\" height=\"" + std::to_string(BandHeight) + "\" fill=\"" + Colour(Navy) + "\"/>\n";
    Text((left + right) / 2, top + BandHeight - 5, label,
         "class=\"band\" text-anchor=\"middle\" fill=\"" + Colour(White) + "\" font-family=\""
             + Families(WindowFonts::BoldFamilies) + "\" font-weight=\"bold\" font-size=\""
             + std::to_string(WindowFonts::BandPixels) + '"');
    out_ += '\n';

    for (const Stretch &s : stretches_)
        out_ += "<rect class=\"over-day\" x=\"" + Coordinate(s.left) + "\" y=\"" + Coordinate(plotTop) + "\" width=\""
                + Coordinate(s.right - s.left) + "\" height=\"" + std::to_string(PlotHeight) + "\" fill=\""
                + Colour(Navy) + "\" fill-opacity=\"0.15\"/>\n";

    out_ += "<g class=\"y-ticks\" text-anchor=\"end\">\n";
    for (double v : yTicks.values) {
        const std::string py = Coordinate(y(v));
        out_ += "<g class=\"tick\"><line x1=\"" + Coordinate(left) + "\" y1=\"" + py + "\" x2=\"" + Coordinate(right)
                + "\" y2=\"" + py + "\" stroke=\"#c0c0c0\"/>";
        Text(left - 6, y(v) + 4, DoubleText(v, sep_));
        out_ += "</g>\n";
    }
    out_ += "</g>\n";

    out_ += "<g class=\"x-ticks\" text-anchor=\"middle\">\n";
    for (double v : xTicks_.values) {
        const std::string px = Coordinate(x_(v));
        out_ += "<g class=\"tick\"><line x1=\"" + px + "\" y1=\"" + Coordinate(plotBottom) + "\" x2=\"" + px
                + "\" y2=\"" + Coordinate(plotBottom + 4) + "\" stroke=\"" + Colour(Black) + "\"/>";
        if (lastPanel)
            Text(x_(v), plotBottom + 16, DoubleText(v, sep_));
        out_ += "</g>\n";
    }
    out_ += "</g>\n";

    out_ += "<path d=\"M" + Coordinate(left) + ' ' + Coordinate(plotTop) + "V" + Coordinate(plotBottom) + "H"
            + Coordinate(right) + "\" fill=\"none\" stroke=\"" + Colour(Black) + "\"/>\n";
    Text(16, (plotTop + plotBottom) / 2, unit,
         "class=\"axis-title\" text-anchor=\"middle\" transform=\"rotate(-90 16 "
             + Coordinate((plotTop + plotBottom) / 2) + ")\" font-weight=\"bold\"");
    out_ += '\n';

    out_ += "<g class=\"line\" fill=\"none\" stroke=\"" + Colour(Navy)
        + "\" stroke-width=\"1.5\" "
          "stroke-linejoin=\"round\">\n";
    AppendRuns(out_, Runs(rows_, field, x_, y), Navy);
    out_ += "</g>\n";
    if (lifePanel)
        FieldLines(y, plotTop);

    if (marked_) {
        const std::string px = Coordinate(x_(*marked_));
        out_ += "<g class=\"marker\" data-value=\"" + DoubleText(*marked_, ".") + "\"><line x1=\"" + px + "\" y1=\""
                + Coordinate(plotTop) + "\" x2=\"" + px + "\" y2=\"" + Coordinate(plotBottom) + "\" stroke=\""
                + Colour(MarkerColour) + "\" stroke-dasharray=\"4 3\"/>";
        for (const SweepRow &r : rows_)
            if (r.value == *marked_ && !r.overDay) {
                out_ += "<circle cx=\"" + px + "\" cy=\"" + Coordinate(y(r.*field)) + "\" r=\"3.5\" fill=\""
                        + Colour(MarkerColour) + "\"/>";
                break;
            }
        out_ += "</g>\n";
    }

    if (!lastPanel && !stretches_.empty()) {
        const Stretch &widest = *std::max_element(stretches_.begin(), stretches_.end(),
                                                  [](auto &a, auto &b) { return a.right - a.left < b.right - b.left; });
        const double half = OverDayLabel().size() * CharWidth / 2;
        const double centre =
            std::clamp((widest.left + widest.right) / 2, left + half, std::max(left + half, right - half));
        Text(centre, (plotTop + plotBottom) / 2 + 4, OverDayLabel(), "class=\"over-day-label\" text-anchor=\"middle\"");
        out_ += '\n';
    }
    out_ += "</g>\n";
}

void Writer::FieldLines(const Scale &y, double plotTop)
{
    const double left = Left, right = width_ - Right;
    if (fieldLife_) {
        out_ += "<g class=\"line field-life\" fill=\"none\" stroke=\"" + Colour(FieldLifeColour)
                + "\" stroke-width=\"1.5\" stroke-dasharray=\"6 3\" stroke-linejoin=\"round\">\n";
        AppendRuns(out_, Runs(rows_, &SweepRow::fieldLife, x_, y), FieldLifeColour);
        out_ += "</g>\n";
        Text(right - 4, plotTop + 12, "Dashed: Field Life",
             "class=\"legend field-life\" text-anchor=\"end\" fill=\"" + Colour(FieldLifeColour) + '"');
        out_ += '\n';
    }
    if (target_) {
        const std::string py = Coordinate(y(*target_));
        out_ += "<g class=\"target\" data-value=\"" + DoubleText(*target_, ".") + "\"><line x1=\"" + Coordinate(left)
                + "\" y1=\"" + py + "\" x2=\"" + Coordinate(right) + "\" y2=\"" + py + "\" stroke=\""
                + Colour(TargetColour) + "\" stroke-width=\"1.5\"/>";
        Text(left + 4, y(*target_) - 4, "Must last " + DoubleText(*target_, sep_) + " Days",
             "class=\"legend target\" fill=\"" + Colour(TargetColour) + '"');
        out_ += "</g>\n";
    }
}

std::string Writer::Description() const
{
    const std::string name = Lower(swept_.label);
    const auto valueText = [&](double v) { return WithUnit(DoubleText(v, sep_), swept_.unit); };

    std::string d = "Battery life in Days (above) and total daily use in mAH a day (below) for " + name;
    if (rows_.empty())
        return d + ": no values.";
    d += " from " + valueText(rows_.front().value) + " to " + valueText(rows_.back().value) + ". ";
    for (std::size_t k = 0; k < subtitle_.size(); ++k)
        d += subtitle_[k] + (k + 1 < subtitle_.size() ? " " : ". ");
    const auto life = [&](const SweepRow &r) {
        return r.overDay ? std::string("no battery life (the operation needs more seconds than a day has)")
                         : "a battery life of " + DoubleText(r.batteryLife, sep_) + " Days";
    };
    d += "At " + valueText(rows_.front().value) + " the chart shows " + life(rows_.front());
    if (rows_.size() > 1)
        d += "; at " + valueText(rows_.back().value) + ", " + life(rows_.back());
    d += '.';
    if (stretches_.empty()) {
        d += " The day does not run out.";
    } else {
        d += " ";
        d += OverDayLabel();
        for (std::size_t k = 0; k < stretches_.size(); ++k) {
            const Stretch &s = stretches_[k];
            d += k == 0 ? "" : (k + 1 == stretches_.size() ? " and" : ",");
            if (s.first == s.last)
                d += " at " + valueText(rows_[s.first].value);
            else
                d += " from " + valueText(rows_[s.first].value) + " to " + valueText(rows_[s.last].value);
        }
        d += ": no results there.";
    }
    if (marked_)
        d += " The line marks " + valueText(*marked_) + ".";
    if (fieldLife_) {
        d += " A dashed curve beside it shows the field life, counted with the field conditions";
        if (!rows_.front().overDay)
            d += ": " + DoubleText(rows_.front().fieldLife, sep_) + " Days at " + valueText(rows_.front().value);
        if (rows_.size() > 1 && !rows_.back().overDay)
            d += ", " + DoubleText(rows_.back().fieldLife, sep_) + " Days at " + valueText(rows_.back().value);
        d += '.';
    }
    if (target_)
        d += " A line across the battery life marks the target of " + DoubleText(*target_, sep_) + " Days.";
    return d;
}

std::string Writer::Document()
{
    const std::size_t lines = subtitle_.size() + (marked_ ? Legend.size() : 0);
    const double panelTop = SubtitleTop + LineHeight * (static_cast<double>(lines) - 1) + 18;
    const double secondTop = panelTop + BandHeight + 8 + PlotHeight + PanelGap;
    const double bottom = secondTop + BandHeight + 8 + PlotHeight;
    const int height = static_cast<int>(bottom + 44);
    const std::string w = std::to_string(width_), h = std::to_string(height);
    const std::string title = "Battery life and daily use by " + Lower(swept_.label);
    // A narrow chart draws its title smaller, so that it keeps within the chart: the bold face's
    // characters take about half their size in width.
    const int titlePixels =
        std::min(WindowFonts::TitlePixels, static_cast<int>((width_ - 16) / (static_cast<double>(title.size()) * 0.5)));

    out_.reserve(64 * 1024);
    out_ +=
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<svg xmlns=\"http://www.w3.org/2000/svg\" role=\"img\" width=\""
        + w + "\" height=\"" + h + "\" viewBox=\"0 0 " + w + ' ' + h + "\" font-family=\""
        + Families(WindowFonts::RegularFamilies) + "\" font-size=\"" + std::to_string(TextPixels) + "\" fill=\""
        + Colour(Black) + "\">\n";
    out_ += "<title>";
    XmlText::Append(out_, title);
    out_ += "</title>\n<desc>";
    XmlText::Append(out_, Description());
    out_ += "</desc>\n";
    out_ += "<rect width=\"" + w + "\" height=\"" + h + "\" fill=\"" + Colour(White) + "\"/>\n";
    Text(width_ / 2.0, TitleBaseline, title,
         "class=\"title\" text-anchor=\"middle\" fill=\"" + Colour(Navy) + "\" font-family=\""
             + Families(WindowFonts::BoldFamilies) + "\" font-weight=\"bold\" font-size=\""
             + std::to_string(titlePixels) + '"');
    out_ += '\n';
    for (std::size_t k = 0; k < subtitle_.size(); ++k) {
        Text(width_ / 2.0, SubtitleTop + LineHeight * static_cast<double>(k), subtitle_[k],
             "class=\"subtitle\" text-anchor=\"middle\"");
        out_ += '\n';
    }

    if (marked_)
        for (std::size_t k = 0; k < Legend.size(); ++k) {
            Text(width_ / 2.0, SubtitleTop + LineHeight * static_cast<double>(subtitle_.size() + k), Legend[k],
                 "class=\"legend\" text-anchor=\"middle\""
                     + std::string(k == 0 ? " fill=\"" + Colour(MarkerColour) + '"' : ""));
            out_ += '\n';
        }
    Panel("battery-life", "Battery Life", "Days", &SweepRow::batteryLife, panelTop, false);
    Panel("total-daily-use", "Total Daily Use", "mAH a day", &SweepRow::totalUse, secondTop, true);
    Text((Left + width_ - Right) / 2.0, bottom + 36,
         WithUnit(std::string(swept_.label), swept_.unit.empty() ? "" : "(" + std::string(swept_.unit) + ")"),
         "class=\"axis-title\" text-anchor=\"middle\" font-weight=\"bold\"");
    out_ += '\n';
    out_ += "</svg>\n";
    return std::move(out_);
}

} // namespace

std::string SweepChart::Svg(const SweepInputs &inputs, std::span<const SweepRow> rows, int width,
                            std::string_view separator, std::optional<double> marked)
{
    std::vector<SweepRow> drawable;
    drawable.reserve(rows.size());
    for (const SweepRow &r : rows)
        if (std::isfinite(r.value) && std::isfinite(r.batteryLife) && std::isfinite(r.totalUse)
            && std::isfinite(r.fieldLife))
            drawable.push_back(r);
    return Writer(inputs, drawable, width, separator, marked).Document();
}
