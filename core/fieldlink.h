#pragma once

#include "core/fieldconditions.h"

#include <string>
#include <string_view>

// The field inputs in a page's link, in the command line's words, behind the version key that
// says which words a link holds: v=1&...&temperature=-10&self-discharge=0.25&reserve=20&
// installed=2026-12-13&target-days=150. A link without them opens with none given.
class FieldLink {
public:
    static constexpr std::string_view VersionKey = "v";
    static constexpr std::string_view Version = "1";

    // Whether key is one of the field's keys (the version among them).
    static bool IsKey(std::string_view key);
    // Which keys a link has given.
    struct Seen {
        unsigned keys = 0;
    };
    // Takes key=value into inputs; false for a value that fails its entry's checks, a key given
    // twice (seen keeps what was seen) or a version this reader does not know.
    static bool Take(std::string_view key, std::string_view value, FieldInputs &inputs, Seen &seen);
    // Why Take refused key, given what was seen before it: "given twice", "not a date"...
    static std::string WhyNotTaken(std::string_view key, const Seen &before);

    // Whether a link of inputs needs the field keys at all.
    static bool Needed(const FieldInputs &inputs);
    // "&temperature=...", each given input; the version goes first in the link (VersionPair).
    static std::string Pairs(const FieldInputs &inputs);
    static std::string VersionPair();
};
