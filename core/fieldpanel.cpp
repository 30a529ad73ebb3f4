#include "core/fieldpanel.h"

#include "core/controlevents.h"
#include "core/entrylimits.h"
#include "core/replacedate.h"

#include <cstdlib>

namespace {

std::size_t At(FieldEntry entry)
{
    return static_cast<std::size_t>(entry);
}

std::size_t DigitCount(int value)
{
    return std::to_string(std::abs(value)).size();
}

} // namespace

FieldPanel::FieldPanel(std::string separator) : separator_(std::move(separator))
{
    Take(FieldInputs{});
}

std::string FieldPanel::Text(FieldEntry entry, Ctl battery) const
{
    if (entry == FieldEntry::SelfDischarge && !selfDischargeTyped_)
        return FieldValueText(entry, inputs_.SelfDischargeHundredths(battery), separator_);
    return texts_[At(entry)];
}

bool FieldPanel::KeyPasses(FieldEntry entry, int code) const
{
    const FieldEntryRow &row = RowOf(entry);
    if (code == Key::Backspace || (code >= '0' && code <= '9'))
        return true;
    if (code == '-')
        return row.low < 0;
    const bool separator = code == '.' || (separator_.size() == 1 && code == static_cast<unsigned char>(separator_[0]));
    return separator && row.decimals > 0;
}

bool FieldPanel::Fits(FieldEntry entry, std::size_t length)
{
    const FieldEntryRow &row = RowOf(entry);
    int scale = 1;
    for (int i = 0; i < row.decimals; ++i)
        scale *= 10;
    // The widest whole part, its sign, and the separator with every decimal.
    std::size_t most = std::max(DigitCount(row.low / scale), DigitCount(row.high / scale));
    if (row.low < 0)
        ++most;
    if (row.decimals > 0)
        most += 1 + static_cast<std::size_t>(row.decimals);
    return length <= most;
}

bool FieldPanel::Accepts(FieldEntry entry, std::string_view text) const
{
    if (!Fits(entry, text.size()))
        return false;
    for (const char c : text)
        if (c == '\b' || !KeyPasses(entry, static_cast<unsigned char>(c)))
            return false;
    return true;
}

void FieldPanel::Focus(FieldEntry entry, Ctl battery)
{
    // The shown figure becomes the entry's own text for the visit.
    if (entry == FieldEntry::SelfDischarge && !selfDischargeTyped_)
        texts_[At(entry)] = Text(entry, battery);
    savedInputs_ = inputs_;
    savedTexts_ = texts_;
    savedTyped_ = selfDischargeTyped_;
}

void FieldPanel::Edit(FieldEntry entry, std::string_view text)
{
    texts_[At(entry)] = std::string(text);
    if (entry == FieldEntry::SelfDischarge)
        selfDischargeTyped_ = true;
    if (entry == FieldEntry::TargetDays && text.empty()) {
        inputs_.targetDays.reset();
        return;
    }
    if (const std::optional<int> value = ReadFieldValue(entry, text, separator_))
        Apply(entry, *value);
}

void FieldPanel::Apply(FieldEntry entry, std::optional<int> value)
{
    switch (entry) {
    case FieldEntry::Temperature:
        inputs_.temperatureC = *value;
        break;
    case FieldEntry::SelfDischarge:
        inputs_.selfDischargeTyped = *value;
        break;
    case FieldEntry::Reserve:
        inputs_.reservePercent = *value;
        break;
    case FieldEntry::TargetDays:
        inputs_.targetDays = value;
        return;
    }
    inputs_.conditionsOn = true;
}

FieldPanel::Leaving FieldPanel::Leave(FieldEntry entry, Ctl battery)
{
    Leaving leaving;
    const std::string text = Text(entry, battery);
    if (entry == FieldEntry::TargetDays && text.empty())
        return leaving;
    const std::optional<int> value = text.empty() ? std::nullopt : ReadFieldValue(entry, text, separator_);
    if (value) {
        texts_[At(entry)] = FieldValueText(entry, *value, separator_);
        return leaving;
    }
    if (!text.empty()) {
        leaving.message = FieldLimitMessage(entry, separator_);
        leaving.title = LimitTitle;
    }
    inputs_ = savedInputs_;
    texts_ = savedTexts_;
    selfDischargeTyped_ = savedTyped_;
    leaving.restored = true;
    return leaving;
}

void FieldPanel::SetConditionsOn(bool on)
{
    inputs_.conditionsOn = on;
}

void FieldPanel::SetInstalled(std::string_view iso)
{
    const ReplaceDate::Reading reading = ReplaceDate::ReadIso(iso);
    if (reading.result == ReplaceDate::Read::Date)
        inputs_.installed = reading.date;
    else
        inputs_.installed.reset();
}

void FieldPanel::Take(const FieldInputs &inputs)
{
    inputs_ = inputs;
    texts_[At(FieldEntry::Temperature)] = FieldValueText(FieldEntry::Temperature, inputs.temperatureC, separator_);
    selfDischargeTyped_ = inputs.selfDischargeTyped.has_value();
    texts_[At(FieldEntry::SelfDischarge)] =
        selfDischargeTyped_ ? FieldValueText(FieldEntry::SelfDischarge, *inputs.selfDischargeTyped, separator_) : "";
    texts_[At(FieldEntry::Reserve)] = FieldValueText(FieldEntry::Reserve, inputs.reservePercent, separator_);
    texts_[At(FieldEntry::TargetDays)] =
        inputs.targetDays ? FieldValueText(FieldEntry::TargetDays, *inputs.targetDays, separator_) : "";
}

FieldReport FieldPanel::Report(const CalcState &state, const ControlView &shown) const
{
    return FieldReport::Build(state, shown, inputs_, today_);
}

std::string FieldPanel::EntryName(FieldEntry entry)
{
    return "fld-" + std::string(RowOf(entry).word);
}

std::optional<FieldEntry> FieldPanel::EntryNamed(std::string_view name)
{
    for (const FieldEntryRow &row : FieldEntries)
        if (name == EntryName(row.entry))
            return row.entry;
    return std::nullopt;
}
