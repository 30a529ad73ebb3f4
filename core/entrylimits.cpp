#include "core/entrylimits.h"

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
