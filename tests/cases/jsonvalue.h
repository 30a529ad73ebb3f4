#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// A JSON value read from text, as the case tables keep them: objects, arrays, strings, numbers
// kept as their text, true, false and null.
class JsonValue {
public:
    enum class Type { Null, Bool, Number, String, Array, Object };

    // The value the text holds; a text that is not JSON throws std::runtime_error.
    static JsonValue Read(std::string_view text);
    static JsonValue String(std::string text);
    static JsonValue Bool(bool value);
    static JsonValue Array(std::vector<JsonValue> items);
    static JsonValue Object(std::map<std::string, JsonValue> members);

    Type Kind() const;
    // The string, or the number's or the literal's text.
    const std::string &Text() const;
    const std::vector<JsonValue> &Items() const;
    const std::map<std::string, JsonValue> &Members() const;
    bool Has(const std::string &key) const;
    // The member, or a null value.
    const JsonValue &operator[](const std::string &key) const;

    // The value written compactly, object keys in order.
    std::string Write() const;

private:
    Type type_ = Type::Null;
    std::string text_;
    std::vector<JsonValue> items_;
    std::map<std::string, JsonValue> members_;
};
