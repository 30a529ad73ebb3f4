#include "core/entrylimits.h"

#include "core/entryhandlers.h"
#include "core/numbertext.h"

EntryInput ReadEntryInput(Ctl entry, std::string_view text)
{
    std::size_t i = 0;
    const std::size_t size = text.size();
    while (i < size && text[i] == ' ')
        ++i;
    std::size_t digits = 0;
    while (i < size && text[i] >= '0' && text[i] <= '9') {
        ++i;
        ++digits;
    }
    while (i < size && text[i] == ' ')
        ++i;
    // A restored value carries one leading blank on top of its digits.
    const bool fits = FitsLength(entry, digits) && (size == 0 || FitsLength(entry, size - 1));
    if (i != size || !fits)
        return EntryInput::Refused;
    return digits == 0 ? EntryInput::Blank : EntryInput::Number;
}

std::string LimitMessage(float low, float high, std::string_view separator)
{
    return "Value must be between " + SignedText(low, separator) + " and " + SignedText(high, separator);
}

std::optional<std::string> DigitsOnly(std::string_view text)
{
    if (text.empty())
        return std::nullopt;
    for (char c : text)
        if (!EntryHandlers::IsDigitKey(static_cast<unsigned char>(c)))
            return std::nullopt;
    const std::size_t first = text.find_first_not_of('0');
    return std::string(first == std::string_view::npos ? std::string_view("0") : text.substr(first));
}

std::optional<std::string> AcceptedText(Ctl entry, std::string_view value)
{
    const EntryRow *e = FindEntry(entry);
    std::optional<std::string> digits = DigitsOnly(value);
    if (!e || !digits || !FitsLength(entry, digits->size())
        || OutsideLimits(static_cast<float>(ReadNumber(*digits, ".")), e->low, e->high))
        return std::nullopt;
    return digits;
}
