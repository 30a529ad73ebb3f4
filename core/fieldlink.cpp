#include "core/fieldlink.h"

#include "core/replacedate.h"

#include <array>

namespace {

constexpr std::string_view InstalledKey = "installed";
// A link's numbers carry a full stop, whatever the user's locale.
constexpr std::string_view Stop = ".";

// The bit of a key in Seen: the version, the four entries, the install date.
constexpr unsigned VersionBit = 1u << 0;
constexpr unsigned InstalledBit = 1u << 5;

unsigned EntryBit(FieldEntry entry)
{
    return 1u << (1 + static_cast<unsigned>(entry));
}

} // namespace

namespace {

// The key's bit, with its entry's row for an entry; 0 for no field key.
unsigned KeyBit(std::string_view key, const FieldEntryRow *&row)
{
    row = nullptr;
    if (key == FieldLink::VersionKey)
        return VersionBit;
    if (key == InstalledKey)
        return InstalledBit;
    for (const FieldEntryRow &r : FieldEntries)
        if (key == r.word) {
            row = &r;
            return EntryBit(r.entry);
        }
    return 0;
}

} // namespace

bool FieldLink::IsKey(std::string_view key)
{
    const FieldEntryRow *row = nullptr;
    return KeyBit(key, row) != 0;
}

std::string FieldLink::WhyNotTaken(std::string_view key, const Seen &before)
{
    const FieldEntryRow *row = nullptr;
    const unsigned bit = KeyBit(key, row);
    if (bit == 0)
        return "no such setting";
    if (before.keys & bit)
        return "given twice";
    if (bit == VersionBit)
        return "not a version this page reads";
    if (bit == InstalledBit)
        return "not a day of the calendar as YYYY-MM-DD";
    return "not a number from " + FieldValueText(row->entry, row->low, Stop) + " to "
           + FieldValueText(row->entry, row->high, Stop);
}

bool FieldLink::Take(std::string_view key, std::string_view value, FieldInputs &inputs, Seen &seen)
{
    const FieldEntryRow *row = nullptr;
    const unsigned bit = KeyBit(key, row);
    if (bit == 0)
        return false;
    if (seen.keys & bit)
        return false;
    seen.keys |= bit;

    if (bit == VersionBit)
        return value == Version;
    if (bit == InstalledBit) {
        const ReplaceDate::Reading date = ReplaceDate::ReadIso(value);
        if (date.result != ReplaceDate::Read::Date)
            return false;
        inputs.installed = date.date;
        return true;
    }
    const std::optional<int> number = ReadFieldValue(row->entry, value, Stop);
    if (!number)
        return false;
    switch (row->entry) {
    case FieldEntry::Temperature:
        inputs.temperatureC = *number;
        break;
    case FieldEntry::SelfDischarge:
        inputs.selfDischargeTyped = *number;
        break;
    case FieldEntry::Reserve:
        inputs.reservePercent = *number;
        break;
    case FieldEntry::TargetDays:
        inputs.targetDays = *number;
        return true;
    }
    inputs.conditionsOn = true;
    return true;
}

bool FieldLink::Needed(const FieldInputs &inputs)
{
    return inputs.AnyGiven();
}

std::string FieldLink::VersionPair()
{
    return std::string(VersionKey) + '=' + std::string(Version);
}

std::string FieldLink::Pairs(const FieldInputs &inputs)
{
    std::string out;
    const auto pair = [&out](FieldEntry entry, int value) {
        out += '&' + std::string(RowOf(entry).word) + '=' + FieldValueText(entry, value, Stop);
    };
    if (inputs.conditionsOn) {
        pair(FieldEntry::Temperature, inputs.temperatureC);
        if (inputs.selfDischargeTyped)
            pair(FieldEntry::SelfDischarge, *inputs.selfDischargeTyped);
        pair(FieldEntry::Reserve, inputs.reservePercent);
    }
    if (inputs.installed)
        out += '&' + std::string(InstalledKey) + '=' + ReplaceDate::IsoText(*inputs.installed);
    if (inputs.targetDays)
        pair(FieldEntry::TargetDays, *inputs.targetDays);
    return out;
}
