#include "core/windowrules.h"

#include "core/calcbattery.h"
#include "core/calcstate.h"
#include "core/entrylimits.h"
#include "core/numbertext.h"
#include "core/textcontrolview.h"

#include <algorithm>
#include <initializer_list>

namespace {

using Failure = WindowRules::Failure;

constexpr std::array Results{Ctl::txtTotalUse, Ctl::txtBatteryLife, Ctl::txtTransmissions};

std::string Number(float value)
{
    return DoubleText(value, ".");
}

std::string Quoted(std::string_view text)
{
    return '"' + std::string(text) + '"';
}

std::optional<Failure> Fail(const char *rule, std::string detail)
{
    return Failure{rule, std::move(detail)};
}

float Read(const WindowSnapshot &w, std::string_view text)
{
    return static_cast<float>(ReadNumber(text, w.separator));
}

std::optional<Failure> CheckCurrents(const CalcState &s)
{
    if (s.OffCurrent != 0.8f || s.OnCurrent != 107.0f || s.SaverCurrent != 67.8f || s.RXCurrent != 189.0f)
        return Fail("fixed currents", "OffCurrent " + Number(s.OffCurrent) + ", OnCurrent " + Number(s.OnCurrent)
                                          + ", SaverCurrent " + Number(s.SaverCurrent) + ", RXCurrent "
                                          + Number(s.RXCurrent));
    return std::nullopt;
}

std::optional<Failure> CheckFocus(const WindowSnapshot &w)
{
    if (w.focus && !w[*w.focus].shown)
        return Fail("focus", "on the hidden " + std::string(w[*w.focus].name));
    return std::nullopt;
}

std::optional<Failure> CheckEntries(const CalcState &s, const WindowSnapshot &w)
{
    for (const EntryRow &e : Entries) {
        const WindowSnapshot::Control &c = w[e.id];
        const std::string name(c.name);
        if (!c.text.empty() && ReadEntryInput(e.id, c.text) != EntryInput::Number)
            return Fail("entry text", name + " holds " + Quoted(c.text) + ", which it takes from nobody");
        const bool focused = w.focus == e.id;
        if (!focused && !WindowRules::HoldsValue(c.text, e.low, e.high))
            return Fail("entry left", name + " holds " + Quoted(c.text) + " without the focus (limits " + Number(e.low)
                                          + " to " + Number(e.high) + ")");
        const Rgb back = focused ? Black : White;
        const Rgb fore = focused ? White : Black;
        if (c.back != back || c.fore != fore)
            return Fail("entry colours", name + (focused ? " with" : " without") + " the focus is not "
                                             + (focused ? "white on black" : "black on white"));
        if (e.id != Ctl::txtCustom && s.*(e.field) != Read(w, c.text))
            return Fail("entry value", name + " shows " + Quoted(c.text) + " but holds " + Number(s.*(e.field)));
    }
    if (s.ResetTime != (s.RespondTime > 10 ? s.RespondTime : 10.0f))
        return Fail("ResetTime", "ResetTime " + Number(s.ResetTime) + " with RespondTime " + Number(s.RespondTime));
    return std::nullopt;
}

std::optional<Failure> CheckSelections(const CalcState &s, const WindowSnapshot &w)
{
    const auto one = [&](std::initializer_list<Ctl> group) {
        int checked = 0;
        for (const Ctl id : group)
            checked += w[id].checked;
        return checked == 1;
    };
    if (!one({Ctl::optZMR130, Ctl::optZMR270}) || !one({Ctl::optAlkaline, Ctl::optNiCd, Ctl::optCustom})
        || !one({Ctl::optTurnoff, Ctl::optIntercom}))
        return Fail("selections", "an option group has not exactly one option selected");

    const float txCurrent = w[Ctl::optZMR130].checked ? 550.0f : 427.0f;
    if (s.TXCurrent != txCurrent)
        return Fail("selections", "TXCurrent " + Number(s.TXCurrent) + ", expected " + Number(txCurrent));

    const bool custom = w[Ctl::optCustom].checked;
    const std::string capacityText = custom ? w[Ctl::txtCustom].text : w[Ctl::optAlkaline].checked ? "14000" : "5000";
    const float capacity = Read(w, capacityText);
    if (s.Capacity != capacity || w[Ctl::txtCapacity].text != capacityText)
        return Fail("selections", "Capacity " + Number(s.Capacity) + " and txtCapacity "
                                      + Quoted(w[Ctl::txtCapacity].text) + ", expected " + Number(capacity) + " and "
                                      + Quoted(capacityText));
    if (w[Ctl::txtCustom].shown != custom || w[Ctl::lblCustom].shown != custom)
        return Fail("selections", std::string("txtCustom or lblCustom ")
                                      + (w[Ctl::txtCustom].shown ? "shown" : "hidden") + " with optCustom "
                                      + (custom ? "selected" : "not selected"));

    const bool intercom = w[Ctl::optIntercom].checked;
    const bool saver = w[Ctl::ckbBatterySaver].checked;
    const float mode = !intercom ? 1.0f : saver ? 3.0f : 2.0f;
    const std::string with = std::string(intercom ? " with optIntercom" : " with optTurnoff") + " and Battery Saver "
                             + (saver ? "checked" : "unchecked");
    if (s.OperationMode != mode)
        return Fail("OperationMode", "OperationMode " + Number(s.OperationMode) + with);
    if (w[Ctl::ckbBatterySaver].shown != intercom || (!intercom && saver))
        return Fail("OperationMode",
                    std::string("Battery Saver ") + (w[Ctl::ckbBatterySaver].shown ? "shown" : "hidden") + with);
    return std::nullopt;
}

} // namespace

