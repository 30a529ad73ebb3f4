#include "core/inputwords.h"

#include "core/entrylimits.h"

namespace {

// The radio's words may also carry the model's prefix, as its caption does.
constexpr std::string_view ModelPrefix = "ZMR-";

} // namespace

namespace ChoiceWords {

bool Same(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    for (std::size_t i = 0; i < a.size(); ++i)
        if (lower(a[i]) != lower(b[i]))
            return false;
    return true;
}

std::optional<Ctl> Find(std::span<const Choice> choices, std::string_view word)
{
    for (const Choice &c : choices)
        if (Same(c.name, word))
            return c.option;
    return std::nullopt;
}

std::string_view WordOf(std::span<const Choice> choices, Ctl option)
{
    for (const Choice &c : choices)
        if (c.option == option)
            return c.name;
    return choices.front().name;
}

std::optional<Ctl> Radio(std::string_view word)
{
    if (Same(word.substr(0, ModelPrefix.size()), ModelPrefix))
        word.remove_prefix(ModelPrefix.size());
    return Find(RadioChoices, word);
}

std::optional<Ctl> Operation(std::string_view word)
{
    return Find(OperationChoices, word);
}

std::optional<Battery> ReadBattery(std::string_view word, bool customWord)
{
    const std::span<const Choice> words =
        customWord ? std::span<const Choice>(BatteryChoices) : std::span<const Choice>(BatteryChoices).first(2);
    if (const std::optional<Ctl> option = Find(words, word))
        return Battery{*option, std::nullopt};
    if (std::optional<std::string> capacity = AcceptedText(CustomCapacity.id, word))
        return Battery{Ctl::optCustom, std::move(capacity)};
    return std::nullopt;
}

} // namespace ChoiceWords
