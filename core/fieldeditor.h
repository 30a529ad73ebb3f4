#pragma once

#include "core/controlid.h"
#include "core/fieldconditions.h"

#include <array>
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

// The field entries as a face's widgets meet them: what typing changes, what leaving an entry
// says, and what an entry shows again after a refusal; the inputs they keep.
class FieldEditor {
public:
    const FieldInputs &Inputs() const { return inputs_; }

    // The focus has come to an entry: a visit begins unless one of the same entry is open (the
    // focus back from another window or a message). A refusal on leaving restores the inputs as
    // they were when the visit began.
    void Entered(FieldEntry entry);

    // Text typed into an entry: a value of its form within its limits counts at once, and a
    // condition given turns the conditions on; anything else waits for the entry to be left.
    // Whether the inputs changed.
    bool Typed(FieldEntry entry, std::string_view text, std::string_view separator);
    // Leaving the entry with text: "" when it stands, else the message refusing it, and the entry
    // then shows Text(entry) again. An empty target takes the target away.
    std::string Left(FieldEntry entry, std::string_view text, std::string_view separator);
    // What the entry shows for the inputs kept; self-discharge follows battery until one is typed,
    // the target entry is empty without a target.
    std::string Text(FieldEntry entry, Ctl battery, std::string_view separator) const;

    // Whether the entry's text follows the battery choice rather than the user's.
    bool FollowsBattery(FieldEntry entry) const;

    void SetConditionsOn(bool on) { inputs_.conditionsOn = on; }
    void SetInstalled(std::chrono::year_month_day date) { inputs_.installed = date; }

private:
    void Set(FieldEntry entry, int value);

    FieldInputs inputs_;
    std::optional<FieldEntry> visiting_;
    FieldInputs beforeVisit_;
};

// The widths of the bar's six parts, in pixels of a bar width wide: each part's share of the
// width rounded so that together they fill it exactly (the largest remainders get the pixels
// left over). All zero when nothing is used.
std::array<int, 6> ShareBarWidths(const std::array<double, 6> &sharePercent, int width);
