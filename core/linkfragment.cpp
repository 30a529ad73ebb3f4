#include "core/linkfragment.h"

#include "core/calcstate.h"
#include "core/controlview.h"
#include "core/entryhandlers.h"
#include "core/entrylimits.h"
#include "core/fieldlink.h"
#include "core/textcontrolview.h"
#include "core/useractions.h"

#include <span>

namespace {

constexpr std::string_view RadioKey = "radio";
constexpr std::string_view BatteryKey = "battery";
constexpr std::string_view OperationKey = "operation";
constexpr std::string_view SaverKey = "battery-saver";
constexpr std::string_view Yes = "yes";
constexpr std::string_view No = "no";

// The keys, in the order they are written: the choices, then the usage entries.
enum ChoiceSlot : std::size_t { RadioSlot, BatterySlot, OperationSlot, SaverSlot };
constexpr std::array<std::string_view, 4> ChoiceKeys{RadioKey, BatteryKey, OperationKey, SaverKey};
constexpr std::size_t KeyCount = ChoiceKeys.size() + UsageEntries.size();

// No key, and no word of a choice, is longer than this; a longer text is none of them.
constexpr std::size_t LongestWord = 24;
// How many characters of a key and of a value an ignored pair shows.
constexpr std::size_t NamedLength = 24;

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// text with its %XX escapes decoded, up to limit bytes of it; a % that starts no escape stays.
std::string Decoded(std::string_view text, std::size_t limit)
{
    std::string out;
    for (std::size_t i = 0; i < text.size() && out.size() < limit; ++i) {
        const int high = text.size() - i >= 3 && text[i] == '%' ? HexDigit(text[i + 1]) : -1;
        const int low = high >= 0 ? HexDigit(text[i + 2]) : -1;
        if (low >= 0) {
            out += static_cast<char>(high * 16 + low);
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

// text in link form: letters, digits and "-._~" as they are, every other byte as %XX, so that
// it reads the same wherever it is shown and never as markup.
std::string Encoded(std::string_view text)
{
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string out;
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9') || byte == '-'
            || byte == '.' || byte == '_' || byte == '~') {
            out += c;
        } else {
            out += '%';
            out += Hex[byte >> 4];
            out += Hex[byte & 15];
        }
    }
    return out;
}

// The first NamedLength characters of raw, decoded to read as typed, "..." after a cut. Only
// what could not be read or could read as markup (control and non-ASCII bytes, <, >, &, quotes)
// stays in its %XX form.
std::string Shortened(std::string_view raw)
{
    static constexpr char Hex[] = "0123456789ABCDEF";
    const std::string text = Decoded(raw, NamedLength + 1);
    const bool cut = text.size() > NamedLength;
    std::string out;
    for (const char c : std::string_view(text).substr(0, NamedLength)) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte > ' ' && byte < 127 && c != '<' && c != '>' && c != '&' && c != '"' && c != '\'') {
            out += c;
        } else {
            out += '%';
            out += Hex[byte >> 4];
            out += Hex[byte & 15];
        }
    }
    return out + (cut ? "..." : "");
}

// An entry's limits in words: "from 1 to 255".
std::string LimitsInWords(Ctl entry)
{
    const EntryRow &e = *FindEntry(entry);
    return "from " + std::to_string(static_cast<long>(e.low)) + " to " + std::to_string(static_cast<long>(e.high));
}

using ChoiceWords::Same;
using ChoiceWords::WordOf;

// The key's place among ChoiceKeys and then UsageEntries, or KeyCount for no key.
std::size_t KeySlot(std::string_view key)
{
    for (std::size_t i = 0; i < ChoiceKeys.size(); ++i)
        if (key == ChoiceKeys[i])
            return i;
    for (std::size_t i = 0; i < UsageEntries.size(); ++i)
        if (key == UsageEntries[i].word)
            return ChoiceKeys.size() + i;
    return KeyCount;
}

// Enters the usage entries' texts in the window's order from the start values, as typing them
// would. For each text that would make the day's operation longer than a day, refused(i) gives
// the entry another text to try instead, or none.
template <typename Refused>
void KeepWithinADay(std::array<std::optional<std::string>, Entries.size()> &entries, Refused refused)
{
    CalcState state;
    state.SetStartValues();
    TextControlView scratch(".");
    EntryHandlers handlers(state, scratch);
    for (std::size_t i = 0; i < UsageEntries.size(); ++i) {
        while (entries[i]) {
            const CalcState before = state;
            scratch.SetText(UsageEntries[i].id, *entries[i]);
            handlers.TextChanged(UsageEntries[i].id);
            if (state.CalcError == 0)
                break;
            state = before;
            entries[i] = refused(i);
        }
    }
}

