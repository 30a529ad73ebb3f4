#pragma once

#include "core/controlid.h"
#include "core/fieldconditions.h"
#include "core/fieldreport.h"

#include <array>
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

class ControlView;
struct CalcState;

// The entries of the field conditions and the target life as a face keeps them beside the
// calculator: their texts, their key filter and length, the check on leaving that refuses a value
// with the limit message and puts the previous one back, the switch of the conditions and the
// install date; and the inputs they give the field report.
class FieldPanel {
public:
    explicit FieldPanel(std::string separator);

    // The inputs as the entries have given them.
    const FieldInputs &Inputs() const { return inputs_; }
    // The entry's text; self-discharge shows the battery's own figure until the user types one.
    std::string Text(FieldEntry entry, Ctl battery) const;

    // Whether the key filter lets the character in: digits, a minus sign where the limits go below
    // 0, the decimal separator (or a full stop) where the entry takes decimals, and Backspace.
    bool KeyPasses(FieldEntry entry, int code) const;
    // Whether the entry takes a text that many characters long.
    static bool Fits(FieldEntry entry, std::size_t length);
    // Whether the entry takes text from an edit its key filter never saw (a paste): every character
    // passes the filter and the whole fits.
    bool Accepts(FieldEntry entry, std::string_view text) const;

    // The focus came to the entry: its text is the value the check on leaving puts back.
    void Focus(FieldEntry entry, Ctl battery);
    // The entry's text became text: a value within its limits counts at once (a condition turns the
    // conditions on); anything else leaves the inputs as they were until the check on leaving.
    void Edit(FieldEntry entry, std::string_view text);

    // What the check on leaving did: the message to show ("" for none) and its title.
    struct Leaving {
        std::string message;
        std::string_view title;
        // The text was put back (after the message, or silently for an emptied entry).
        bool restored = false;
    };
    // The focus left the entry: a value of its form within its limits stays; an empty target life
    // asks for none; any other empty entry gets its previous value back silently; everything else is
    // refused with the limit message and the previous value put back.
    Leaving Leave(FieldEntry entry, Ctl battery);

    // The user turned the conditions on or off.
    void SetConditionsOn(bool on);
    // The install date as YYYY-MM-DD; empty or no date of the calendar: today.
    void SetInstalled(std::string_view iso);
    // Today in the user's calendar, which the install date starts with.
    void SetToday(std::chrono::year_month_day today) { today_ = today; }
    std::chrono::year_month_day Today() const { return today_; }

    // Takes inputs from outside the panel (a link) whole, as the entries would show them.
    void Take(const FieldInputs &inputs);

    // The report for the calculator as shown.
    FieldReport Report(const CalcState &state, const ControlView &shown) const;

    // The names of the panels' controls, the same in every face and in the behaviour table: an
    // entry's is "fld-" and its word.
    static std::string EntryName(FieldEntry entry);
    static std::optional<FieldEntry> EntryNamed(std::string_view name);
    static constexpr std::string_view SwitchName = "fld-on";
    static constexpr std::string_view LifeName = "fld-life";
    static constexpr std::string_view MostUsesName = "fld-most-uses";
    static constexpr std::string_view SmallestCapacityName = "fld-smallest-capacity";

private:
    void Apply(FieldEntry entry, std::optional<int> value);

    std::string separator_;
    FieldInputs inputs_;
    // The texts as typed; self-discharge's only once typed.
    std::array<std::string, FieldEntries.size()> texts_;
    bool selfDischargeTyped_ = false;
    // What the check on leaving puts back: the inputs and the texts when the focus came.
    FieldInputs savedInputs_;
    std::array<std::string, FieldEntries.size()> savedTexts_;
    bool savedTyped_ = false;
    std::chrono::year_month_day today_{std::chrono::year{2000}, std::chrono::January, std::chrono::day{1}};
};
