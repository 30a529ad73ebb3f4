#include "web/pagewriter.h"

#include "core/calcbattery.h"
#include "core/entrylimits.h"
#include "core/fieldreport.h"
#include "core/linkfragment.h"
#include "core/xmltext.h"
#include "web/fieldpanelwriter.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>

namespace {

std::string Escaped(std::string_view text)
{
    return XmlText::Escaped(text);
}

std::string Base64(const std::string &data)
{
    static constexpr char Digits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    std::size_t i = 0;
    for (; i + 2 < data.size(); i += 3) {
        const unsigned n = (unsigned char)data[i] << 16 | (unsigned char)data[i + 1] << 8 | (unsigned char)data[i + 2];
        out += {Digits[n >> 18 & 63], Digits[n >> 12 & 63], Digits[n >> 6 & 63], Digits[n & 63]};
    }
    if (i + 1 == data.size()) {
        const unsigned n = (unsigned char)data[i] << 16;
        out += {Digits[n >> 18 & 63], Digits[n >> 12 & 63], '=', '='};
    } else if (i + 2 == data.size()) {
        const unsigned n = (unsigned char)data[i] << 16 | (unsigned char)data[i + 1] << 8;
        out += {Digits[n >> 18 & 63], Digits[n >> 12 & 63], Digits[n >> 6 & 63], '='};
    }
    return out;
}

std::string Px(int twips)
{
    return std::to_string(Layout::Pixels(twips)) + "px";
}

std::string Colour(Rgb c)
{
    return "rgb(" + std::to_string(c.red) + "," + std::to_string(c.green) + "," + std::to_string(c.blue) + ")";
}

const char *FontClass(FontStyle style)
{
    static constexpr std::array<const char *, 4> Classes{"f-regular", "f-bold", "f-band", "f-title"};
    return Classes[static_cast<std::size_t>(style)];
}

bool IsResult(const ControlLayout &c)
{
    return c.kind == Kind::TextBox && (c.flags & ReadOnly);
}

int FocusPosition(Ctl id)
{
    const auto order = Layout::FocusOrder();
    const auto at = std::find(order.begin(), order.end(), id);
    if (at != order.end())
        return static_cast<int>(at - order.begin());
    // A frame reads where its first control does.
    int first = static_cast<int>(order.size());
    for (const ControlLayout &c : Layout::Controls())
        if (c.container == id && Layout::TakesFocus(c.kind))
            first = std::min(first, FocusPosition(c.id));
    return first;
}

int Overlap(int a0, int a1, int b0, int b1)
{
    return std::max(0, std::min(a1, b1) - std::max(a0, b0));
}

// The gap between two controls side by side, 0 where they overlap.
int Distance(const ControlLayout &a, const ControlLayout &b)
{
    return std::max({0, b.left - (a.left + a.width), a.left - (b.left + b.width)});
}

std::optional<Ctl> Explained(Ctl note)
{
    for (const Note &n : Layout::ExplainingNotes())
        if (n.note == note)
            return n.explains;
    return std::nullopt;
}

// Whether the window opens with the focus on the control: the first in the focus order that shows.
bool StartsWithFocus(Ctl id)
{
    for (const Ctl c : Layout::FocusOrder())
        if (!(Layout::Of(c).flags & Hidden))
            return c == id;
    return false;
}

// The ids of the hidden texts that describe a control: its tooltip and the notes that explain it.
std::string Descriptions(const ControlLayout &c)
{
    std::string ids;
    if (c.tooltip || c.accessibleDescription)
        ids = std::string(c.name) + "-tip";
    for (const Note &n : Layout::ExplainingNotes())
        if (n.explains == c.id) {
            if (!ids.empty())
                ids += ' ';
            ids += Layout::Of(n.note).name;
        }
    return ids;
}

// The designed window's rules hold while the script has not found the reader's text too large
// for its places.
constexpr const char *Fixed = ":root:not(.flow)";

// The template with each @NAME@ replaced by its value; a name without a value is an error.
std::string Filled(const std::string &text, const std::map<std::string, std::string> &values)
{
    std::string out;
    std::size_t at = 0;
    while (true) {
        const std::size_t open = text.find('@', at);
        if (open == std::string::npos)
            break;
        std::size_t close = open + 1;
        while (close < text.size() && ((text[close] >= 'A' && text[close] <= 'Z') || text[close] == '_'))
            ++close;
        if (close == open + 1 || close == text.size() || text[close] != '@') {
            out.append(text, at, close - at);
            at = close;
            continue;
        }
        const auto value = values.find(text.substr(open + 1, close - open - 1));
        if (value == values.end())
            throw std::runtime_error("the template names " + text.substr(open, close - open + 1)
                                     + ", which has no value");
        out.append(text, at, open - at);
        out += value->second;
        at = close + 1;
    }
    out.append(text, at, std::string::npos);
    return out;
}

// The text without its comments and the line breaks that ended them: the templates' notes are
// for their readers, not for the page's visitors.
std::string WithoutComments(const std::string &text, std::string_view open, std::string_view close)
{
    std::string out;
    std::size_t at = 0;
    for (std::size_t start; (start = text.find(open, at)) != std::string::npos;) {
        const std::size_t end = text.find(close, start);
        if (end == std::string::npos)
            break;
        out.append(text, at, start - at);
        at = end + close.size();
        if (at < text.size() && text[at] == '\n')
            ++at;
    }
    out.append(text, at, std::string::npos);
    return out;
}

} // namespace

