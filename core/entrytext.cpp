#include "core/entrytext.h"

std::optional<std::string> AcceptEntryText(std::string_view text, int maxDigits)
{
    std::size_t i = 0;
    const std::size_t size = text.size();
    while (i < size && text[i] == ' ')
        ++i;
    int digits = 0;
    while (i < size && text[i] >= '0' && text[i] <= '9') {
        ++i;
        ++digits;
    }
    while (i < size && text[i] == ' ')
        ++i;
    const bool fits = digits <= maxDigits && size <= static_cast<std::size_t>(maxDigits) + 1;
    if (i != size || !fits)
        return std::nullopt;
    // Blanks alone are an emptied entry, which gets its previous value back when it is left.
    if (digits == 0)
        return std::string();
    return std::string(text);
}
