#include "core/exactdecimal.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <locale.h>
#include <new>

namespace {

// The C library writes and reads a decimal point as the calling thread's numeric locale has it,
// and a program may have set one with a comma (the Qt window takes the user's). This pins the
// thread to the "C" numeric locale for one call and gives it its own back afterwards; the rest
// of the program never sees the change. glibc and emscripten's libc both have newlocale and
// uselocale; in the latter every locale writes a full stop anyway.
class CNumericLocale {
public:
    CNumericLocale() : previous_(uselocale(Locale())) {}
    ~CNumericLocale() { uselocale(previous_); }
    CNumericLocale(const CNumericLocale &) = delete;
    CNumericLocale &operator=(const CNumericLocale &) = delete;

private:
    // Made once and kept for the program's life; "C" always exists, so only memory can fail it.
    static locale_t Locale()
    {
        static const locale_t c = newlocale(LC_NUMERIC_MASK, "C", static_cast<locale_t>(0));
        if (c == static_cast<locale_t>(0))
            throw std::bad_alloc();
        return c;
    }

    locale_t previous_;
};

} // namespace

std::string ScientificDigits(double value, int digits, int &exponent)
{
    // "d.ddde+xx": one digit, the point and digits - 1 more, then at most five for the exponent.
    std::string text(static_cast<std::size_t>(digits) + 8, '\0');
    int length = 0;
    {
        const CNumericLocale pinned;
        length = std::snprintf(text.data(), text.size(), "%.*e", digits - 1, std::fabs(value));
    }
    text.resize(static_cast<std::size_t>(length));
    const std::size_t e = text.find('e');
    const char *power = text.data() + e + 1;
    if (*power == '+')
        ++power;
    std::from_chars(power, text.data() + text.size(), exponent);
    if (e > 1)
        text.erase(1, 1);
    text.resize(static_cast<std::size_t>(digits));
    return text;
}

bool NearestDouble(std::string_view digits, long long exponent, double &value)
{
    value = 0;
    const std::size_t first = digits.find_first_not_of('0');
    if (first == std::string_view::npos)
        return true;
    // No decimal point: the text means the same in every locale.
    const std::string text = std::string(digits.substr(first)) + 'e' + std::to_string(exponent);
    {
        const CNumericLocale pinned;
        value = std::strtod(text.c_str(), nullptr);
    }
    return value != 0 && std::isfinite(value);
}