class Reader {
public:
    explicit Reader(LinkInputs &inputs) : in_(inputs) {}

    void Pair(std::string_view pair)
    {
        const std::size_t equals = pair.find('=');
        const std::string_view rawValue =
            equals == std::string_view::npos ? std::string_view() : pair.substr(equals + 1);
        const std::string key = Decoded(pair.substr(0, equals), LongestWord + 1);
        if (FieldLink::IsKey(key)) {
            const FieldLink::Seen before = fieldSeen_;
            if (!FieldLink::Take(key, Decoded(rawValue, std::string::npos), in_.field, fieldSeen_))
                Ignore(pair, FieldLink::WhyNotTaken(key, before));
            return;
        }
        const std::size_t slot = KeySlot(key);
        if (slot == KeyCount || seen_[slot]) {
            Ignore(pair, slot == KeyCount ? "no such setting" : "given twice");
            return;
        }
        seen_[slot] = true;
        pairs_[slot] = pair;
        if (!Take(slot, rawValue))
            Ignore(pair, WhyNotTaken(slot));
    }

    // The checks that need every pair: Battery Saver goes with Intercom only, and no usage value
    // may make the day's operation longer than a day (the value that would bring the over-a-day
    // message keeps its start value).
    void Finish()
    {
        if (in_.batterySaver && !ChoiceWords::SaverGoesWith(in_.operation)) {
            in_.batterySaver = false;
            Ignore(pairs_[SaverSlot], "Battery Saver goes with Intercom only");
        }
        KeepWithinADay(in_.entries, [this](std::size_t i) {
            Ignore(pairs_[ChoiceKeys.size() + i], "the operation would need more seconds than a day has");
            return std::optional<std::string>();
        });
    }

private:
    // Takes the value into the inputs if it passes; false if it does not.
    bool Take(std::size_t slot, std::string_view rawValue)
    {
        if (slot >= ChoiceKeys.size()) {
            const std::size_t i = slot - ChoiceKeys.size();
            in_.entries[i] = AcceptedText(UsageEntries[i].id, Decoded(rawValue, std::string::npos));
            return in_.entries[i].has_value();
        }
        std::string word = Decoded(rawValue, slot == BatterySlot ? std::string::npos : LongestWord + 1);
        switch (slot) {
        case RadioSlot:
            return Choose(ChoiceWords::Radio(word), in_.radio);
        case BatterySlot: {
            const std::optional<ChoiceWords::Battery> battery = ChoiceWords::ReadBattery(word, true);
            if (!battery)
                return false;
            in_.battery = battery->option;
            if (battery->capacity)
                in_.entries.back() = battery->capacity;
            return true;
        }
        case OperationSlot:
            return Choose(ChoiceWords::Operation(word), in_.operation);
        default:
            if (!Same(word, Yes) && !Same(word, No))
                return false;
            in_.batterySaver = Same(word, Yes);
            return true;
        }
    }

    static std::string WhyNotTaken(std::size_t slot)
    {
        switch (slot) {
        case RadioSlot:
            return "not a radio model";
        case BatterySlot:
            return "not a battery, nor a capacity " + LimitsInWords(CustomCapacity.id);
        case OperationSlot:
            return "not an operation";
        case SaverSlot:
            return "not yes or no";
        default:
            return "not a whole number " + LimitsInWords(UsageEntries[slot - ChoiceKeys.size()].id);
        }
    }

    static bool Choose(std::optional<Ctl> choice, Ctl &chosen)
    {
        chosen = choice.value_or(chosen);
        return choice.has_value();
    }

    void Ignore(std::string_view pair, std::string_view why)
    {
        ++in_.ignoredCount;
        if (in_.ignored.size() >= LinkInputs::MaxNamed)
            return;
        const std::size_t equals = pair.find('=');
        std::string named = Shortened(pair.substr(0, equals));
        if (equals != std::string_view::npos)
            named += '=' + Shortened(pair.substr(equals + 1));
        named += " (";
        named += why;
        named += ')';
        in_.ignored.push_back(std::move(named));
    }

    LinkInputs &in_;
    std::array<bool, KeyCount> seen_{};
    std::array<std::string_view, KeyCount> pairs_{};
    FieldLink::Seen fieldSeen_;
};

} // namespace

