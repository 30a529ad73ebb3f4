#include "core/exactdecimal.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

// A non-negative whole number of any size, in base 2^32 limbs, least significant first.
class BigNumber {
public:
    explicit BigNumber(std::uint64_t value)
    {
        while (value != 0) {
            limbs_.push_back(static_cast<std::uint32_t>(value));
            value >>= 32;
        }
    }

    bool IsZero() const { return limbs_.empty(); }

    int BitLength() const
    {
        if (limbs_.empty())
            return 0;
        int bits = static_cast<int>(limbs_.size() - 1) * 32;
        for (std::uint32_t top = limbs_.back(); top != 0; top >>= 1)
            ++bits;
        return bits;
    }

    void MultiplyAdd(std::uint32_t factor, std::uint32_t addend = 0)
    {
        std::uint64_t carry = addend;
        for (std::uint32_t &limb : limbs_) {
            const std::uint64_t product = std::uint64_t(limb) * factor + carry;
            limb = static_cast<std::uint32_t>(product);
            carry = product >> 32;
        }
        if (carry != 0)
            limbs_.push_back(static_cast<std::uint32_t>(carry));
        Trim();
    }

    // Divides in place and returns the remainder.
    std::uint32_t Divide(std::uint32_t divisor)
    {
        std::uint64_t remainder = 0;
        for (std::size_t i = limbs_.size(); i-- > 0;) {
            const std::uint64_t current = (remainder << 32) | limbs_[i];
            limbs_[i] = static_cast<std::uint32_t>(current / divisor);
            remainder = current % divisor;
        }
        Trim();
        return static_cast<std::uint32_t>(remainder);
    }

    void ShiftLeft(int bits)
    {
        if (limbs_.empty() || bits <= 0)
            return;
        const std::size_t whole = static_cast<std::size_t>(bits / 32);
        const int part = bits % 32;
        if (part != 0) {
            std::uint32_t carry = 0;
            for (std::uint32_t &limb : limbs_) {
                const std::uint32_t next = limb >> (32 - part);
                limb = (limb << part) | carry;
                carry = next;
            }
            if (carry != 0)
                limbs_.push_back(carry);
        }
        limbs_.insert(limbs_.begin(), whole, 0);
    }

    // Multiplies by base^power, in steps of the largest power of base that fits a limb.
    void MultiplyPower(std::uint32_t base, long long power)
    {
        std::uint32_t step = 1;
        int perStep = 0;
        while (std::uint64_t(step) * base <= UINT32_MAX) {
            step *= base;
            ++perStep;
        }
        for (; power >= perStep; power -= perStep)
            MultiplyAdd(step);
        for (; power > 0; --power)
            MultiplyAdd(base);
    }

    friend int Compare(const BigNumber &a, const BigNumber &b)
    {
        if (a.limbs_.size() != b.limbs_.size())
            return a.limbs_.size() < b.limbs_.size() ? -1 : 1;
        for (std::size_t i = a.limbs_.size(); i-- > 0;) {
            if (a.limbs_[i] != b.limbs_[i])
                return a.limbs_[i] < b.limbs_[i] ? -1 : 1;
        }
        return 0;
    }

    // Subtracts b, which is not larger.
    void Subtract(const BigNumber &b)
    {
        std::int64_t borrow = 0;
        for (std::size_t i = 0; i < limbs_.size(); ++i) {
            std::int64_t difference = std::int64_t(limbs_[i]) - borrow - (i < b.limbs_.size() ? b.limbs_[i] : 0);
            borrow = difference < 0;
            limbs_[i] = static_cast<std::uint32_t>(difference + (borrow << 32));
        }
        Trim();
    }

    // The decimal digits, without leading zeros ("" for zero).
    std::string Decimal() const
    {
        BigNumber rest = *this;
        std::string reversed;
        while (!rest.IsZero()) {
            std::uint32_t group = rest.Divide(1000000000);
            for (int i = 0; i < 9; ++i, group /= 10)
                reversed += static_cast<char>('0' + group % 10);
        }
        while (!reversed.empty() && reversed.back() == '0')
            reversed.pop_back();
        return {reversed.rbegin(), reversed.rend()};
    }

private:
    void Trim()
    {
        while (!limbs_.empty() && limbs_.back() == 0)
            limbs_.pop_back();
    }

    std::vector<std::uint32_t> limbs_;
};

// Quotient (below 2^55) of dividend / divisor; dividend keeps the remainder.
std::uint64_t DivideSmallQuotient(BigNumber &dividend, const BigNumber &divisor)
{
    std::uint64_t quotient = 0;
    for (int bit = 54; bit >= 0; --bit) {
        BigNumber shifted = divisor;
        shifted.ShiftLeft(bit);
        if (Compare(dividend, shifted) >= 0) {
            dividend.Subtract(shifted);
            quotient |= std::uint64_t(1) << bit;
        }
    }
    return quotient;
}

