#include "web/pagewriter.h"

#include "core/calcbattery.h"
#include "core/entrylimits.h"
#include "core/linkfragment.h"
#include "core/xmltext.h"

#include <algorithm>
#include <array>
#include <map>
#include <set>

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

bool TakesFocus(const ControlLayout &c)
{
    return c.kind == Kind::TextBox || c.kind == Kind::Option || c.kind == Kind::CheckBox;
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
        if (c.container == id && TakesFocus(c))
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

} // namespace

std::vector<PageWriter::Row> PageWriter::Rows(std::optional<Ctl> container) const
{
    std::vector<Row> rows;
    std::vector<Ctl> anchors;
    for (const ControlLayout &c : Layout::Controls())
        if (c.container == container && (TakesFocus(c) || c.kind == Kind::Frame))
            anchors.push_back(c.id);
    std::stable_sort(anchors.begin(), anchors.end(),
                     [](Ctl a, Ctl b) { return FocusPosition(a) < FocusPosition(b); });
    for (const Ctl a : anchors)
        rows.push_back({{}, {}, a, {}});

    // Every label and picture joins the control on its line, the one it overlaps most in height
    // and, among those, the nearest; a note joins the control it explains.
    std::vector<std::pair<int, Ctl>> loose;
    for (const ControlLayout &c : Layout::Controls()) {
        if (c.container != container || TakesFocus(c) || c.kind == Kind::Frame)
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
            if (overlap > bestOverlap || (overlap == bestOverlap && overlap > 0 && distance < bestDistance)) {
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
        const auto below = std::find_if(rows.begin(), rows.end(), [&](const Row &r) {
            return r.anchor && Layout::Of(*r.anchor).top >= it->first;
        });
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
                + " aria-readonly=\"true\" aria-live=\"polite\"" + label + describedBy + ">"
                + text + "</output>";
        } else {
            out += "<input type=\"text\" id=\"" + name + "\"" + common + " entry\" inputmode=\"numeric\" value=\"" + text + "\" autocomplete=\"off\" spellcheck=\"false\""
                + title + label + describedBy + hidden + focus + ">";
        }
        break;
    case Kind::Option:
    case Kind::CheckBox: {
        const bool option = c.kind == Kind::Option;
        out += "<label id=\"" + name + "-box\"" + common + " choice\"" + title + hidden + "><input type=\""
            + (option ? "radio" : "checkbox") + "\" id=\"" + name + "\"";
        if (option)
            out += " name=\"" + std::string(Layout::Of(*c.container).name) + "\"";
        out += std::string((c.flags & Selected) ? " checked" : "") + focus
            + describedBy + "><span>" + text + "</span></label>";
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

std::string PageWriter::Html() const
{
    std::string out;
    out += "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
           "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
           "<meta http-equiv=\"Content-Security-Policy\" content=\"default-src 'self'; script-src 'self' "
           "'wasm-unsafe-eval'; style-src 'self'; font-src 'self' data:; img-src 'self'; connect-src 'self'; "
           "manifest-src 'self'; worker-src 'self'; object-src 'none'; base-uri 'none'; form-action 'none'\">\n"
           "<meta name=\"theme-color\" content=\"" + Colour(Navy) + "\">\n"
           "<title>" + Escaped(Layout::Title) + "</title>\n"
           "<link rel=\"icon\" href=\"icon.svg\" type=\"image/svg+xml\">\n"
           "<link rel=\"stylesheet\" href=\"zmr.css\">\n"
           "<script src=\"page.js\" defer></script>\n<script src=\"zmr.js\" defer></script>\n"
           "</head>\n<body>\n"
           // Above the window: the line that names what the page's link gave and it did not take.
           "<header><p id=\"ignored\" class=\"f-regular\" role=\"status\" hidden></p></header>\n"
           "<main id=\"" + std::string(Layout::WindowName) + "\" class=\"window\">\n"
           // The window's title, which its title bar shows, heads the page for a screen reader.
           "<h1 class=\"unseen\">" + Escaped(Layout::Title) + "</h1>\n";
    // The result boxes and their labels go into the bar a phone keeps at the bottom.
    const std::vector<Row> rows = Rows(std::nullopt);
    bool inResults = false;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto isResults = [&](std::size_t k) {
            return k < rows.size() && rows[k].anchor && IsResult(Layout::Of(*rows[k].anchor));
        };
        if (!inResults && (isResults(i) || (!rows[i].anchor && isResults(i + 1)))) {
            out += "<section id=\"results\" class=\"results\">\n";
            inResults = true;
        }
        RowMarkup(out, rows[i]);
    }
    if (inResults)
        out += "</section>\n";
    out += "</main>\n"
           // Under the window: the chart of the entry with the focus, which the script draws.
           "<figure id=\"chart\" class=\"chart\"></figure>\n"
           "<dialog id=\"message\" class=\"f-regular\" role=\"alertdialog\" aria-modal=\"true\" "
           "aria-labelledby=\"message-title\" aria-describedby=\"message-text\">\n"
           "<div id=\"message-title\" class=\"message-title\"></div>\n<p id=\"message-text\"></p>\n"
           "<div class=\"message-buttons\"><button id=\"message-ok\" type=\"button\" autofocus>OK</button></div>\n"
           "</dialog>\n</body>\n</html>\n";
    return out;
}

std::string PageWriter::Css(const Fonts &fonts) const
{
    std::string out;
    std::set<std::string> faces;
    for (const FontStyle style : {FontStyle::Regular, FontStyle::Bold}) {
        const FontFace &f = Layout::FaceOf(style);
        out += std::string("@font-face{font-family:\"") + f.family + "\";font-weight:" + (f.bold ? "700" : "400")
            + ";src:url(data:font/woff2;base64," + Base64(f.bold ? fonts.bold : fonts.regular)
            + ") format(\"woff2\")}\n";
    }
    for (const FontStyle style : {FontStyle::Regular, FontStyle::Bold, FontStyle::Band, FontStyle::Title}) {
        const FontFace &f = Layout::FaceOf(style);
        out += std::string(".") + FontClass(style) + "{font-family:\"" + f.family + "\",\"" + f.fallback
            + "\",sans-serif;font-weight:" + (f.bold ? "700" : "400") + ";font-size:" + std::to_string(f.pixelSize)
            + "px;line-height:1.15}\n";
    }
    const int width = Layout::Pixels(Layout::ClientWidth);
    out += "html,body{margin:0;background:" + Colour(White) + ";color:" + Colour(Black) + "}\n"
           "[hidden]{display:none!important}\n"
           ".unseen{position:absolute;width:1px;height:1px;margin:-1px;padding:0;overflow:hidden;"
           "clip:rect(0 0 0 0);white-space:nowrap;border:0}\n"
           ".window{position:relative;margin:0 auto;box-sizing:border-box}\n"
           ".label,.choice span{white-space:pre-wrap}\n"
           ".entry,.result{color:inherit}\n"
           ".entry{text-align:center;border:1px solid rgb(122,122,122);border-radius:2px;outline:none}\n"
           ".result{display:block;border:0;text-align:center;outline:none}\n"
           ".result:focus{box-shadow:inset 0 0 0 1px rgb(0,0,128)}\n"
           ".choice{display:flex;align-items:center;gap:4px;cursor:default}\n"
           ".choice input{margin:0;flex:none;width:13px;height:13px;accent-color:" + Colour(Black) + "}\n"
           ".frame{border:0;margin:0;padding:0;min-width:0;box-shadow:inset 0 0 0 1px rgb(160,160,160)}\n"
           "header{max-width:" + std::to_string(width) + "px;margin:0 auto}\n"
           ".chart{max-width:" + std::to_string(width) + "px;margin:8px auto}\n"
           ".chart svg{display:block;width:100%;height:auto}\n"
           "#ignored{margin:4px 0;padding:0 8px;overflow-wrap:anywhere}\n"
           "dialog{border:1px solid rgb(100,100,100);padding:0;min-width:280px;max-width:90vw}\n"
           ".message-title{background:" + Colour(Navy) + ";color:" + Colour(White) + ";padding:4px 8px;font-weight:700}\n"
           "#message-text{margin:16px;white-space:pre-wrap}\n"
           ".message-buttons{text-align:center;margin:0 0 12px}\n"
           "#message-ok{font:inherit;min-width:75px;min-height:23px}\n";
    // A wide screen: the window as designed.
    out += "@media (min-width:" + std::to_string(width) + "px){\n"
           ".window{width:" + std::to_string(width) + "px;height:" + Px(Layout::ClientHeight) + ";overflow:hidden}\n"
           ".ctl{position:absolute;box-sizing:border-box;margin:0;padding:0}\n"
           ".row,.results{display:block}\n";
    const auto controls = Layout::Controls();
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const ControlLayout &c = controls[i];
        const bool choice = c.kind == Kind::Option || c.kind == Kind::CheckBox;
        out += '#';
        out += c.name;
        out += choice ? "-box" : "";
        out += "{left:" + Px(c.left) + ";top:" + Px(c.top)
            + ";width:" + Px(c.width) + ";height:" + Px(c.height) + ";z-index:"
            + std::to_string(controls.size() - i) + ";background:" + Colour(c.back) + ";color:" + Colour(c.fore);
        if (c.flags & Centred)
            out += ";text-align:center";
        if (c.kind == Kind::Label && !(c.flags & WordWrap))
            out += ";white-space:pre";
        out += "}\n";
    }
    out += "#" + std::string(Layout::Of(Ctl::Image1).name) + "{width:auto;height:auto}\n}\n";
    // A narrow screen: one column in the focus order, the results in a bar at the bottom.
    out += "@media (max-width:" + std::to_string(width - 1) + ".98px){\n"
           // The chart under the window keeps the room for the bar of results.
           ".window{padding:8px}\n"
           ".chart{margin:8px 8px 180px}\n"
           ".f-regular,.f-bold,.f-band,.entry,.result,#ignored,dialog{font-size:16px}\n"
           ".f-title{font-size:22px}\n"
           ".row{display:flex;flex-wrap:wrap;align-items:center;gap:4px 8px;margin:10px 0}\n"
           ".row>.label{flex:1 1 100%}\n"
           ".row>.entry~.label,.row>.result~.label{flex:0 1 auto}\n"
           ".entry{min-height:44px;width:7em;box-sizing:border-box}\n"
           ".frame{flex:1 1 100%;display:flex;flex-direction:column;padding:4px 8px;box-sizing:border-box}\n"
           ".frame>.row{margin:0}\n"
           ".choice{min-height:44px;flex:1 1 auto}\n"
           ".choice input{width:20px;height:20px}\n"
           ".picture{max-width:100%;height:auto}\n"
           ".results{position:fixed;left:0;right:0;bottom:0;z-index:10;background:" + Colour(White)
        + ";box-shadow:0 -1px 0 rgb(160,160,160);padding:0 8px 6px;display:grid;grid-template-columns:1fr 1fr;"
          "gap:0 8px}\n"
          ".results>.row:first-child{grid-column:1/-1;margin:0 -8px 4px}\n"
          ".results>.row:first-child>.label{padding:4px 8px;background:" + Colour(Navy) + ";color:" + Colour(White)
        + ";text-align:center}\n"
          ".result-row{margin:0;gap:0 4px;flex-wrap:wrap}\n"
          ".result-row>.label{flex:0 1 auto}\n"
          ".result-row>.label:first-child{flex:1 1 100%}\n"
          ".result{min-height:24px;text-align:left}\n"
          "}\n";
    return out;
}

std::string PageWriter::Manifest() const
{
    const std::string name = Escaped(Layout::Title);
    return "{\n  \"name\": \"" + name + "\",\n  \"short_name\": \"" + name + "\",\n"
           "  \"start_url\": \"./index.html\",\n  \"scope\": \"./\",\n  \"display\": \"standalone\",\n"
           "  \"background_color\": \"" + Colour(White) + "\",\n  \"theme_color\": \"" + Colour(Navy) + "\",\n"
           "  \"icons\": [{\"src\": \"icon.svg\", \"sizes\": \"any\", \"type\": \"image/svg+xml\", "
           "\"purpose\": \"any\"}]\n}\n";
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
