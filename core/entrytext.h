#pragma once

#include <optional>
#include <string>
#include <string_view>

// What an entry takes from text that the key filter never sees (pasted, dropped or written by an
// assistive tool): digits with spaces only around them, no more digits than the entry takes and
// no more than one character beyond them (the leading space of a restored value); blanks alone
// empty it. The text the entry then holds, or nothing when it refuses the text.
std::optional<std::string> AcceptEntryText(std::string_view text, int maxDigits);
