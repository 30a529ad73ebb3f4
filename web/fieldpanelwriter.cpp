#include "web/fieldpanelwriter.h"

#include "core/entrylimits.h"
#include "core/fieldconditions.h"
#include "core/fieldpanel.h"
#include "core/fieldreport.h"
#include "core/fieldtexts.h"
#include "core/xmltext.h"

#include <array>
#include <string_view>

namespace {

// Each entry's label and the keyboard a phone shows for it.
struct EntryText {
    FieldEntry entry;
    std::string_view label;
    std::string_view inputMode;
};

constexpr std::array<EntryText, 4> EntryTexts{{
    {FieldEntry::Temperature, "Coldest temperature at the callbox", "text"},
    {FieldEntry::SelfDischarge, "Self-discharge, of the remaining charge", "decimal"},
    {FieldEntry::Reserve, "Reserve, charge not counted on", "numeric"},
    {FieldEntry::TargetDays, "Target life", "numeric"},
}};

constexpr std::string_view Titles[] = {FieldTexts::UsesTitle, FieldTexts::ConditionsTitle, FieldTexts::TargetTitle};
constexpr std::string_view SwitchText = FieldTexts::ConditionsOn;
constexpr std::string_view ChainName = "From the rating to the days";
constexpr std::string_view LifeLabel = FieldTexts::FieldLife;
constexpr std::string_view TransmissionsLabel = FieldTexts::FieldTransmissions;
constexpr std::string_view InstalledLabel = FieldTexts::Installed;
constexpr std::string_view ReplaceLabel = FieldTexts::ReplaceBy;
constexpr std::string_view MostUsesLabel = "Most uses a day that reach it";
constexpr std::string_view SmallestLabel = "Smallest capacity that reaches it";
constexpr std::string_view Columns[] = {"Use", "mAH a day", "Share"};

std::string Entry(const EntryText &e)
{
    const FieldEntryRow &row = RowOf(e.entry);
    const std::string id = FieldPanel::EntryName(e.entry);
    const std::string limits = FieldValueText(e.entry, row.low, ".") + " to " + FieldValueText(e.entry, row.high, ".");
    return "<div class=\"fld-row\"><label for=\"" + id + "\">" + XmlText::Escaped(e.label) + "</label>"
           + "<span class=\"fld-value\"><input type=\"text\" id=\"" + id + "\" class=\"fld-entry\" inputmode=\""
           + std::string(e.inputMode) + "\" autocomplete=\"off\" spellcheck=\"false\" aria-describedby=\"" + id
           + "-unit\"><span id=\"" + id + "-unit\" class=\"fld-unit\">" + XmlText::Escaped(row.unit.substr(1)) + " ("
           + limits + ")</span></span></div>\n";
}

std::string Heading(int panel)
{
    return "<h2 id=\"fld-title-" + std::to_string(panel) + "\" class=\"f-bold\">" + std::string(Titles[panel])
           + "</h2>\n";
}

std::string Result(std::string_view id, std::string_view label, std::string_view unit, bool announced)
{
    // An announced result is written into the panels' one live region, once typing pauses.
    const std::string live = announced ? "" : " aria-live=\"off\"";
    std::string out = "<div class=\"fld-row\"><label for=\"" + std::string(id) + "\">" + XmlText::Escaped(label)
                      + "</label><span class=\"fld-value\"><output id=\"" + std::string(id) + "\"" + live
                      + "></output>";
    if (!unit.empty())
        out += " <span id=\"" + std::string(id) + "-unit\" class=\"fld-unit\">" + XmlText::Escaped(unit) + "</span>";
    return out + "</span></div>\n";
}

} // namespace

