// Any sequence of user events through the window's handlers on its controls kept as texts: keys,
// clicks, focus moves in any order, pasted and assistive-tool text; the window's rules
// (WindowRules) are checked after every event, and every message shown must be a known one.
// A failure prints the events up to the one that broke a rule.
#include "core/windowrules.h"
#include "fuzz/fuzzinput.h"
#include "layout/layout.h"
#include "session/session.h"

#include <array>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr std::array<std::string_view, 3> Separators{".", ",", "\xd9\xab"};

using Key = UserView::Key;

constexpr std::array<std::pair<Key, const char *>, 12> Keys{{{Key::Backspace, "Backspace"},
                                                             {Key::Delete, "Delete"},
                                                             {Key::Tab, "Tab"},
                                                             {Key::Backtab, "Shift+Tab"},
                                                             {Key::Left, "Left"},
                                                             {Key::Right, "Right"},
                                                             {Key::Up, "Up"},
                                                             {Key::Down, "Down"},
                                                             {Key::Space, "Space"},
                                                             {Key::Enter, "Enter"},
                                                             {Key::Home, "Home"},
                                                             {Key::End, "End"}}};

const char *Name(Ctl id)
{
    return Layout::Of(id).name;
}

// The session under events, checked after each one.
class CheckedSession {
public:
    explicit CheckedSession(std::string_view separator)
        : separator_(separator), session_{std::string(separator)}, window_(session_.View())
    {
        session_.Start();
        Done(std::string("start, decimal separator ") + Quote(separator));
    }

    UserView &Window() { return window_; }
    std::size_t Events() const { return events_.size(); }

    // Records the event just played and checks every rule.
    void Done(std::string event)
    {
        events_.push_back(std::move(event));
        if (const auto failure = rules_.Check(session_.State(), window_.Snapshot()))
            Report(failure->rule, failure->detail);
        for (; messages_ < window_.Messages().size(); ++messages_) {
            const auto &m = window_.Messages()[messages_];
            if (!WindowRules::IsKnownMessage(m.text, m.title, separator_))
                Report("known messages", Quote(m.title) + ": " + Quote(m.text));
        }
    }

private:
    [[noreturn]] void Report(const std::string &rule, const std::string &detail)
    {
        std::fprintf(stderr, "events:\n");
        for (std::size_t i = 0; i < events_.size(); ++i)
            std::fprintf(stderr, "  %zu. %s\n", i + 1, events_[i].c_str());
        Broken(rule, detail);
    }

    std::string_view separator_;
    Session session_;
    UserView &window_;
    WindowRules rules_;
    std::vector<std::string> events_;
    std::size_t messages_ = 0;
};

// Plays events read from in on the window: one, or a few digits typed in a row.
void Play(FuzzInput &in, CheckedSession &session)
{
    UserView &window = session.Window();
    session.Done([&]() -> std::string {
        switch (in.Below(9)) {
        case 0: {
            const int code = in.Byte();
            window.Type(code);
            return "type " + std::to_string(code)
                   + (code >= 0x20 && code < 0x7f ? " '" + std::string(1, char(code)) + "'" : "");
        }
        case 1: {
            const char digit = static_cast<char>('0' + in.Below(10));
            window.Type(digit);
            return std::string("type '") + digit + "'";
        }
        case 2: {
            const auto &[key, name] = Keys[in.Below(Keys.size())];
            window.PressKey(key);
            return std::string("key ") + name;
        }
        case 3: {
            const Ctl id = static_cast<Ctl>(in.Below(CtlCount));
            const int caret = in.Below(9);
            window.Click(id, caret);
            return std::string("click ") + Name(id) + " at " + std::to_string(caret);
        }
        case 4: {
            const Ctl id = static_cast<Ctl>(in.Below(CtlCount));
            window.Focus(id);
            return std::string("focus to ") + Name(id);
        }
        case 5: {
            const std::string text = in.Text(16);
            window.Paste(text);
            return "paste " + Quote(text);
        }
        case 6: {
            const int start = in.Below(10);
            const int end = in.Below(10);
            const std::string text = in.Text(16);
            window.AssistiveReplace(start, end, text);
            return "assistive tool replaces " + std::to_string(start) + " to " + std::to_string(end) + " with "
                   + Quote(text);
        }
        case 7: {
            const int start = in.Below(10);
            const int length = in.Below(10);
            window.AssistiveSelect(start, length);
            return "assistive tool selects " + std::to_string(length) + " from " + std::to_string(start);
        }
        default: {
            // Digits typed in a row, as people type a value; each key is an event of its own.
            for (unsigned n = 1 + in.Below(6); n > 1; --n) {
                const char digit = static_cast<char>('0' + in.Below(10));
                window.Type(digit);
                session.Done(std::string("type '") + digit + "'");
            }
            const char digit = static_cast<char>('0' + in.Below(10));
            window.Type(digit);
            return std::string("type '") + digit + "'";
        }
        }
    }());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzInput in(data, size);
    const std::string_view separator = Separators[in.Below(Separators.size())];

    CheckedSession session(separator);
    while (!in.Empty() && session.Events() < 400)
        Play(in, session);
    return 0;
}
