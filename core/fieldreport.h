#pragma once

#include "core/calcstate.h"
#include "core/controlid.h"
#include "core/controlview.h"
#include "core/fieldconditions.h"
#include "core/fieldlife.h"

#include <array>
#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class ControlView;

// One of the six daily uses the calculation counts.
struct DailyUsePart {
    float CalcState::*field;
    // Its name for people and its key in the json and csv output.
    std::string_view name;
    std::string_view key;
    // Its colour in the bar of the six, the same on every face: each at least 3 to 1 against
    // white, as a part of a graphic needs to be seen.
    Rgb colour;
};

inline constexpr std::array<DailyUsePart, 6> DailyUseParts{{
    {&CalcState::RespondUse, "Answering a call", "respond_mah_per_day", {31, 95, 168}},
    {&CalcState::TXUse, "Transmitting", "transmit_mah_per_day", {194, 86, 26}},
    {&CalcState::RXUse, "Receiving", "receive_mah_per_day", {46, 133, 64}},
    {&CalcState::TXCountUse, "Start of each transmission", "transmission_starts_mah_per_day", {138, 63, 160}},
    {&CalcState::ResetUse, "Reset time", "reset_mah_per_day", {176, 137, 0}},
    {&CalcState::StandbyUse, "Standby", "standby_mah_per_day", {107, 119, 128}},
}};

// Where the charge goes, what the battery gives in the field, when to replace it and what a target
// life asks: everything shown beside the calculator's four results, built from the calculator as
// it stands and the field inputs. Every face shows these texts as they are.
struct FieldReport {
    struct Use {
        const DailyUsePart *part = nullptr;
        double mahPerDay = 0;
        std::string mahText; // one decimal, rounded to nearest: "15.3", "3.0"
        double sharePercent = 0;
        std::string shareText; // one decimal, rounded to nearest, without the % sign
    };
    // The six in the calculation's order; they come from the last calculation that ran to the end,
    // as the result boxes do.
    std::array<Use, 6> breakdown;

    // With the conditions on.
    struct Field {
        int temperatureC = 20;
        // The battery has no temperature figures (the custom battery): counted at 100 %.
        bool noFigures = false;
        FieldLife life;
        std::string shareText;            // f: "60", "92.5"
        std::string selfDischargeText;    // p: "0.25"
        std::string atTemperatureText;    // mAH
        std::string reserveText;          // mAH kept back
        std::string usableText;           // U, mAH
        std::string selfDischargeMahText; // one decimal
        // The chain from the rating to the days, one step each: "Rated capacity", "14000", "mAH".
        struct Step {
            std::string label;
            std::string value;
            std::string_view unit;
        };
        std::vector<Step> chain;
        // The chain in one line, arrows between the steps.
        std::string ChainLine() const;
    };
    std::optional<Field> field;

    std::chrono::year_month_day installed{};
    std::chrono::year_month_day replaceBy{};

    // With a target life.
    struct Target {
        int days = 0;
        std::optional<int> mostUsesPerDay;
        std::optional<int> smallestCapacityMah;
    };
    std::optional<Target> target;

    // The life the replace-by date counts: the field life with the conditions on, else Battery Life.
    double lifeDays = 0;

    // Builds the report for the calculator's state and what its boxes and options show (the capacity,
    // the total daily use, the battery life and the battery chosen), with today's date in the user's
    // calendar for an install date not given. Numbers use the view's decimal separator.
    static FieldReport Build(const CalcState &state, const ControlView &shown, const FieldInputs &inputs,
                             std::chrono::year_month_day today);
    // The field life alone for what shown shows, counted with the conditions of inputs (as Build
    // counts it when they are on), for a chart's rows.
    static FieldLife CountLife(const CalcState &state, const ControlView &shown, const FieldInputs &inputs);
};

inline constexpr const char *NoneWithinLimits = "none within the limits";
// Said beside the chain of a battery the temperature table has no figures for.
inline constexpr const char *NoFiguresNote = "No temperature figures for a custom battery: its whole rating counts.";

// The battery option the view shows chosen.
Ctl ChosenBattery(const ControlView &shown);

// x rounded to nearest with one decimal, always written: "3.0", "15.3".
std::string OneDecimalText(double x, std::string_view separator);
