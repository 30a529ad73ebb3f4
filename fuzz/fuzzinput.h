#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

// The bytes a fuzzer hands over, read front to back; past the end every read gives zeros.
class FuzzInput {
public:
    FuzzInput(const std::uint8_t *data, std::size_t size) : data_(data), size_(size) {}

    bool Empty() const { return at_ >= size_; }

    std::uint8_t Byte() { return at_ < size_ ? data_[at_++] : 0; }

    // One of count choices.
    unsigned Below(unsigned count) { return count ? Byte() % count : 0; }

    template <typename T> T Bits()
    {
        unsigned char bytes[sizeof(T)] = {};
        for (unsigned char &b : bytes)
            b = Byte();
        T value;
        std::memcpy(&value, bytes, sizeof value);
        return value;
    }

    // A text of length given by the next byte (at most max), or the rest when it is shorter.
    std::string Text(std::size_t max = 255)
    {
        std::size_t length = Byte();
        if (length > max)
            length = max;
        if (length > size_ - (at_ < size_ ? at_ : size_))
            length = at_ < size_ ? size_ - at_ : 0;
        std::string text(reinterpret_cast<const char *>(data_ + at_), length);
        at_ += length;
        return text;
    }

    // Everything not read yet.
    std::string_view Rest()
    {
        std::string_view rest = at_ < size_ ? std::string_view(reinterpret_cast<const char *>(data_ + at_), size_ - at_)
                                            : std::string_view();
        at_ = size_;
        return rest;
    }

private:
    const std::uint8_t *data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

#include <cstdio>
#include <cstdlib>

// Reports a broken rule and ends the run, so that the fuzzer keeps the input that broke it.
[[noreturn]] inline void Broken(std::string_view rule, const std::string &detail)
{
    std::fprintf(stderr, "broken rule: %.*s: %s\n", static_cast<int>(rule.size()), rule.data(), detail.c_str());
    std::abort();
}

// text in double quotes, every byte that is no printable ASCII written as \xNN.
inline std::string Quote(std::string_view text)
{
    std::string out = "\"";
    for (const unsigned char c : text) {
        if (c >= 0x20 && c < 0x7f && c != '"' && c != '\\') {
            out += static_cast<char>(c);
        } else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02x", c);
            out += hex;
        }
    }
    return out + '"';
}
