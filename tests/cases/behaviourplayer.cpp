#include "tests/cases/behaviourplayer.h"

#include "core/controlview.h"
#include "core/fieldreport.h"
#include "layout/layout.h"
#include "session/session.h"

#include <array>
#include <optional>
#include <utility>

namespace {

constexpr std::array Entries{Ctl::txtTimesDay,  Ctl::txtRespondTime, Ctl::txtTXperUse,
                             Ctl::txtAvgTXTime, Ctl::txtAvgRXTime,   Ctl::txtCustom};
constexpr std::array Results{Ctl::txtCapacity, Ctl::txtTotalUse, Ctl::txtBatteryLife, Ctl::txtTransmissions};
constexpr std::array Choices{Ctl::optZMR130, Ctl::optZMR270,  Ctl::optAlkaline, Ctl::optNiCd,
                             Ctl::optCustom, Ctl::optTurnoff, Ctl::optIntercom, Ctl::ckbBatterySaver};
constexpr std::array Optional{Ctl::txtCustom, Ctl::lblCustom, Ctl::ckbBatterySaver};

using Key = UserView::Key;
constexpr std::array<std::pair<const char *, Key>, 12> KeyNames{{
    {"Backspace", Key::Backspace},
    {"Delete", Key::Delete},
    {"Tab", Key::Tab},
    {"Shift+Tab", Key::Backtab},
    {"Left", Key::Left},
    {"Right", Key::Right},
    {"Up", Key::Up},
    {"Down", Key::Down},
    {"Space", Key::Space},
    {"Enter", Key::Enter},
    {"Home", Key::Home},
    {"End", Key::End},
}};

std::optional<Ctl> FromName(const std::string &name)
{
    for (const ControlLayout &c : Layout::Controls())
        if (name == c.name)
            return c.id;
    return std::nullopt;
}

// The character codes of a UTF-8 text.
std::vector<int> Codes(const std::string &text)
{
    std::vector<int> codes;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int extra = lead < 0x80 ? 0 : lead < 0xe0 ? 1 : lead < 0xf0 ? 2 : 3;
        int code = extra == 0 ? lead : lead & (0x3f >> extra);
        for (int k = 1; k <= extra && i + static_cast<std::size_t>(k) < text.size(); ++k)
            code = (code << 6) | (static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]) & 0x3f);
        codes.push_back(code);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return codes;
}

JsonValue Names(const UserView &view, std::span<const Ctl> ids, bool (UserView::*keep)(Ctl) const)
{
    std::vector<JsonValue> names;
    for (const Ctl id : ids)
        if ((view.*keep)(id))
            names.push_back(JsonValue::String(Layout::Of(id).name));
    return JsonValue::Array(std::move(names));
}

} // namespace

BehaviourPlayer::BehaviourPlayer(Session &session) : session_(session)
{
}

void BehaviourPlayer::EnterPanel(FieldEntry entry)
{
    panelFocus_ = entry;
    panel_.Focus(entry, ChosenBattery(session_.View()));
    panelSelected_ = true;
}

bool BehaviourPlayer::LeavePanel()
{
    if (!panelFocus_)
        return false;
    const FieldPanel::Leaving leaving = panel_.Leave(*panelFocus_, ChosenBattery(session_.View()));
    if (!leaving.message.empty())
        session_.View().ShowMessage(leaving.message, leaving.title);
    if (leaving.restored) {
        // Back in the entry, its text selected, as after every refusal.
        panelSelected_ = true;
        return true;
    }
    panelFocus_.reset();
    return false;
}

