#include "tests/support/casename.h"

std::string CaseName(std::size_t index, std::string_view name)
{
    std::string out = std::to_string(index) + '_';
    for (char c : name) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        // One underscore for a run of other characters.
        if (plain)
            out += c;
        else if (out.back() != '_')
            out += '_';
    }
    return out;
}
