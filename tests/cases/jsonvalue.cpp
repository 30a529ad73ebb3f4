#include "tests/cases/jsonvalue.h"

#include <cstdio>
#include <stdexcept>

namespace {

// Reads one value at a time from the text.
struct Reader {
    std::string_view text;
    std::size_t at = 0;

    [[noreturn]] void Fail(const char *what) const
    {
        throw std::runtime_error(std::string(what) + " at character " + std::to_string(at));
    }
    void Blanks()
    {
        while (at < text.size() && (text[at] == ' ' || text[at] == '\n' || text[at] == '\r' || text[at] == '\t'))
            ++at;
    }
    char Peek()
    {
        Blanks();
        if (at >= text.size())
            Fail("unexpected end");
        return text[at];
    }
    void Expect(char c)
    {
        if (Peek() != c)
            Fail("unexpected character");
        ++at;
    }
    static void AppendUtf8(std::string &out, unsigned code)
    {
        if (code < 0x80) {
            out += static_cast<char>(code);
        } else if (code < 0x800) {
            out += static_cast<char>(0xc0 | (code >> 6));
            out += static_cast<char>(0x80 | (code & 0x3f));
        } else if (code < 0x10000) {
            out += static_cast<char>(0xe0 | (code >> 12));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3f));
            out += static_cast<char>(0x80 | (code & 0x3f));
        } else {
            out += static_cast<char>(0xf0 | (code >> 18));
            out += static_cast<char>(0x80 | ((code >> 12) & 0x3f));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3f));
            out += static_cast<char>(0x80 | (code & 0x3f));
        }
    }
    unsigned Hex4()
    {
        if (at + 4 > text.size())
            Fail("short escape");
        const unsigned code = static_cast<unsigned>(std::stoul(std::string(text.substr(at, 4)), nullptr, 16));
        at += 4;
        return code;
    }
    std::string StringText()
    {
        Expect('"');
        std::string out;
        while (true) {
            if (at >= text.size())
                Fail("unterminated string");
            const char c = text[at++];
            if (c == '"')
                return out;
            if (c != '\\') {
                out += c;
                continue;
            }
            if (at >= text.size())
                Fail("unterminated escape");
            const char e = text[at++];
            switch (e) {
            case 'n':
                out += '\n';
                break;
            case 't':
                out += '\t';
                break;
            case 'r':
                out += '\r';
                break;
            case 'b':
                out += '\b';
                break;
            case 'f':
                out += '\f';
                break;
            case 'u': {
                unsigned code = Hex4();
                if (code >= 0xd800 && code < 0xdc00 && text.substr(at, 2) == "\\u") {
                    at += 2;
                    code = 0x10000 + ((code - 0xd800) << 10) + (Hex4() - 0xdc00);
                }
                AppendUtf8(out, code);
                break;
            }
            default:
                out += e;
                break;
            }
        }
    }
    JsonValue Value()
    {
        const char c = Peek();
        if (c == '"')
            return JsonValue::String(StringText());
        if (c == '[') {
            ++at;
            std::vector<JsonValue> items;
            if (Peek() == ']') {
                ++at;
                return JsonValue::Array(std::move(items));
            }
            while (true) {
                items.push_back(Value());
                if (Peek() == ']') {
                    ++at;
                    return JsonValue::Array(std::move(items));
                }
                Expect(',');
            }
        }
        if (c == '{') {
            ++at;
            std::map<std::string, JsonValue> members;
            if (Peek() == '}') {
                ++at;
                return JsonValue::Object(std::move(members));
            }
            while (true) {
                Blanks();
                std::string key = StringText();
                Expect(':');
                members.insert_or_assign(std::move(key), Value());
                if (Peek() == '}') {
                    ++at;
                    return JsonValue::Object(std::move(members));
                }
                Expect(',');
            }
        }
        const std::size_t end = text.find_first_of(",]} \n\r\t", at);
        const std::string_view word =
            text.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at);
        if (word.empty())
            Fail("no value");
        at += word.size();
        return JsonValue::Read(word);
    }
};

void WriteString(std::string &out, const std::string &s)
{
    out += '"';
    for (const char c : s) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (u < 0x20) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", u);
            out += escape;
        } else {
            out += c;
        }
    }
    out += '"';
}

} // namespace

JsonValue JsonValue::Read(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(" \n\r\t");
    const std::size_t last = text.find_last_not_of(" \n\r\t");
    const std::string_view trimmed =
        first == std::string_view::npos ? std::string_view() : text.substr(first, last - first + 1);
    const char c = trimmed.empty() ? '\0' : trimmed.front();
    if (c != '"' && c != '[' && c != '{') {
        // A literal or a number standing alone.
        JsonValue v;
        v.text_ = std::string(trimmed);
        if (trimmed == "null")
            v.type_ = Type::Null;
        else if (trimmed == "true" || trimmed == "false")
            v.type_ = Type::Bool;
        else if (!trimmed.empty() && (c == '-' || (c >= '0' && c <= '9')))
            v.type_ = Type::Number;
        else
            throw std::runtime_error("not JSON: " + std::string(trimmed));
        return v;
    }
    Reader reader{trimmed};
    JsonValue v = reader.Value();
    reader.Blanks();
    if (reader.at != trimmed.size())
        reader.Fail("text after the value");
    return v;
}

JsonValue JsonValue::String(std::string text)
{
    JsonValue v;
    v.type_ = Type::String;
    v.text_ = std::move(text);
    return v;
}

JsonValue JsonValue::Bool(bool value)
{
    JsonValue v;
    v.type_ = Type::Bool;
    v.text_ = value ? "true" : "false";
    return v;
}

JsonValue JsonValue::Array(std::vector<JsonValue> items)
{
    JsonValue v;
    v.type_ = Type::Array;
    v.items_ = std::move(items);
    return v;
}

JsonValue JsonValue::Object(std::map<std::string, JsonValue> members)
{
    JsonValue v;
    v.type_ = Type::Object;
    v.members_ = std::move(members);
    return v;
}

JsonValue::Type JsonValue::Kind() const
{
    return type_;
}

const std::string &JsonValue::Text() const
{
    return text_;
}

const std::vector<JsonValue> &JsonValue::Items() const
{
    return items_;
}

const std::map<std::string, JsonValue> &JsonValue::Members() const
{
    return members_;
}

bool JsonValue::Has(const std::string &key) const
{
    return members_.count(key) != 0;
}

const JsonValue &JsonValue::operator[](const std::string &key) const
{
    static const JsonValue null;
    const auto it = members_.find(key);
    return it == members_.end() ? null : it->second;
}

std::string JsonValue::Write() const
{
    std::string out;
    switch (type_) {
    case Type::Null:
        return "null";
    case Type::Bool:
    case Type::Number:
        return text_;
    case Type::String:
        WriteString(out, text_);
        return out;
    case Type::Array:
        out += '[';
        for (std::size_t i = 0; i < items_.size(); ++i) {
            if (i)
                out += ',';
            out += items_[i].Write();
        }
        return out + ']';
    case Type::Object: {
        out += '{';
        bool first = true;
        for (const auto &[key, value] : members_) {
            if (!first)
                out += ',';
            first = false;
            WriteString(out, key);
            out += ':' + value.Write();
        }
        return out + '}';
    }
    }
    return out;
}
