#pragma once

#include "core/controlid.h"
#include "core/entrylimits.h"
#include "core/fieldconditions.h"
#include "core/inputwords.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class ControlView;
class UserActions;

// The inputs a page's address keeps in its fragment, in the command line's words:
// radio=270&battery=nicd&operation=intercom&battery-saver=yes&uses-per-day=25&response-time=10&
// transmissions-per-use=2&transmission-length=5&message-length=2 (battery= may be a capacity).
struct LinkInputs {
    Ctl radio = Ctl::optZMR130;
    Ctl battery = Ctl::optAlkaline;
    Ctl operation = Ctl::optTurnoff;
    bool batterySaver = false;
    // The entries' texts in the order of Entries (the five usage entries, then the custom
    // capacity); an entry left out keeps the text it starts with.
    std::array<std::optional<std::string>, Entries.size()> entries;
    // The field conditions, the install date and the target, behind v=1.
    FieldInputs field;

    // The pairs of the link that were not taken, as "key=value (why)", key and value decoded to
    // read as typed and shortened: at most MaxNamed of them, and how many there were in all.
    static constexpr std::size_t MaxNamed = 8;
    std::vector<std::string> ignored;
    std::size_t ignoredCount = 0;
};

// Reads a fragment ("#" first or not). Each value goes through the checks typing meets: a whole
// number within its entry's length and limits, a word of its question, Battery Saver only with
// Intercom, and no usage value that makes the day's operation longer than a day. A value that
// fails, a key given again, and an unknown key are ignored and named; everything else keeps its
// start value. Takes time in proportion to the fragment's length.
LinkInputs ReadLinkFragment(std::string_view fragment);

// The fragment (without "#") for inputs: the four choices, then each entry that has a text, in
// the order above; with field inputs given, v=1 first and those inputs last.
std::string WriteLinkFragment(const LinkInputs &inputs);

// The inputs a face shows, for its link: the selected options, and each entry's text where a
// link's value would be taken (a restored value's leading space aside); an entry whose text would
// not (out of its limits, empty, or over a day while the user types) keeps its value from accepted.
LinkInputs ShownInputs(const ControlView &view, const LinkInputs &accepted);

// One line naming the ignored pairs, or "" when none were ignored.
std::string IgnoredLine(const LinkInputs &inputs);

// Makes a face that shows its start values show inputs, through its user's clicks and typing.
void ApplyLinkInputs(const LinkInputs &inputs, const ControlView &view, UserActions &user);
