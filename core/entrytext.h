#pragma once

#include <optional>
#include <string>
#include <string_view>

// The text an entry holding at most maxDigits digits may take from an edit the key filter never
// saw (a paste, a drop, an assistive tool): digits with blanks around them, at most one more
// character than maxDigits, as a restored value carries a leading space. Gives the text to keep,
// empty for blanks alone (an emptied entry), or nothing when the edit is refused.
std::optional<std::string> AcceptedEntryText(std::string_view text, int maxDigits);
