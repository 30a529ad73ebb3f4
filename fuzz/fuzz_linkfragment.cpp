// Any fragment of a page's link through its reader: whatever it holds, every input it yields is
// within its entry's length and limits or left at its start value, Battery Saver comes only with
// Intercom, the inputs shown on the window through its user's clicks and typing keep the window's
// rules and bring no message, and writing them back gives a link that reads the same.
#include "core/calcstate.h"
#include "core/entrylimits.h"
#include "core/fieldlink.h"
#include "core/linkfragment.h"
#include "core/windowrules.h"
#include "fuzz/fuzzinput.h"
#include "layout/layout.h"
#include "session/session.h"

#include <cstring>
#include <memory>

namespace {

std::string Describe(const LinkInputs &in)
{
    std::string out = std::string(Layout::Of(in.radio).name) + ' ' + Layout::Of(in.battery).name + ' '
                      + Layout::Of(in.operation).name + (in.batterySaver ? " saver" : "");
    for (std::size_t i = 0; i < in.entries.size(); ++i)
        out += ' ' + std::string(Entries[i].word) + '=' + (in.entries[i] ? Quote(*in.entries[i]) : "start");
    return out + " field" + (in.field.conditionsOn ? " on" : " off") + FieldLink::Pairs(in.field);
}

bool Same(const LinkInputs &a, const LinkInputs &b)
{
    return a.radio == b.radio && a.battery == b.battery && a.operation == b.operation
           && a.batterySaver == b.batterySaver && a.entries == b.entries && a.field == b.field;
}

void CheckInputs(const LinkInputs &in, const std::string &fragment)
{
    const auto fail = [&](const char *rule) { Broken(rule, Quote(fragment) + " reads as " + Describe(in)); };
    if ((in.radio != Ctl::optZMR130 && in.radio != Ctl::optZMR270)
        || (in.battery != Ctl::optAlkaline && in.battery != Ctl::optNiCd && in.battery != Ctl::optCustom)
        || (in.operation != Ctl::optTurnoff && in.operation != Ctl::optIntercom))
        fail("choices are options of their questions");
    if (in.batterySaver && in.operation != Ctl::optIntercom)
        fail("Battery Saver only with Intercom");
    if (in.entries.back() && in.battery != Ctl::optCustom)
        fail("a custom capacity only with the custom battery");
    for (std::size_t i = 0; i < in.entries.size(); ++i) {
        if (!in.entries[i])
            continue;
        const EntryRow &limits = *FindEntry(Entries[i].id);
        const std::string &text = *in.entries[i];
        if (text.empty() || text.size() > static_cast<std::size_t>(Layout::Of(limits.id).maxLength)
            || text.find_first_not_of("0123456789") != std::string::npos
            || !WindowRules::HoldsValue(text, limits.low, limits.high))
            fail("entries within their length and limits");
    }
    const FieldInputs &f = in.field;
    const auto within = [](FieldEntry entry, int value) {
        return value >= RowOf(entry).low && value <= RowOf(entry).high;
    };
    if (!within(FieldEntry::Temperature, f.temperatureC) || !within(FieldEntry::Reserve, f.reservePercent)
        || (f.selfDischargeTyped && !within(FieldEntry::SelfDischarge, *f.selfDischargeTyped))
        || (f.targetDays && !within(FieldEntry::TargetDays, *f.targetDays)) || (f.installed && !f.installed->ok()))
        fail("field inputs within their limits");
    if (!f.conditionsOn && (f.temperatureC != 20 || f.reservePercent != 0 || f.selfDischargeTyped))
        fail("field conditions given turn them on");
}

// The inputs shown on a window that starts as the program does, as a page shows its link.
void CheckShown(const LinkInputs &in, const std::string &fragment)
{
    Session session(".");
    session.Start();
    UserView &window = session.View();
    ApplyLinkInputs(in, window, window);
    const auto fail = [&](const std::string &rule, const std::string &detail) {
        Broken(rule, Quote(fragment) + " reads as " + Describe(in) + ": " + detail);
    };
    if (!window.Messages().empty())
        fail("a link brings no message", window.Messages().front().title);
    if (const auto failure = WindowRules().Check(session.State(), window.Snapshot()))
        fail(failure->rule, failure->detail);
    // Every entry the link leaves out shows its start text.
    LinkInputs expected = in;
    for (std::size_t i = 0; i < expected.entries.size(); ++i)
        if (!expected.entries[i])
            expected.entries[i] = Layout::Of(Entries[i].id).text;
    const LinkInputs shown = ShownInputs(window, in);
    if (!Same(shown, expected))
        fail("the window shows the link's inputs", Describe(shown));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // A copy that ends where the fragment ends, so that a read past it is caught.
    const std::unique_ptr<char[]> copy(new char[size + 1]);
    if (size > 0)
        std::memcpy(copy.get(), data, size);
    const std::string fragment(copy.get(), size);
    const LinkInputs in = ReadLinkFragment(std::string_view(copy.get(), size));
    CheckInputs(in, fragment);
    if (in.ignored.size() > LinkInputs::MaxNamed || in.ignored.size() > in.ignoredCount)
        Broken("ignored pairs are counted", Quote(fragment));
    (void)IgnoredLine(in);
    CheckShown(in, fragment);

    const std::string written = WriteLinkFragment(in);
    const LinkInputs again = ReadLinkFragment(written);
    if (!Same(again, in) || again.ignoredCount != 0)
        Broken("a written link reads the same", Quote(fragment) + " reads as " + Describe(in) + ", written "
                                                    + Quote(written) + " reads as " + Describe(again));
    if (WriteLinkFragment(again) != written || !Same(ReadLinkFragment('#' + written), in))
        Broken("a written link reads the same", Quote(written));
    return 0;
}