std::string FieldPanelWriter::Html() const
{
    std::string out = "<div id=\"fields\" class=\"fields f-regular\" data-own-keys>\n";

    out += "<section class=\"fld-panel\" aria-labelledby=\"fld-title-0\">\n" + Heading(0);
    // The bar: a picture whose parts' places are attributes, which the page's style policy allows
    // where it refuses style attributes.
    out += "<svg class=\"fld-bar\" aria-hidden=\"true\" focusable=\"false\">";
    for (std::size_t i = 0; i < DailyUseParts.size(); ++i)
        out += "<rect id=\"fld-use-" + std::to_string(i) + "-bar\" class=\"fld-part fld-part-" + std::to_string(i)
               + "\" x=\"0\" y=\"0\" width=\"0\" height=\"100%\"></rect>";
    out += "</svg>\n<table class=\"fld-uses\" aria-labelledby=\"fld-title-0\"><thead><tr>";
    for (const std::string_view column : Columns)
        out += "<th scope=\"col\">" + std::string(column) + "</th>";
    out += "</tr></thead><tbody>\n";
    for (std::size_t i = 0; i < DailyUseParts.size(); ++i) {
        const std::string id = "fld-use-" + std::to_string(i);
        out += "<tr><th scope=\"row\"><span class=\"fld-swatch fld-part fld-part-" + std::to_string(i) + "\"></span>"
               + XmlText::Escaped(DailyUseParts[i].name) + "</th><td id=\"" + id + "-mah\"></td><td id=\"" + id
               + "-share\"></td></tr>\n";
    }
    out += "</tbody></table>\n</section>\n";

    out += "<section class=\"fld-panel\" aria-labelledby=\"fld-title-1\">\n" + Heading(1);
    out += "<div class=\"fld-row\"><label class=\"fld-switch\"><input type=\"checkbox\" id=\""
           + std::string(FieldPanel::SwitchName) + "\"><span>" + std::string(SwitchText) + "</span></label></div>\n";
    for (const EntryText &e : EntryTexts)
        if (e.entry != FieldEntry::TargetDays)
            out += Entry(e);
    out += "<p id=\"fld-no-figures\" class=\"fld-note\" hidden>" + XmlText::Escaped(NoFiguresNote) + "</p>\n";
    out += "<div id=\"fld-field\" hidden>\n<ol class=\"fld-chain\" aria-label=\"" + std::string(ChainName) + "\">";
    for (int i = 0; i < 6; ++i) {
        const std::string id = "fld-chain-" + std::to_string(i);
        out +=
            "<li><span id=\"" + id + "-label\"></span> <span id=\"" + id + "-value\" class=\"fld-number\"></span></li>";
    }
    out += "</ol>\n";
    out += Result(FieldPanel::LifeName, LifeLabel, "days", true);
    out += Result("fld-transmissions", TransmissionsLabel, "", false);
    out += "</div>\n";
    out += "<div class=\"fld-row\"><label for=\"fld-installed\">" + std::string(InstalledLabel)
        + "</label><span class=\"fld-value\"><input type=\"date\" id=\"fld-installed\" class=\"fld-date\" "
          "min=\"0001-01-01\" max=\"9999-12-31\"></span></div>\n";
    out += Result("fld-replace-by", ReplaceLabel, "", true);
    out += "</section>\n";

    out += "<section class=\"fld-panel\" aria-labelledby=\"fld-title-2\">\n" + Heading(2);
    out += Entry(EntryTexts[3]);
    out += "<div id=\"fld-answers\" hidden>\n";
    out += Result(FieldPanel::MostUsesName, MostUsesLabel, "", true);
    out += Result(FieldPanel::SmallestCapacityName, SmallestLabel, "mAH", true);
    out += "</div>\n</section>\n";
    // The one live region: the announced results, once typing pauses.
    out += "<p id=\"fld-announce\" class=\"unseen\" role=\"status\"></p>\n";
    return out + "</div>\n";
}

std::string FieldPanelWriter::Characters() const
{
    std::string out = Html();
    out += NoneWithinLimits;
    out += NoFiguresNote;
    out += LimitTitle;
    for (const std::string_view separator : {".", ","})
        for (const FieldEntryRow &row : FieldEntries)
            out += FieldLimitMessage(row.entry, separator);
    // The chain's words and every digit and sign its numbers take.
    out +=
        "Rated capacity At °C ( %) Less the reserve of Usable Lost to self-discharge of a month Field life "
        "→ 0123456789.,- mAH days; ";
    return out;
}