LinkInputs ReadLinkFragment(std::string_view fragment)
{
    if (!fragment.empty() && fragment.front() == '#')
        fragment.remove_prefix(1);
    LinkInputs inputs;
    Reader reader(inputs);
    while (!fragment.empty()) {
        const std::size_t end = std::min(fragment.find('&'), fragment.size());
        if (end > 0)
            reader.Pair(fragment.substr(0, end));
        fragment.remove_prefix(std::min(end + 1, fragment.size()));
    }
    reader.Finish();
    return inputs;
}

std::string WriteLinkFragment(const LinkInputs &inputs)
{
    const std::optional<std::string> &custom = inputs.entries.back();
    std::string out = FieldLink::Needed(inputs.field) ? FieldLink::VersionPair() + '&' : std::string();
    out += std::string(RadioKey) + '=' + std::string(WordOf(RadioChoices, inputs.radio));
    out += '&' + std::string(BatteryKey) + '=';
    out += inputs.battery == Ctl::optCustom && custom ? Encoded(*custom)
                                                      : std::string(WordOf(BatteryChoices, inputs.battery));
    out += '&' + std::string(OperationKey) + '=' + std::string(WordOf(OperationChoices, inputs.operation));
    out += '&' + std::string(SaverKey) + '=' + std::string(inputs.batterySaver ? Yes : No);
    for (std::size_t i = 0; i < UsageEntries.size(); ++i)
        if (inputs.entries[i])
            out += '&' + std::string(UsageEntries[i].word) + '=' + Encoded(*inputs.entries[i]);
    return out + FieldLink::Pairs(inputs.field);
}

LinkInputs ShownInputs(const ControlView &view, const LinkInputs &accepted)
{
    LinkInputs shown;
    shown.entries = accepted.entries;
    // The field inputs are no controls of the calculator: a face keeps them beside it.
    shown.field = accepted.field;
    for (const auto &[choices, chosen] : {std::pair{std::span<const Choice>(RadioChoices), &shown.radio},
                                          std::pair{std::span<const Choice>(BatteryChoices), &shown.battery},
                                          std::pair{std::span<const Choice>(OperationChoices), &shown.operation}}) {
        for (const Choice &c : choices)
            if (view.IsChecked(c.option))
                *chosen = c.option;
    }
    shown.batterySaver = ChoiceWords::SaverGoesWith(shown.operation) && view.IsChecked(Ctl::ckbBatterySaver);
    for (std::size_t i = 0; i < Entries.size(); ++i) {
        // A value the check on leaving put back starts with a space.
        const std::string text = view.Text(Entries[i].id);
        const std::size_t first = text.find_first_not_of(' ');
        if (std::optional<std::string> taken = AcceptedText(Entries[i].id, text.substr(std::min(first, text.size()))))
            shown.entries[i] = std::move(taken);
    }
    // A value typed over the over-a-day message stays in its entry until the user leaves it.
    std::array<bool, Entries.size()> triedAccepted{};
    KeepWithinADay(shown.entries, [&](std::size_t i) {
        const bool first = !triedAccepted[i];
        triedAccepted[i] = true;
        return first && accepted.entries[i] != shown.entries[i] ? accepted.entries[i] : std::nullopt;
    });
    return shown;
}

std::string IgnoredLine(const LinkInputs &inputs)
{
    if (inputs.ignoredCount == 0)
        return {};
    std::string line = "Ignored from the link: ";
    for (std::size_t i = 0; i < inputs.ignored.size(); ++i)
        line += (i > 0 ? ", " : "") + inputs.ignored[i];
    if (inputs.ignoredCount > inputs.ignored.size())
        line += " and " + std::to_string(inputs.ignoredCount - inputs.ignored.size()) + " more";
    return line;
}

void ApplyLinkInputs(const LinkInputs &inputs, const ControlView &view, UserActions &user)
{
    const auto select = [&](Ctl option) {
        if (!view.IsChecked(option))
            user.Press(option);
    };
    const auto type = [&](Ctl entry, const std::optional<std::string> &text) {
        if (text && view.Text(entry) != *text)
            user.Type(entry, *text);
    };
    select(inputs.radio);
    select(inputs.battery);
    if (inputs.battery == Ctl::optCustom)
        type(CustomCapacity.id, inputs.entries.back());
    select(inputs.operation);
    if (inputs.operation == Ctl::optIntercom && view.IsChecked(Ctl::ckbBatterySaver) != inputs.batterySaver)
        user.Press(Ctl::ckbBatterySaver);
    for (std::size_t i = 0; i < UsageEntries.size(); ++i)
        type(UsageEntries[i].id, inputs.entries[i]);
}