void BehaviourPlayer::TypeInPanel(const std::string &typed, bool pasted)
{
    const FieldEntry entry = *panelFocus_;
    const std::string kept = panelSelected_ ? std::string() : panel_.Text(entry, ChosenBattery(session_.View()));
    if (pasted) {
        if (!panel_.Accepts(entry, kept + typed))
            return;
        panel_.Edit(entry, kept + typed);
        panelSelected_ = false;
        return;
    }
    // Key by key, each through the key filter and the greatest length.
    std::string text = kept;
    for (const int code : Codes(typed)) {
        if (!panel_.KeyPasses(entry, code) || code == '\b' || !FieldPanel::Fits(entry, text.size() + 1))
            continue;
        text += static_cast<char>(code);
        panel_.Edit(entry, text);
        panelSelected_ = false;
    }
}

std::optional<std::string> BehaviourPlayer::ActOnPanels(const JsonValue &action)
{
    UserView &view = session_.View();
    if (action.Has("click")) {
        const std::string &name = action["click"].Text();
        const std::optional<FieldEntry> entry = FieldPanel::EntryNamed(name);
        const bool toggle = name == FieldPanel::SwitchName;
        if (!entry && !toggle) {
            // A click on the calculator: the panel entry it leaves is checked first, and keeps
            // the focus when it puts its value back.
            if (LeavePanel())
                return std::string();
            return std::nullopt;
        }
        if (entry && panelFocus_ == entry) {
            // A click in the entry with the focus puts the caret there.
            panelSelected_ = false;
            return std::string();
        }
        if (LeavePanel())
            return std::string();
        // The focus leaves the calculator for the panels: its check on leaving runs, and keeps
        // the focus in the calculator when it refuses.
        if (view.Focus()) {
            view.FocusOutside();
            if (view.Focus())
                return std::string();
        }
        if (entry)
            EnterPanel(*entry);
        else
            panel_.SetConditionsOn(!panel_.Inputs().conditionsOn);
        return std::string();
    }
    if (!panelFocus_)
        return std::nullopt;
    if (action.Has("type")) {
        TypeInPanel(action["type"].Text(), false);
        return std::string();
    }
    if (action.Has("paste")) {
        clipboard_ = action["paste"].Text();
        TypeInPanel(clipboard_, true);
        return std::string();
    }
    if (!action.Has("key"))
        return std::nullopt;
    const std::string &name = action["key"].Text();
    const FieldEntry from = *panelFocus_;
    if (name == "Enter") {
        LeavePanel();
        // Enter checks the entry and leaves the focus in it.
        panelFocus_ = from;
        return std::string();
    }
    if (name == "Tab" || name == "Shift+Tab") {
        if (LeavePanel())
            return std::string();
        // On to the next entry of the panels, or out of them past the first or the last.
        const int next = static_cast<int>(from) + (name == "Tab" ? 1 : -1);
        if (next >= 0 && static_cast<std::size_t>(next) < FieldEntries.size())
            EnterPanel(FieldEntries[static_cast<std::size_t>(next)].entry);
        return std::string();
    }
    if (name == "Backspace") {
        std::string text = panelSelected_ ? std::string() : panel_.Text(from, ChosenBattery(view));
        if (!text.empty() && !panelSelected_)
            text.pop_back();
        panel_.Edit(from, text);
        panelSelected_ = false;
        return std::string();
    }
    return "no key named " + name + " in a panel entry";
}

std::string BehaviourPlayer::Act(const JsonValue &action)
{
    if (std::optional<std::string> problem = ActOnPanels(action))
        return *problem;
    UserView &view = session_.View();
    if (action.Has("click")) {
        const std::optional<Ctl> id = FromName(action["click"].Text());
        if (!id)
            return "no control named " + action["click"].Text();
        view.Click(*id);
        return {};
    }
    if (action.Has("type")) {
        for (const int code : Codes(action["type"].Text()))
            view.Type(code);
        return {};
    }
    if (action.Has("key")) {
        const std::string &name = action["key"].Text();
        if (name == "Ctrl+V") {
            // Ctrl with a letter types its control character.
            view.Type(*UserView::ControlCharacter('V'));
            return {};
        }
        for (const auto &[keyName, key] : KeyNames) {
            if (name == keyName) {
                view.PressKey(key);
                return {};
            }
        }
        return "no key named " + name;
    }
    if (action.Has("clipboard")) {
        clipboard_ = action["clipboard"].Text();
        return {};
    }
    if (action.Has("paste")) {
        clipboard_ = action["paste"].Text();
        view.Paste(clipboard_);
        return {};
    }
    return "unknown action " + action.Write();
}