std::vector<PageWriter::Row> PageWriter::Rows(std::optional<Ctl> container) const
{
    std::vector<Row> rows;
    std::vector<Ctl> anchors;
    for (const ControlLayout &c : Layout::Controls())
        if (c.container == container && (Layout::TakesFocus(c.kind) || c.kind == Kind::Frame))
            anchors.push_back(c.id);
    std::stable_sort(anchors.begin(), anchors.end(), [](Ctl a, Ctl b) { return FocusPosition(a) < FocusPosition(b); });
    for (const Ctl a : anchors)
        rows.push_back({{}, {}, a, {}});

    // Every label and picture joins the control on its line, the nearest of those it overlaps in
    // height and, among equally near ones, the one it overlaps most (a unit follows its entry
    // rather than the option beside it); a note joins the control it explains.
    std::vector<std::pair<int, Ctl>> loose;
    for (const ControlLayout &c : Layout::Controls()) {
        if (c.container != container || Layout::TakesFocus(c.kind) || c.kind == Kind::Frame)
            continue;
        if (const std::optional<Ctl> explains = Explained(c.id)) {
            for (Row &row : rows)
                if (row.anchor == explains || (Layout::Of(*explains).container == row.anchor))
                    if (std::find(row.notes.begin(), row.notes.end(), c.id) == row.notes.end()) {
                        row.notes.push_back(c.id);
                        break;
                    }
            continue;
        }
        Row *best = nullptr;
        int bestOverlap = 0;
        int bestDistance = 0;
        for (Row &row : rows) {
            const ControlLayout &a = Layout::Of(*row.anchor);
            const int overlap = Overlap(c.top, c.top + c.height, a.top, a.top + a.height);
            const int distance = Distance(c, a);
            if (overlap > 0
                && (!best || distance < bestDistance || (distance == bestDistance && overlap > bestOverlap))) {
                best = &row;
                bestOverlap = overlap;
                bestDistance = distance;
            }
        }
        if (!best) {
            loose.push_back({c.top, c.id});
            continue;
        }
        (c.left < Layout::Of(*best->anchor).left ? best->before : best->after).push_back(c.id);
    }
    for (Row &row : rows) {
        const auto byLeft = [](Ctl a, Ctl b) { return Layout::Of(a).left < Layout::Of(b).left; };
        std::stable_sort(row.before.begin(), row.before.end(), byLeft);
        std::stable_sort(row.after.begin(), row.after.end(), byLeft);
    }
    // A text on no control's line stands on its own, above the first line below it.
    std::stable_sort(loose.begin(), loose.end());
    for (auto it = loose.rbegin(); it != loose.rend(); ++it) {
        const auto below = std::find_if(
            rows.begin(), rows.end(), [&](const Row &r) { return r.anchor && Layout::Of(*r.anchor).top >= it->first; });
        rows.insert(below, Row{{it->second}, {}, std::nullopt, {}});
    }
    // Texts on the same line that stand alone make one line, in their order from the left.
    for (std::size_t i = 0; i + 1 < rows.size();) {
        Row &a = rows[i];
        Row &b = rows[i + 1];
        if (!a.anchor && !b.anchor && Layout::Of(a.before.front()).top == Layout::Of(b.before.front()).top) {
            a.before.insert(a.before.end(), b.before.begin(), b.before.end());
            rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(i) + 1);
        } else {
            ++i;
        }
    }
    return rows;
}

