#pragma once

#include <string>
#include <string_view>

// Text that comes from outside, made safe for an XML element or attribute.
class XmlText {
public:
    // Appends text with &, <, >, " and ' escaped, and the control characters XML 1.0 cannot hold
    // replaced by a question mark.
    static void Append(std::string &out, std::string_view text);
    static std::string Escaped(std::string_view text);
};