JsonValue BehaviourPlayer::Observe() const
{
    const UserView &view = session_.View();
    std::map<std::string, JsonValue> seen;
    std::vector<JsonValue> results;
    for (const Ctl id : Results)
        results.push_back(JsonValue::String(view.Shown(id)));
    seen["results"] = JsonValue::Array(std::move(results));
    std::map<std::string, JsonValue> entries;
    for (const Ctl id : Entries)
        entries[Layout::Of(id).name] = JsonValue::String(view.Shown(id));
    seen["entries"] = JsonValue::Object(std::move(entries));
    const std::optional<Ctl> focus = view.Focus();
    seen["focus"] = JsonValue::String(focus ? Layout::Of(*focus).name : "(none)");
    std::string selected;
    if (focus && Layout::Of(*focus).kind == Kind::TextBox) {
        const auto [start, length] = view.Selection(*focus);
        selected = view.Shown(*focus).substr(static_cast<std::size_t>(start), static_cast<std::size_t>(length));
    }
    seen["selected"] = JsonValue::String(selected);
    std::vector<JsonValue> highlighted;
    for (const Ctl id : Entries)
        if (view.BackColor(id) == Black && view.ForeColor(id) == White)
            highlighted.push_back(JsonValue::String(Layout::Of(id).name));
    seen["highlighted"] = JsonValue::Array(std::move(highlighted));
    seen["checked"] = Names(view, Choices, &UserView::IsChecked);
    seen["shown"] = Names(view, Optional, &UserView::IsVisible);
    std::vector<JsonValue> messages;
    for (const auto &m : view.Messages())
        messages.push_back(JsonValue::String(m.title + '|' + m.text));
    seen["messages"] = JsonValue::Array(std::move(messages));

    const Ctl battery = ChosenBattery(view);
    const FieldReport report = panel_.Report(session_.State(), view);
    std::map<std::string, JsonValue> fields;
    fields["on"] = JsonValue::Bool(panel_.Inputs().conditionsOn);
    std::vector<JsonValue> texts;
    for (const FieldEntryRow &row : FieldEntries)
        texts.push_back(JsonValue::String(panel_.Text(row.entry, battery)));
    fields["entries"] = JsonValue::Array(std::move(texts));
    fields["life"] = JsonValue::String(report.field ? report.field->life.lifeText : "");
    const auto answer = [&report](const std::optional<int> &value) {
        return JsonValue::String(!report.target ? "" : value ? std::to_string(*value) : NoneWithinLimits);
    };
    fields["mostUses"] = answer(report.target ? report.target->mostUsesPerDay : std::nullopt);
    fields["smallestCapacity"] = answer(report.target ? report.target->smallestCapacityMah : std::nullopt);
    seen["fields"] = JsonValue::Object(std::move(fields));
    return JsonValue::Object(std::move(seen));
}

std::string BehaviourPlayer::Play(const JsonValue &behaviourCase)
{
    Session session(".");
    session.Start();
    BehaviourPlayer player(session);
    for (const JsonValue &action : behaviourCase["actions"].Items())
        if (std::string problem = player.Act(action); !problem.empty())
            return problem;
    const JsonValue seen = player.Observe();
    std::string differences;
    for (const auto &[key, expected] : behaviourCase["expected"].Members()) {
        const std::string got = seen[key].Write();
        if (got != expected.Write()) {
            if (!differences.empty())
                differences += "; ";
            differences += key + ": " + got + ", expected " + expected.Write();
        }
    }
    if (behaviourCase["expected"].Members().empty())
        return "the case has no expected state";
    return differences;
}