void PageWriter::Control(std::string &out, Ctl id) const
{
    const ControlLayout &c = Layout::Of(id);
    const std::string name = c.name;
    const std::string text = Escaped(c.text ? c.text : "");
    const std::string common = std::string(" class=\"ctl ") + FontClass(c.font);
    const std::string hidden = (c.flags & Hidden) ? " hidden" : "";
    const std::string focus = StartsWithFocus(c.id) ? " autofocus" : "";
    const std::string described = Descriptions(c);
    const std::string describedBy = described.empty() ? "" : " aria-describedby=\"" + described + "\"";
    const std::string label = c.accessibleName ? " aria-label=\"" + Escaped(c.accessibleName) + "\"" : "";
    const std::string title = c.tooltip ? " title=\"" + Escaped(c.tooltip) + "\"" : "";
    const char *tip = c.accessibleDescription ? c.accessibleDescription : c.tooltip;
    switch (c.kind) {
    case Kind::TextBox:
        if (c.flags & ReadOnly) {
            // A read-only text, so that a screen reader reads its value when it takes the focus (as
            // a status it would read only the name); its changes are still announced politely.
            out += "<output id=\"" + name + "\"" + common + " result\" tabindex=\"-1\" role=\"textbox\""
                   + " aria-readonly=\"true\" aria-live=\"polite\"" + label + describedBy + ">" + text + "</output>";
        } else {
            out += "<input type=\"text\" id=\"" + name + "\"" + common + " entry\" inputmode=\"numeric\" value=\""
                   + text + "\" autocomplete=\"off\" spellcheck=\"false\"" + title + label + describedBy + hidden
                   + focus + ">";
        }
        break;
    case Kind::Option:
    case Kind::CheckBox: {
        const bool option = c.kind == Kind::Option;
        out += "<label id=\"" + name + "-box\"" + common + " choice\"" + title + hidden + "><input type=\""
               + (option ? "radio" : "checkbox") + "\" id=\"" + name + "\"";
        if (option)
            out += " name=\"" + std::string(Layout::Of(*c.container).name) + "\"";
        out += std::string((c.flags & Selected) ? " checked" : "") + focus + describedBy + "><span>" + text
               + "</span></label>";
        break;
    }
    case Kind::Label:
        out += "<div id=\"" + name + "\"" + common + " label\"" + hidden + ">" + text + "</div>";
        break;
    case Kind::Picture:
        out += "<img id=\"" + name + "\"" + common + " picture\" src=\"logo.svg\" alt=\""
               + Escaped(c.accessibleName ? c.accessibleName : "") + "\">";
        break;
    case Kind::Frame:
        out += "<fieldset id=\"" + name + "\"" + common + " frame\"" + label + ">";
        for (const Row &row : Rows(id))
            RowMarkup(out, row);
        out += "</fieldset>";
        break;
    }
    if (tip)
        out += "<span id=\"" + name + "-tip\" hidden>" + Escaped(tip) + "</span>";
}

void PageWriter::RowMarkup(std::string &out, const Row &row) const
{
    const bool result = row.anchor && IsResult(Layout::Of(*row.anchor));
    out += result ? "<div class=\"row result-row\">" : "<div class=\"row\">";
    for (const Ctl id : row.before)
        Control(out, id);
    for (const Ctl id : row.notes)
        Control(out, id);
    if (row.anchor)
        Control(out, *row.anchor);
    for (const Ctl id : row.after)
        Control(out, id);
    out += "</div>\n";
}

PageWriter::PageWriter() : folder_(ZMR_WEB_TEMPLATES)
{
}

PageWriter::PageWriter(std::string folder) : folder_(std::move(folder))
{
}

std::string PageWriter::Html() const
{
    // The window's rows; the result boxes and their labels go into the results section, which a
    // tall narrow screen keeps in a bar at the bottom.
    std::string window;
    const std::vector<Row> rows = Rows(std::nullopt);
    bool inResults = false;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto isResults = [&](std::size_t k) {
            return k < rows.size() && rows[k].anchor && IsResult(Layout::Of(*rows[k].anchor));
        };
        if (!inResults && (isResults(i) || (!rows[i].anchor && isResults(i + 1)))) {
            window += "<section id=\"results\" class=\"results\">\n";
            inResults = true;
        }
        RowMarkup(window, rows[i]);
    }
    if (inResults)
        window += "</section>\n";
    return Filled(WithoutComments(ReadTemplate("index.html"), "<!--", "-->"), {{"TITLE", Escaped(Layout::Title)},
                                                                               {"NAVY", Colour(Navy)},
                                                                               {"WINDOW_NAME", Layout::WindowName},
                                                                               {"WINDOW", window},
                                                                               {"PANELS", FieldPanelWriter().Html()}});
}

