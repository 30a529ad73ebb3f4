#pragma once

#include "core/controlid.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// The words for the choices on the command line and in a page's link, and their one reader.
// The entries' words are in their rows (core/entrylimits.h).

// A word for an option button.
struct Choice {
    std::string_view name;
    Ctl option;
};

inline constexpr std::array<Choice, 2> RadioChoices{{{"130", Ctl::optZMR130}, {"270", Ctl::optZMR270}}};
// "custom" names the custom battery in the output; on the command line it is given as its capacity.
inline constexpr std::array<Choice, 3> BatteryChoices{
    {{"alkaline", Ctl::optAlkaline}, {"nicd", Ctl::optNiCd}, {"custom", Ctl::optCustom}}};
inline constexpr std::array<Choice, 2> OperationChoices{
    {{"auto-off", Ctl::optTurnoff}, {"intercom", Ctl::optIntercom}}};

// Reads the words of the choices, whatever their letters' case.
namespace ChoiceWords {

// Whether two words are the same but for the case of their ASCII letters.
bool Same(std::string_view a, std::string_view b);
// The option of that word, or nothing.
std::optional<Ctl> Find(std::span<const Choice> choices, std::string_view word);
// The word of the option, or the first of the choices for none of theirs.
std::string_view WordOf(std::span<const Choice> choices, Ctl option);

// The radio model: "130" or "270", also with the caption's prefix "ZMR-".
std::optional<Ctl> Radio(std::string_view word);
// The operation: "auto-off" or "intercom".
std::optional<Ctl> Operation(std::string_view word);

// A battery is a word or a custom capacity.
struct Battery {
    Ctl option;
    // The capacity's text as the custom entry takes it, for a custom battery given by it.
    std::optional<std::string> capacity;
};
// The battery of the word: "alkaline", "nicd" ("custom" too where customWord is set), or a
// capacity the custom entry takes; nothing for any other word.
std::optional<Battery> ReadBattery(std::string_view word, bool customWord);

// Battery Saver goes with Intercom only.
constexpr bool SaverGoesWith(Ctl operation)
{
    return operation == Ctl::optIntercom;
}

} // namespace ChoiceWords
