// Runs the case tables of the number text forms, the battery calculation, the link fragment and
// the window's behaviour (played on the session of user verbs) with no test toolkit, so that they also run on the
// WebAssembly build (under node). Prints every failure, then "N passed, N failed"; exits non-zero on a failure.

#include "core/calcbattery.h"
#include "core/calcstate.h"
#include "core/linkfragment.h"
#include "core/numbertext.h"
#include "layout/layout.h"
#include "session/session.h"
#include "tests/cases/behaviourplayer.h"
#include "tests/cases/calcbatterycases.h"
#include "tests/cases/linkfragmentcases.h"
#include "tests/cases/numbertextcases.h"
#include "tests/support/fakecontrolview.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>

namespace {

int passed = 0;
int failed = 0;

void Check(const char *table, const char *name, bool ok, const std::string &actual, const std::string &expected)
{
    if (ok) {
        ++passed;
        return;
    }
    ++failed;
    std::printf("FAIL %s (%s): got \"%s\", expected \"%s\"\n", table, name, actual.c_str(), expected.c_str());
}

void CheckText(const char *table, const char *name, const std::string &actual, const std::string &expected)
{
    Check(table, name, actual == expected, actual, expected);
}

// Exact text of a double: every bit, the sign of zero included.
std::string Exact(double x)
{
    std::uint64_t bits;
    std::memcpy(&bits, &x, sizeof bits);
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.17g (%016llx)", x, static_cast<unsigned long long>(bits));
    return buffer;
}

void CheckExact(const char *table, const char *name, double actual, double expected)
{
    CheckText(table, name, Exact(actual), Exact(expected));
}

// A digest of the texts of many pseudo-random numbers (the generator's sequence is the same on
// every platform): one build writing or reading a single text differently changes it.
std::uint64_t DigestOfRandomTexts()
{
    std::uint64_t digest = 14695981039346656037ull;
    const auto add = [&digest](std::string_view text) {
        for (char c : text) {
            digest ^= static_cast<unsigned char>(c);
            digest *= 1099511628211ull;
        }
        digest = (digest ^ '\n') * 1099511628211ull;
    };
    std::mt19937_64 random(14);
    for (int i = 0; i < NumberTextCases::RandomTexts; ++i) {
        const std::uint64_t bits = random();
        double any;
        std::memcpy(&any, &bits, sizeof any);
        float single;
        const auto singleBits = static_cast<std::uint32_t>(bits >> 32);
        std::memcpy(&single, &singleBits, sizeof single);
        add(DoubleText(any, "."));
        add(SingleText(single, ","));
        add(SingleText(static_cast<float>(any), "."));

        // One draw a statement: the order of two in one expression is the compiler's choice.
        std::string text = std::to_string(random() % 1000000000000ull);
        text += std::to_string(random() % 1000000);
        text.insert(random() % (text.size() + 1), 1, ',');
        add(Exact(ReadNumber(text, ",")));
    }
    return digest;
}

void RunNumberText()
{
    namespace Cases = NumberTextCases;
    for (const auto &c : Cases::ReadNumber)
        CheckExact("ReadNumber", c.name, ReadNumber(c.text, c.separator), c.expected);
    for (const auto &c : Cases::SingleText)
        CheckText("SingleText", c.name, SingleText(c.value, c.separator), c.expected);
    for (const auto &c : Cases::SingleTextNeedsNoExponent) {
        const std::string text = SingleText(c.value, c.separator);
        CheckText("SingleText without exponent", c.name, text, c.expected);
        CheckExact("SingleText read back", c.name, static_cast<float>(ReadNumber(text, c.separator)), c.value);
    }
    for (const auto &c : Cases::DoubleText)
        CheckText("DoubleText", c.name, DoubleText(c.value, c.separator), c.expected);
    for (const auto &c : Cases::DoubleTextNeedsNoExponent) {
        const std::string text = DoubleText(c.value, c.separator);
        Check("DoubleText without exponent", c.name, text.find_first_of("eE") == std::string::npos, text,
              "no exponent");
        const double back = ReadNumber(text, c.separator);
        Check("DoubleText read back", c.name, std::fabs(back - c.value) <= 1e-14 * std::fabs(c.value), Exact(back),
              Exact(c.value));
    }
    for (const auto &c : Cases::SignedText) {
        const std::string text = SignedText(c.value, c.separator);
        CheckText("SignedText", c.name, text, c.expected);
        CheckExact("SignedText read back", c.name, ReadNumber(text, c.separator), c.value);
    }
    for (const auto &c : Cases::TruncTenths)
        CheckExact("TruncTenths", c.name, TruncTenths(c.value), c.expected);
    char digest[20];
    std::snprintf(digest, sizeof digest, "%016llx", static_cast<unsigned long long>(DigestOfRandomTexts()));
    CheckText("texts of random numbers", "digest", digest, Cases::RandomTextsDigest);
}

void RunCalcBattery()
{
    for (const auto &c : CalcBatteryCases::Results) {
        CalcState s;
        s.SetStartValues();
        c.inputs.ApplyTo(s);
        FakeControlView view(c.separator);
        CalcBattery(s, view);

        const float uses[] = {s.RespondUse, s.TXUse, s.RXUse, s.TXCountUse, s.ResetUse, s.StandbyUse};
        double sum = 0;
        for (float use : uses)
            sum += use;
        CheckText("CalcBattery first total", c.name, SingleText(static_cast<float>(sum), c.separator), c.firstTotal);
        CheckText("CalcBattery total use", c.name, view.Text(Ctl::txtTotalUse), c.totalUse);
        CheckText("CalcBattery battery life", c.name, view.Text(Ctl::txtBatteryLife), c.batteryLife);
        CheckText("CalcBattery transmissions", c.name, view.Text(Ctl::txtTransmissions), c.transmissions);
        Check("CalcBattery no error", c.name, s.CalcError == 0 && view.Messages().empty(), "an error", "none");
    }
}

void RunLinkFragment()
{
    for (const auto &c : LinkFragmentCases::Links) {
        const LinkInputs inputs = ReadLinkFragment(c.fragment);
        CheckText("ReadLinkFragment taken", c.name, WriteLinkFragment(inputs), c.taken);
        CheckText("ReadLinkFragment ignored", c.name, IgnoredLine(inputs), c.ignored);
    }
}

// The verbs a face asks of the session before its toolkit edits by itself (the page's keys and
// insertions), which the behaviour table, played through the session's own edits, does not reach.
void RunSessionAnswers()
{
    using Key = UserView::Key;
    Session session(".");
    session.Start();
    UserView &view = session.View();
    const auto check = [](const char *name, bool ok) { Check("session", name, ok, ok ? "yes" : "no", "yes"); };
    check("a digit goes into an entry with room", view.LetsIn(Ctl::txtTXperUse, "5", 1));
    check("a digit past the greatest length does not", !view.LetsIn(Ctl::txtTXperUse, "5", 2));
    check("two digits count together", !view.LetsIn(Ctl::txtTXperUse, "55", 1));
    check("a letter does not", !view.LetsIn(Ctl::txtTXperUse, "a", 0));
    check("Backspace goes in whatever the length", view.LetsKeyIn(Ctl::txtTXperUse, ::Key::Backspace, 2));
    check("an entry refuses a drop", !view.Drop(Ctl::txtTimesDay));
    check("Ctrl+M is Enter", UserView::ControlCharacter('m') == ::Key::Enter);
    check("Ctrl with a digit types nothing", !UserView::ControlCharacter('1'));
    check("Tab moves the focus from nowhere", view.MovesFocus(std::nullopt, Key::Tab));
    check("Enter moves it from an entry", view.MovesFocus(Ctl::txtTimesDay, Key::Enter));
    check("Enter leaves an option to itself", !view.MovesFocus(Ctl::optZMR130, Key::Enter));
    check("Down moves it from a result", view.MovesFocus(Ctl::txtBatteryLife, Key::Down));
    check("Down leaves an entry to itself", !view.MovesFocus(Ctl::txtTimesDay, Key::Down));
    // An edit the key filter never saw: only into the entry with the focus, and only what it takes.
    view.Click(Ctl::txtAvgTXTime);
    check("an edit of another entry is refused", !view.TakesEdit(Ctl::txtTimesDay, "5"));
    check("a too long edit is refused", !view.TakesEdit(Ctl::txtAvgTXTime, "1234"));
    check("blanks empty the entry", view.Edit(Ctl::txtAvgTXTime, "  ", 2) && view.Shown(Ctl::txtAvgTXTime).empty());
    check("the session starts where the layout says", Session(".").View().Focus() == Layout::StartFocus());
}

void RunBehaviour()
{
    std::ifstream file(ZMR_BEHAVIOUR_CASES);
    std::stringstream text;
    text << file.rdbuf();
    try {
        const JsonValue table = JsonValue::Read(text.str());
        for (const JsonValue &c : table["cases"].Items()) {
            // A case for some faces only is played where those faces are: this runner plays the window's.
            if (c.Has("faces")) {
                bool window = false;
                for (const JsonValue &face : c["faces"].Items())
                    window = window || face.Text() == "window";
                if (!window)
                    continue;
            }
            const std::string problem = BehaviourPlayer::Play(c);
            Check("behaviour", c["name"].Text().c_str(), problem.empty(), problem, "what the window shows");
        }
        Check("behaviour", "the table", !table["cases"].Items().empty(), "no cases", "cases");
    } catch (const std::runtime_error &e) {
        Check("behaviour", ZMR_BEHAVIOUR_CASES, false, e.what(), "a table");
    }
}

} // namespace

int main()
{
    RunNumberText();
    RunCalcBattery();
    RunLinkFragment();
    RunSessionAnswers();
    RunBehaviour();
    std::printf("%d passed, %d failed\n", passed, failed);
    return failed == 0 ? 0 : 1;
}