std::string PageWriter::Css(const Fonts &fonts) const
{
    std::string faces;
    for (const FontStyle style : {FontStyle::Regular, FontStyle::Bold}) {
        const FontFace &f = Layout::FaceOf(style);
        faces += std::string("@font-face{font-family:\"") + f.family + "\";font-weight:" + (f.bold ? "700" : "400")
                 + ";src:url(data:font/woff2;base64," + Base64(f.bold ? fonts.bold : fonts.regular)
                 + ") format(\"woff2\")}\n";
    }
    // The families everywhere; the designed sizes only in the designed window.
    std::string fixed;
    for (const FontStyle style : {FontStyle::Regular, FontStyle::Bold, FontStyle::Band, FontStyle::Title}) {
        const FontFace &f = Layout::FaceOf(style);
        faces += std::string(".") + FontClass(style) + "{font-family:\"" + f.family + "\",\"" + f.fallback
                 + "\",sans-serif;font-weight:" + (f.bold ? "700" : "400") + "}\n";
        fixed += std::string(Fixed) + " ." + FontClass(style) + "{font-size:" + std::to_string(f.pixelSize) + "px}\n";
    }
    const auto controls = Layout::Controls();
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const ControlLayout &c = controls[i];
        const bool choice = c.kind == Kind::Option || c.kind == Kind::CheckBox;
        fixed += std::string(Fixed) + " #" + c.name + (choice ? "-box" : "");
        fixed += "{left:" + Px(c.left) + ";top:" + Px(c.top) + ";width:" + Px(c.width) + ";height:" + Px(c.height)
                 + ";z-index:" + std::to_string(controls.size() - i) + ";background:" + Colour(c.back)
                 + ";color:" + Colour(c.fore);
        if (c.flags & Centred)
            fixed += ";text-align:center";
        if (c.kind == Kind::Label && !(c.flags & WordWrap))
            fixed += ";white-space:pre";
        fixed += "}\n";
    }
    fixed += std::string(Fixed) + " #" + Layout::Of(Ctl::Image1).name + "{width:auto;height:auto}";
    // The designed window wherever the screen holds it, in the reader's text size: the window
    // and a little room around it, in em.
    const int width = Layout::Pixels(Layout::ClientWidth), height = Layout::Pixels(Layout::ClientHeight);
    const auto em = [](int pixels) { return std::to_string((pixels + 15) / 16) + "em"; };
    // The colours of the bar of daily uses, as the window draws them.
    std::string parts;
    for (std::size_t i = 0; i < DailyUseParts.size(); ++i)
        parts += "--fld-part-" + std::to_string(i) + ":" + Colour(DailyUseParts[i].colour) + ";";
    return Filled(WithoutComments(ReadTemplate("page.css"), "/*", "*/"), {{"FACES", faces},
                                                                          {"FIXED", fixed},
                                                                          {"WIDTH", std::to_string(width) + "px"},
                                                                          {"HEIGHT", std::to_string(height) + "px"},
                                                                          {"WIDE", em(width + 16)},
                                                                          {"TALL", em(height + 8)},
                                                                          {"WHITE", Colour(White)},
                                                                          {"BLACK", Colour(Black)},
                                                                          {"NAVY", Colour(Navy)},
                                                                          {"USE_PARTS", parts}});
}

std::string PageWriter::ReadTemplate(const char *name) const
{
    const std::string path = folder_ + "/" + name;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path);
    std::ostringstream data;
    data << in.rdbuf();
    return data.str();
}

std::string PageWriter::Manifest() const
{
    // The short name goes under a home-screen icon, which holds about twelve characters.
    const std::string name = Escaped(Layout::Title);
    std::string icons =
        "{\"src\": \"icon.svg\", \"sizes\": \"any\", \"type\": \"image/svg+xml\", \"purpose\": \"any\"}";
    for (const int size : IconSizes)
        icons += ",\n    {\"src\": \"icon-" + std::to_string(size) + ".png\", \"sizes\": \"" + std::to_string(size)
                 + "x" + std::to_string(size) + "\", \"type\": \"image/png\", \"purpose\": \"any\"}";
    return "{\n  \"name\": \"" + name + "\",\n  \"short_name\": \"" + Escaped(ShortName) + "\",\n"
           "  \"start_url\": \"./index.html\",\n  \"scope\": \"./\",\n  \"display\": \"standalone\",\n"
           "  \"background_color\": \"" + Colour(White) + "\",\n  \"theme_color\": \"" + Colour(Navy) + "\",\n"
           "  \"icons\": [" + icons + "]\n}\n";
}

std::string PageWriter::Characters() const
{
    std::set<char> chars;
    const auto add = [&](std::string_view text) { chars.insert(text.begin(), text.end()); };
    for (const ControlLayout &c : Layout::Controls())
        if (c.text)
            add(c.text);
    add(Layout::Title);
    add(OverDayText);
    add(OverDayTitle);
    add(LimitTitle);
    for (const std::string_view separator : {".", ","})
        for (const EntryRow &e : Entries)
            add(LimitMessage(e.low, e.high, separator));
    // The fixed words of the line that names what a link gave and the page did not take.
    LinkInputs ignored;
    ignored.ignored = {"=", "="};
    ignored.ignoredCount = ignored.ignored.size() + 1;
    add(IgnoredLine(ignored));
    add("0123456789.,- OK");
    // The chart's words: its titles, panels, axes and the inputs it holds fixed.
    add("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz:()'");
    return std::string(chars.begin(), chars.end());
}