std::optional<WindowRules::Failure> WindowRules::Check(const CalcState &s, const WindowSnapshot &w)
{
    if (auto failure = CheckCurrents(s))
        return failure;
    if (auto failure = CheckFocus(w))
        return failure;
    for (const Ctl id : Results) {
        if (!IsPlainNumber(w[id].text, w.separator))
            return Fail("number form", std::string(w[id].name) + " shows " + Quoted(w[id].text));
    }
    if (auto failure = CheckEntries(s, w))
        return failure;
    if (auto failure = CheckSelections(s, w))
        return failure;

    std::array<std::string, 3> shown;
    for (std::size_t i = 0; i < Results.size(); ++i)
        shown[i] = w[Results[i]].text;
    // Only the entry being edited can ask for more than a day: leaving it puts its value back.
    const bool inEntry = w.focus && FindEntry(*w.focus);
    if (s.CalcError == 1 && !inEntry)
        return Fail("over a day", "DailyOnTime " + Number(s.DailyOnTime) + " with no entry focused");
    if (s.CalcError == 1) {
        // The over-a-day message leaves the results of the last complete calculation.
        if (lastComplete_ && shown != *lastComplete_)
            return Fail("results", "after the over-a-day message " + std::string(w[Results[0]].name) + " shows "
                                       + Quoted(shown[0]) + ", the last complete calculation "
                                       + Quoted((*lastComplete_)[0]));
        return std::nullopt;
    }
    if (s.CalcError != 0)
        return Fail("results", "CalcError " + Number(s.CalcError));

    CalcState fresh = s;
    TextControlView view(w.separator);
    CalcBattery(fresh, view);
    if (!view.Messages().empty())
        return Fail("results", "CalcError 0, but a calculation on the state shows the over-a-day message");
    for (std::size_t i = 0; i < Results.size(); ++i) {
        if (shown[i] != view.Shown(Results[i]))
            return Fail("results", std::string(w[Results[i]].name) + " shows " + Quoted(shown[i])
                                       + ", a fresh calculation " + Quoted(view.Shown(Results[i])));
    }
    lastComplete_ = shown;
    return std::nullopt;
}

bool WindowRules::HoldsValue(std::string_view text, float low, float high)
{
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return false;
    const std::size_t end = text.find_last_not_of(' ') + 1;
    const std::string_view digits = text.substr(first, end - first);
    if (digits.find_first_not_of("0123456789") != std::string_view::npos)
        return false;
    double value = 0;
    for (const char c : digits)
        value = value * 10 + (c - '0');
    return value >= low && value <= high;
}

bool WindowRules::IsPlainNumber(std::string_view text, std::string_view separator)
{
    const std::size_t at = separator.empty() ? std::string_view::npos : text.find(separator);
    const std::string_view whole = text.substr(0, at);
    const std::string_view fraction =
        at == std::string_view::npos ? std::string_view() : text.substr(at + separator.size());
    const auto digits = [](std::string_view part) {
        return part.find_first_not_of("0123456789") == std::string_view::npos;
    };
    return !whole.empty() && digits(whole) && digits(fraction) && (at == std::string_view::npos || !fraction.empty());
}

bool WindowRules::IsKnownMessage(std::string_view text, std::string_view title, std::string_view separator)
{
    if (title == OverDayTitle)
        return text == OverDayText;
    if (title != LimitTitle)
        return false;
    return std::any_of(Entries.begin(), Entries.end(),
                       [&](const EntryRow &e) { return text == LimitMessage(e.low, e.high, separator); });
}
