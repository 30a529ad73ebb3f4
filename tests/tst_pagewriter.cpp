#include "chart/sweepchart.h"
#include "core/calcbattery.h"
#include "core/entrylimits.h"
#include "core/fieldreport.h"
#include "layout/layout.h"
#include "web/pagewriter.h"

#include <gtest/gtest.h>

#include <cstring>
#include <regex>
#include <string>
#include <utility>
#include <vector>

// The web page as the generator writes it from the layout table: every control once under its
// name, the keyboard's order the window's, every control at its place, every text whole.
namespace {

std::size_t Count(const std::string &text, const std::string &part)
{
    std::size_t n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

// Text with the entities the chart writes put back.
std::string Unescaped(std::string text)
{
    const std::pair<const char *, const char *> entities[] = {
        {"&apos;", "'"}, {"&quot;", "\""}, {"&lt;", "<"}, {"&gt;", ">"}, {"&amp;", "&"}};
    for (const auto &[entity, character] : entities)
        for (std::size_t at = text.find(entity); at != std::string::npos; at = text.find(entity, at + 1))
            text.replace(at, std::strlen(entity), character);
    return text;
}

TEST(PageWriter, EveryControlOnceUnderItsName)
{
    const std::string html = PageWriter().Html();
    for (const ControlLayout &c : Layout::Controls()) {
        EXPECT_EQ(Count(html, "id=\"" + std::string(c.name) + "\""), std::size_t(1));
        // Hidden controls start hidden, with the label around an option or the check box.
        const bool choice = c.kind == Kind::Option || c.kind == Kind::CheckBox;
        const std::regex tag("<[^>]*id=\"" + std::string(c.name) + (choice ? "-box" : "") + "\"[^>]*>");
        std::smatch m;
        ASSERT_TRUE(std::regex_search(html, m, tag)) << c.name;
        EXPECT_EQ(m.str().find(" hidden") != std::string::npos, (c.flags & Hidden) != 0);
    }
}

TEST(PageWriter, FocusOrderIsTheWindows)
{
    // The controls that take the focus, in the order the page holds them, are the focus order;
    // the result boxes come last and are no Tab stops.
    const std::string html = PageWriter().Html();
    const std::regex focusable("<(input|output)[^>]* id=\"([A-Za-z0-9]+)\"([^>]*)>");
    std::vector<std::string> order;
    for (auto it = std::sregex_iterator(html.begin(), html.end(), focusable); it != std::sregex_iterator(); ++it) {
        order.push_back((*it)[2]);
        const bool tabStop = it->str().find("tabindex=\"-1\"") == std::string::npos;
        EXPECT_EQ(tabStop, !(Layout::Of(Layout::FocusOrder()[order.size() - 1]).flags & NotTabStop));
    }
    std::vector<std::string> expected;
    for (const Ctl id : Layout::FocusOrder())
        expected.push_back(Layout::Of(id).name);
    EXPECT_EQ(order, expected);
}

TEST(PageWriter, EveryControlAtItsPlace)
{
    const std::string css = PageWriter().Css({"r", "b"});
    const auto px = [](int twips) { return std::to_string((twips + 7) / 15) + "px"; };
    for (const ControlLayout &c : Layout::Controls()) {
        const bool choice = c.kind == Kind::Option || c.kind == Kind::CheckBox;
        std::string rule = "#";
        rule += c.name;
        rule += choice ? "-box" : "";
        rule += "{left:" + px(c.left) + ";top:" + px(c.top) + ";width:" + px(c.width) + ";height:" + px(c.height) + ";";
        EXPECT_TRUE(css.find(rule) != std::string::npos) << rule;
    }
    // The window's size, at 15 twips to a pixel.
    EXPECT_TRUE(css.find("width:" + px(Layout::ClientWidth) + ";height:" + px(Layout::ClientHeight))
                != std::string::npos);
}

TEST(PageWriter, TextsWhole)
{
    const std::string html = PageWriter().Html();
    for (const ControlLayout &c : Layout::Controls()) {
        if (c.text) {
            EXPECT_TRUE(html.find(c.text) != std::string::npos) << c.text;
        }
        if (c.tooltip) {
            EXPECT_TRUE(html.find("title=\"" + std::string(c.tooltip) + "\"") != std::string::npos) << c.tooltip;
        }
    }
    // The page runs its own two scripts and no other.
    EXPECT_EQ(Count(html, "<script"), std::size_t(2));
}

TEST(PageWriter, FontsHoldEveryCharacterShown)
{
    const std::string chars = PageWriter().Characters();
    std::vector<std::string> shown{OverDayText, OverDayTitle, LimitTitle, "0123456789.,"};
    for (const ControlLayout &c : Layout::Controls())
        if (c.text)
            shown.push_back(c.text);
    for (const EntryRow &e : Entries)
        for (const char *separator : {".", ","})
            shown.push_back(LimitMessage(e.low, e.high, separator));
    // The chart's drawn texts, for each entry, with every choice and input named and a stretch
    // over a day.
    for (const EntryRow &e : Entries) {
        SweepInputs inputs{e.id, {}, {}};
        for (const ControlLayout &c : Layout::Controls())
            if ((c.kind == Kind::Option || c.kind == Kind::CheckBox) && c.text)
                inputs.choices.emplace_back(c.text);
        for (const EntryRow &other : Entries)
            if (other.id != e.id)
                inputs.entries.emplace_back(other.id, 12.5);
        const std::vector<SweepRow> rows{{1, false, 2.5, 3}, {2, true, 0, 0}, {3, false, 1.5, 4}};
        for (const char *separator : {".", ","}) {
            const std::string svg = SweepChart::Svg(inputs, rows, 400, separator, 1.0);
            const std::regex text("<text[^>]*>([^<]*)</text>");
            for (auto it = std::sregex_iterator(svg.begin(), svg.end(), text); it != std::sregex_iterator(); ++it)
                shown.push_back(Unescaped((*it)[1]));
        }
    }
    for (const std::string &text : shown)
        for (const char ch : text)
            ASSERT_TRUE(chars.find(ch) != std::string::npos) << text;
}

TEST(PageWriter, ChartUnderTheWindow)
{
    // The chart's box follows the window in the markup, and is no wider than the window.
    const std::string html = PageWriter().Html();
    EXPECT_EQ(Count(html, "<figure id=\"chart\""), std::size_t(1));
    const std::size_t window = html.find("</main>"), chart = html.find("<figure id=\"chart\""),
                      message = html.find("<dialog");
    EXPECT_TRUE(window < chart && chart < message);
    const std::string css = PageWriter().Css({"r", "b"});
    EXPECT_TRUE(css.find(".chart{max-width:" + std::to_string((Layout::ClientWidth + 7) / 15) + "px")
                != std::string::npos);
}

TEST(PageWriter, BarPartsInTheWindowsColours)
{
    // Each part of the bar of daily uses in the colour the window draws it with, and no two alike.
    const std::string css = PageWriter().Css({"r", "b"});
    for (std::size_t i = 0; i < DailyUseParts.size(); ++i) {
        const Rgb c = DailyUseParts[i].colour;
        const std::string property = "--fld-part-" + std::to_string(i) + ":rgb(" + std::to_string(c.red) + ","
                                     + std::to_string(c.green) + "," + std::to_string(c.blue) + ");";
        EXPECT_EQ(Count(css, property), std::size_t(1)) << property;
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_FALSE(DailyUseParts[j].colour == c) << i << " and " << j;
    }
}

} // namespace