// The fast paths below work in 128-bit integers, which GCC and Clang have on every target this
// builds for (WebAssembly included); anything they cannot hold takes the exact long way.
#ifdef __SIZEOF_INT128__
__extension__ using Wide = unsigned __int128;

constexpr int WideBits = 128;

int BitLength(Wide x)
{
    const auto high = static_cast<std::uint64_t>(x >> 64);
    return high != 0 ? 64 + std::bit_width(high) : std::bit_width(static_cast<std::uint64_t>(x));
}

constexpr std::array<Wide, 39> PowersOfTen = [] {
    std::array<Wide, 39> powers{};
    powers[0] = 1;
    for (std::size_t i = 1; i < powers.size(); ++i)
        powers[i] = powers[i - 1] * 10;
    return powers;
}(); // 10^38 < 2^127

// floor(mantissa * 2^binaryExponent * 10^scale) and how the rest compares with one half, when
// 128 bits hold every step.
bool ScaledExactly(std::uint64_t mantissa, int binaryExponent, int scale, std::uint64_t &quotient, int &half)
{
    if (scale > 22 || -scale >= static_cast<int>(PowersOfTen.size()))
        return false;
    Wide numerator = mantissa;
    if (scale >= 0) {
        numerator *= PowersOfTen[static_cast<std::size_t>(scale)]; // below 2^53 * 10^22 < 2^127
        if (binaryExponent < 0) {
            // A division by a power of two: the rest is the bits shifted out.
            const int shift = -binaryExponent;
            if (shift >= WideBits)
                return false;
            const Wide whole = numerator >> shift;
            if (whole >> 64 != 0)
                return false;
            const Wide rest = numerator - (whole << shift);
            const Wide halfway = Wide(1) << (shift - 1);
            quotient = static_cast<std::uint64_t>(whole);
            half = rest < halfway ? -1 : rest == halfway ? 0 : 1;
            return true;
        }
    }
    Wide denominator = scale < 0 ? PowersOfTen[static_cast<std::size_t>(-scale)] : 1;
    if (binaryExponent >= 0) {
        if (BitLength(numerator) + binaryExponent >= WideBits)
            return false;
        numerator <<= binaryExponent;
    } else {
        // Twice the rest must fit too.
        if (BitLength(denominator) - binaryExponent >= WideBits)
            return false;
        denominator <<= -binaryExponent;
    }
    const Wide whole = numerator / denominator;
    if (whole >> 64 != 0)
        return false;
    const Wide rest = numerator - whole * denominator;
    quotient = static_cast<std::uint64_t>(whole);
    half = rest * 2 < denominator ? -1 : rest * 2 == denominator ? 0 : 1;
    return true;
}

// ScientificDigits for up to 18 digits, where 128 bits give them exactly; false otherwise.
bool FastScientificDigits(std::uint64_t mantissa, int binaryExponent, double magnitude, int digits,
                          std::string &out, int &exponent)
{
    if (digits > 18)
        return false;
    std::uint64_t lowest = 1;
    for (int i = 1; i < digits; ++i)
        lowest *= 10;
    const std::uint64_t highest = lowest * 10;
    // log10 may miss by one next to a power of ten; the quotient's size says which way.
    exponent = static_cast<int>(std::floor(std::log10(magnitude)));
    for (int attempt = 0; attempt < 3; ++attempt) {
        std::uint64_t kept = 0;
        int half = 0;
        if (!ScaledExactly(mantissa, binaryExponent, digits - 1 - exponent, kept, half))
            return false;
        if (kept >= highest) {
            ++exponent;
            continue;
        }
        if (kept < lowest) {
            --exponent;
            continue;
        }
        if (half > 0 || (half == 0 && kept % 2 == 1))
            ++kept;
        if (kept == highest) {
            kept = lowest;
            ++exponent;
        }
        out = std::to_string(kept);
        return true;
    }
    return false;
}
#endif

// NearestDouble for up to 15 digits and powers of ten up to 22: both are doubles exactly, and one
// multiplication or division of doubles is correctly rounded. That needs arithmetic in double
// precision itself, not wider.
bool FastNearestDouble(std::string_view digits, long long exponent, double &value)
{
#if FLT_EVAL_METHOD == 0
    static constexpr double Powers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                        1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    if (digits.size() > 15 || exponent > 22 || exponent < -22)
        return false;
    std::uint64_t whole = 0;
    for (char c : digits)
        whole = whole * 10 + static_cast<std::uint64_t>(c - '0');
    const double x = static_cast<double>(whole);
    value = exponent >= 0 ? x * Powers[exponent] : x / Powers[-exponent];
    return true;
#else
    (void)digits;
    (void)exponent;
    (void)value;
    return false;
#endif
}

constexpr int MantissaBits = 53;
constexpr int LowestExponent = -1074; // of the last bit of the smallest subnormal
constexpr int HighestExponent = 971;  // of the last bit of the largest double
// Any two neighbouring doubles, and the point halfway between them, differ within their first
// 767 significant decimal digits; digits past this many only matter as "some are not zero".
constexpr std::size_t KeptDigits = 800;

} // namespace

