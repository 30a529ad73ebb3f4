#include "web/pagefields.h"

#include "core/replacedate.h"
#include "core/selectiontable.h"
#include "web/pagecontrolview.h"

#include <emscripten.h>

// The panels' side of each operation lives in the page's script (zmrFields); these only pass it on.
// clang-format off
EM_JS(void, FieldsText, (const char *name, const char *text), { zmrFields.text(UTF8ToString(name), UTF8ToString(text)); });
EM_JS(int, FieldsToday, (), { var d = new Date(); return d.getFullYear() * 10000 + (d.getMonth() + 1) * 100 + d.getDate(); });
// clang-format on

PageFields *PageFields::current = nullptr;

PageFields::PageFields(const CalcState &state, const PageControlView &view, std::string separator)
    : state_(state), view_(view), panel_(std::move(separator))
{
    // Today in the user's own calendar: the browser knows the user's time zone.
    const int today = FieldsToday();
    panel_.SetToday(std::chrono::year_month_day{std::chrono::year{today / 10000},
                                                std::chrono::month{static_cast<unsigned>(today / 100 % 100)},
                                                std::chrono::day{static_cast<unsigned>(today % 100)}});
}

Ctl PageFields::Battery() const
{
    for (const Ctl option : BatteryOptions)
        if (view_.IsChecked(option))
            return option;
    return BatteryOptions.front();
}

void PageFields::Write(const std::string &name, const std::string &text)
{
    auto [at, added] = shown_.try_emplace(name, text);
    if (!added && at->second == text)
        return;
    at->second = text;
    FieldsText(name.c_str(), text.c_str());
}

void PageFields::WriteFlag(const std::string &name, std::string_view kind, bool on)
{
    Write(std::string(kind) + ':' + name, on ? "1" : "0");
}

void PageFields::ShowEntry(FieldEntry entry)
{
    const std::string name = FieldPanel::EntryName(entry);
    const std::string text = panel_.Text(entry, Battery());
    shown_[name] = text;
    FieldsText(name.c_str(), text.c_str());
}

void PageFields::Edited(FieldEntry entry, std::string_view text)
{
    panel_.Edit(entry, text);
    shown_[FieldPanel::EntryName(entry)] = std::string(text);
}

void PageFields::Show()
{
    const FieldReport report = panel_.Report(state_, view_);
    const Ctl battery = Battery();
    for (const FieldEntryRow &row : FieldEntries)
        Write(FieldPanel::EntryName(row.entry), panel_.Text(row.entry, battery));
    double start = 0;
    for (std::size_t i = 0; i < report.breakdown.size(); ++i) {
        const FieldReport::Use &use = report.breakdown[i];
        const std::string name = "fld-use-" + std::to_string(i);
        Write(name + "-mah", use.mahText);
        Write(name + "-share", use.shareText + " %");
        // The bar's part, its place and length as shares of the bar (a full stop whatever the locale).
        Write("x:" + name + "-bar", OneDecimalText(start, ".") + '%');
        Write("width:" + name + "-bar", OneDecimalText(use.sharePercent, ".") + '%');
        start += use.sharePercent;
    }
    const FieldInputs &inputs = panel_.Inputs();
    WriteFlag(std::string(FieldPanel::SwitchName), "checked", inputs.conditionsOn);
    WriteFlag("fld-field", "hidden", !report.field);
    if (report.field) {
        const FieldReport::Field &field = *report.field;
        WriteFlag("fld-no-figures", "hidden", !field.noFigures);
        for (std::size_t i = 0; i < field.chain.size(); ++i) {
            const FieldReport::Field::Step &step = field.chain[i];
            const std::string name = "fld-chain-" + std::to_string(i);
            Write(name + "-label", step.label);
            Write(name + "-value", step.value + ' ' + std::string(step.unit));
        }
        Write(std::string(FieldPanel::LifeName), field.life.lifeText);
        Write("fld-transmissions", field.life.transmissionsText);
    }
    Write("fld-installed", ReplaceDate::IsoText(report.installed));
    Write("date:fld-replace-by", ReplaceDate::IsoText(report.replaceBy));
    // What the panels' live region says once typing pauses: the life and the target's answers.
    std::string announced = report.field ? "Field life " + report.field->life.lifeText + " days." : "";
    WriteFlag("fld-answers", "hidden", !report.target);
    if (report.target) {
        const auto answer = [](const std::optional<int> &value) {
            return value ? std::to_string(*value) : std::string(NoneWithinLimits);
        };
        Write(std::string(FieldPanel::MostUsesName), answer(report.target->mostUsesPerDay));
        Write(std::string(FieldPanel::SmallestCapacityName), answer(report.target->smallestCapacityMah));
        WriteFlag("fld-smallest-capacity-unit", "hidden", !report.target->smallestCapacityMah);
        announced += (announced.empty() ? "" : " ") + std::string("Most uses a day: ")
                     + answer(report.target->mostUsesPerDay)
                     + ". Smallest capacity: " + answer(report.target->smallestCapacityMah)
                     + (report.target->smallestCapacityMah ? " mAH." : ".");
    }
    Write("announce:fld-announce", announced);
}
