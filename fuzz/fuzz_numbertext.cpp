// The number text forms on any bytes: ReadNumber never reads outside its text and never gives
// nan or infinity; what SingleText, DoubleText and SignedText write reads back to a number they
// write as the same text (single precision: where its steps are no wider than its seventh digit);
// a decimal of at most 7 (single) or 15 (double) significant digits comes back as itself wherever
// the type's steps are no wider than the last of those digits.
#include "core/numbertext.h"
#include "fuzz/fuzzinput.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <memory>

namespace {

// The separators of the regions the program meets: full stop, comma and the Arabic one (two bytes).
constexpr std::array<std::string_view, 3> Separators{".", ",", "\xd9\xab"};

// Reads from a copy that ends where the text ends, so that a read past it is caught.
double ReadExact(std::string_view text, std::string_view sep)
{
    const std::unique_ptr<char[]> copy(new char[text.size()]);
    if (!text.empty())
        std::memcpy(copy.get(), text.data(), text.size());
    const double value = ReadNumber(std::string_view(copy.get(), text.size()), sep);
    if (!std::isfinite(value))
        Broken("ReadNumber is finite", Quote(text) + " reads as " + std::to_string(value));
    return value;
}

// Only digits, at most one separator, at most one leading minus: no exponent, nan or inf.
void CheckPlain(std::string_view text, std::string_view sep, std::string_view form)
{
    std::string_view rest = text;
    if (!rest.empty() && rest.front() == '-')
        rest.remove_prefix(1);
    const std::size_t at = rest.find(sep);
    const std::string_view whole = rest.substr(0, at);
    const std::string_view fraction = at == std::string_view::npos ? std::string_view() : rest.substr(at + sep.size());
    const auto digits = [](std::string_view part) {
        return part.find_first_not_of("0123456789") == std::string_view::npos;
    };
    if (whole.empty() || !digits(whole) || !digits(fraction) || (at != std::string_view::npos && fraction.empty()))
        Broken(form, "writes " + Quote(text) + ", not a plain number");
}

// Single precision keeps the seventh digit only where its steps are no wider than that digit:
// from 0.001 up to 2 to the 33rd (8589934592) everywhere, which holds every value the window
// writes in this form, and in parts of the range beyond. The digit that counts is the seventh of
// the float's own decade: 1e28 is held as 9.9999994e27, whose steps are 1.2e21.
bool KeepsSeventhDigit(float value)
{
    if (value == 0 || !std::isfinite(value))
        return true;
    const double step = std::max(double(std::nextafter(value, std::numeric_limits<float>::infinity())) - value,
                                 double(value) - std::nextafter(value, 0.0f));
    const double seventh = std::pow(10.0, std::floor(std::log10(std::fabs(double(value)))) - 6);
    return step <= seventh;
}

void SingleRoundTrip(float value, std::string_view sep)
{
    const std::string text = SingleText(value, sep);
    CheckPlain(text, sep, "SingleText");
    const float back = static_cast<float>(ReadExact(text, sep));
    const std::string again = SingleText(back, sep);
    // Where the steps are wider, the text's nearest float may lie in the decade below (1.000000062e28
    // writes "1e28", which reads as 9.9999994e27): the text then comes back one float away.
    const bool keeps = KeepsSeventhDigit(value) && KeepsSeventhDigit(back);
    if (again != text && keeps)
        Broken("SingleText, ReadNumber, SingleText", Quote(text) + " comes back as " + Quote(again));
    const std::string signedText = SignedText(value, sep);
    if (signedText != ' ' + text || (keeps && SignedText(ReadExact(signedText, sep), sep) != signedText))
        Broken("SignedText, ReadNumber, SignedText", Quote(signedText) + " for " + Quote(text));
}

void DoubleRoundTrip(double value, std::string_view sep)
{
    const std::string text = DoubleText(value, sep);
    CheckPlain(text, sep, "DoubleText");
    const std::string again = DoubleText(ReadExact(text, sep), sep);
    if (again != text)
        Broken("DoubleText, ReadNumber, DoubleText", Quote(text) + " comes back as " + Quote(again));
    if (std::isfinite(value) && !std::isfinite(TruncTenths(value)) && std::fabs(value) < 1e307)
        Broken("TruncTenths", "not finite for " + text);
}

// A decimal of up to maxDigits significant digits in the form the forms write (no trailing
// zeros, no exponent), with its decimal exponent within the range the type holds exactly.
std::string Decimal(FuzzInput &in, int maxDigits, int lowExponent, int highExponent, std::string_view sep,
                    int &exponent)
{
    const int count = 1 + static_cast<int>(in.Below(static_cast<unsigned>(maxDigits)));
    std::string digits(1, static_cast<char>('1' + in.Below(9)));
    for (int i = 1; i < count; ++i)
        digits += static_cast<char>('0' + in.Below(10));
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    const int span = highExponent - lowExponent + 1;
    exponent = lowExponent + static_cast<int>(in.Bits<std::uint16_t>() % static_cast<unsigned>(span));
    const int size = static_cast<int>(digits.size());
    std::string text = in.Below(2) ? "-" : "";
    if (exponent < 0) {
        text += '0';
        text += sep;
        text.append(static_cast<std::size_t>(-exponent - 1), '0');
        text += digits;
    } else if (size <= exponent + 1) {
        text += digits;
        text.append(static_cast<std::size_t>(exponent + 1 - size), '0');
    } else {
        text.append(digits, 0, static_cast<std::size_t>(exponent + 1));
        text += sep;
        text.append(digits, static_cast<std::size_t>(exponent + 1));
    }
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzInput in(data, size);
    const std::string_view sep = Separators[in.Below(Separators.size())];
    switch (in.Below(4)) {
    case 0:
        // Any text at all, under every separator.
        for (const std::string_view s : Separators)
            ReadExact(std::string_view(reinterpret_cast<const char *>(data), size), s);
        break;
    case 1:
        SingleRoundTrip(in.Bits<float>(), sep);
        DoubleRoundTrip(in.Bits<double>(), sep);
        break;
    case 2: {
        // Any text read as a number, and that number written and read again.
        const double value = ReadExact(in.Rest(), sep);
        if (std::fabs(value) <= std::numeric_limits<float>::max())
            SingleRoundTrip(static_cast<float>(value), sep);
        DoubleRoundTrip(value, sep);
        break;
    }
    default: {
        int exponent = 0;
        const std::string single = Decimal(in, 7, -37, 37, sep, exponent);
        const float singleValue = static_cast<float>(ReadExact(single, sep));
        const std::string singleBack = SingleText(singleValue, sep);
        if (singleBack != single && KeepsSeventhDigit(singleValue))
            Broken("7 significant digits survive SingleText", Quote(single) + " comes back as " + Quote(singleBack));
        const std::string dbl = Decimal(in, 15, -307, 307, sep, exponent);
        const std::string doubleBack = DoubleText(ReadExact(dbl, sep), sep);
        if (doubleBack != dbl)
            Broken("15 significant digits survive DoubleText", Quote(dbl) + " comes back as " + Quote(doubleBack));
        break;
    }
    }
    return 0;
}