std::string ScientificDigits(double value, int digits, int &exponent)
{
    int binaryExponent = 0;
    const double fraction = std::frexp(std::fabs(value), &binaryExponent);
    std::uint64_t mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, MantissaBits));
    binaryExponent -= MantissaBits;
    while ((mantissa & 1) == 0 && binaryExponent < 0) {
        mantissa >>= 1;
        ++binaryExponent;
    }
#ifdef __SIZEOF_INT128__
    std::string fast;
    if (FastScientificDigits(mantissa, binaryExponent, std::fabs(value), digits, fast, exponent))
        return fast;
#endif

    // value = whole * 10^decimalExponent exactly.
    BigNumber whole(mantissa);
    int decimalExponent = 0;
    if (binaryExponent >= 0) {
        whole.ShiftLeft(binaryExponent);
    } else {
        whole.MultiplyPower(5, -binaryExponent);
        decimalExponent = binaryExponent;
    }
    std::string all = whole.Decimal();
    exponent = static_cast<int>(all.size()) - 1 + decimalExponent;

    const std::size_t count = static_cast<std::size_t>(digits);
    if (all.size() <= count) {
        all.append(count - all.size(), '0');
        return all;
    }
    std::string kept = all.substr(0, count);
    const char next = all[count];
    bool up = next > '5';
    if (next == '5') {
        const bool moreAfter = all.find_first_not_of('0', count + 1) != std::string::npos;
        up = moreAfter || (kept.back() - '0') % 2 == 1;
    }
    if (up) {
        std::size_t i = count;
        while (i > 0 && kept[i - 1] == '9')
            kept[--i] = '0';
        if (i == 0) {
            kept.insert(kept.begin(), '1');
            kept.pop_back();
            ++exponent;
        } else {
            ++kept[i - 1];
        }
    }
    return kept;
}

bool NearestDouble(std::string_view digits, long long exponent, double &value)
{
    value = 0;
    const std::size_t first = digits.find_first_not_of('0');
    if (first == std::string_view::npos)
        return true;
    digits.remove_prefix(first);
    const std::size_t last = digits.find_last_not_of('0');
    exponent += static_cast<long long>(digits.size() - 1 - last);
    digits.remove_suffix(digits.size() - 1 - last);

    std::string kept(digits.substr(0, KeptDigits));
    if (digits.size() > KeptDigits) {
        exponent += static_cast<long long>(digits.size() - KeptDigits);
        if (digits.find_first_not_of('0', KeptDigits) != std::string_view::npos) {
            kept += '1';
            --exponent;
        }
    }

    if (FastNearestDouble(kept, exponent, value))
        return true;

    // The number lies in [10^(size - 1 + exponent), 10^(size + exponent)): the largest double is
    // below 10^309, and half the smallest one above 10^-324.
    const long long size = static_cast<long long>(kept.size());
    if (size - 1 + exponent >= 309 || size + exponent <= -324)
        return false;

    // The number is numerator / denominator.
    BigNumber numerator(0);
    for (std::size_t i = 0; i < kept.size(); i += 9) {
        const std::size_t end = std::min(kept.size(), i + 9);
        std::uint32_t group = 0;
        std::uint32_t scale = 1;
        for (std::size_t j = i; j < end; ++j) {
            group = group * 10 + static_cast<std::uint32_t>(kept[j] - '0');
            scale *= 10;
        }
        numerator.MultiplyAdd(scale, group);
    }
    BigNumber denominator(1);
    if (exponent >= 0)
        numerator.MultiplyPower(10, exponent);
    else
        denominator.MultiplyPower(10, -exponent);

    // Find the binary exponent that leaves a quotient of exactly 53 bits (fewer for subnormals).
    int binaryExponent = numerator.BitLength() - denominator.BitLength() - MantissaBits;
    for (;;) {
        binaryExponent = std::max(binaryExponent, LowestExponent);
        BigNumber remainder = numerator;
        BigNumber divisor = denominator;
        if (binaryExponent >= 0)
            divisor.ShiftLeft(binaryExponent);
        else
            remainder.ShiftLeft(-binaryExponent);
        std::uint64_t quotient = DivideSmallQuotient(remainder, divisor);
        if (quotient >> MantissaBits != 0) {
            ++binaryExponent;
            continue;
        }
        if (quotient >> (MantissaBits - 1) == 0 && binaryExponent > LowestExponent) {
            --binaryExponent;
            continue;
        }
        remainder.ShiftLeft(1);
        const int half = Compare(remainder, divisor);
        if (half > 0 || (half == 0 && (quotient & 1) != 0))
            ++quotient;
        if (quotient >> MantissaBits != 0) {
            quotient >>= 1;
            ++binaryExponent;
        }
        if (quotient == 0 || binaryExponent > HighestExponent)
            return false;
        value = std::ldexp(static_cast<double>(quotient), binaryExponent);
        return true;
    }
}
