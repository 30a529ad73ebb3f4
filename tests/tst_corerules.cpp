#include "core/controlevents.h"
#include "core/entrylimits.h"
#include "core/focusvisit.h"
#include "core/selectionhandlers.h"
#include "tests/support/casename.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

// The rules the core decides for every face: the focus visits, the options' round under the arrow
// keys, and what an entry takes of a text put in whole.
namespace {

// Records the focus handlers that run; a hook may act inside the focus-lost handler, as the
// check on leaving does.
struct Recorder final : ControlEvents {
    std::vector<std::string> log;
    std::function<void(Ctl)> onLost;
    bool leavingSeen = false;
    FocusVisit *visit = nullptr;

    void FocusGained(Ctl id) override { log.push_back("gained " + std::to_string(Index(id))); }
    void FocusLost(Ctl id) override
    {
        log.push_back("lost " + std::to_string(Index(id)));
        leavingSeen = visit && visit->Leaving();
        if (onLost)
            onLost(id);
    }
    int KeyTyped(Ctl, int code) override { return code; }
    void TextChanged(Ctl) override {}
    void Clicked(Ctl) override {}
};

std::string Gained(Ctl id)
{
    return "gained " + std::to_string(Index(id));
}

std::string Lost(Ctl id)
{
    return "lost " + std::to_string(Index(id));
}

// The focus moving to id as a face moves it: the rules decide which handlers run.
void MoveFocus(FocusVisit &visit, std::optional<Ctl> &focus, Ctl id)
{
    focus = id;
    if (visit.Arrive(id, [&focus, id] { return focus == id; }) && visit.Begins(id))
        visit.Begin(id);
}

TEST(CoreRules, VisitsEndBeforeTheNextBegins)
{
    Recorder events;
    FocusVisit visit;
    events.visit = &visit;
    visit.SetEvents(&events);
    std::optional<Ctl> focus;

    MoveFocus(visit, focus, Ctl::txtTimesDay);
    MoveFocus(visit, focus, Ctl::txtTimesDay);
    MoveFocus(visit, focus, Ctl::optZMR270);
    MoveFocus(visit, focus, Ctl::txtCustom);
    MoveFocus(visit, focus, Ctl::txtAvgRXTime);

    // Only the entries have visits; arriving where the visit is open runs nothing.
    const std::vector<std::string> expected{Gained(Ctl::txtTimesDay), Lost(Ctl::txtTimesDay), Gained(Ctl::txtCustom),
                                            Lost(Ctl::txtCustom), Gained(Ctl::txtAvgRXTime)};
    EXPECT_EQ(events.log, expected);
    EXPECT_EQ(visit.Open(), std::optional<Ctl>(Ctl::txtAvgRXTime));
    EXPECT_TRUE(events.leavingSeen);
    EXPECT_FALSE(visit.Leaving());
}

TEST(CoreRules, CheckTakingTheFocusBackBeginsNoVisit)
{
    Recorder events;
    FocusVisit visit;
    visit.SetEvents(&events);
    std::optional<Ctl> focus;
    // The check on leaving refuses the value and puts the focus back into the entry.
    events.onLost = [&](Ctl id) { MoveFocus(visit, focus, id); };

    MoveFocus(visit, focus, Ctl::txtTXperUse);
    MoveFocus(visit, focus, Ctl::txtRespondTime);

    const std::vector<std::string> expected{Gained(Ctl::txtTXperUse), Lost(Ctl::txtTXperUse), Gained(Ctl::txtTXperUse)};
    EXPECT_EQ(events.log, expected);
    EXPECT_EQ(focus, std::optional<Ctl>(Ctl::txtTXperUse));
    EXPECT_EQ(visit.Open(), std::optional<Ctl>(Ctl::txtTXperUse));
}

TEST(CoreRules, StartedVisitEndsWithItsCheck)
{
    Recorder events;
    FocusVisit visit;
    visit.SetEvents(&events);
    std::optional<Ctl> focus = Ctl::txtTimesDay;

    visit.Start(Ctl::txtTimesDay);
    EXPECT_TRUE(events.log.empty());
    MoveFocus(visit, focus, Ctl::optTurnoff);
    EXPECT_EQ(events.log, std::vector<std::string>{Lost(Ctl::txtTimesDay)});

    // A start on a control without visits leaves nothing to end.
    visit.Start(Ctl::optIntercom);
    MoveFocus(visit, focus, Ctl::optTurnoff);
    EXPECT_EQ(events.log.size(), std::size_t(1));
}

struct NextOptionCase {
    const char *name;
    Ctl from;
    bool forward;
    std::vector<Ctl> unavailable;
    std::optional<Ctl> expected;
};

const NextOptionCase NextOptionCases[] = {
    {"radio forward", Ctl::optZMR130, true, {}, Ctl::optZMR270},
    {"radio forward from the last goes round", Ctl::optZMR270, true, {}, Ctl::optZMR130},
    {"battery back from the first goes round", Ctl::optAlkaline, false, {}, Ctl::optCustom},
    {"battery forward", Ctl::optNiCd, true, {}, Ctl::optCustom},
    {"battery skips one not available", Ctl::optCustom, true, {Ctl::optAlkaline}, Ctl::optNiCd},
    {"operation back goes round", Ctl::optTurnoff, false, {}, Ctl::optIntercom},
    {"a question with one option left", Ctl::optZMR130, true, {Ctl::optZMR270}, std::nullopt},
    {"from an option not available", Ctl::optNiCd, true, {Ctl::optNiCd}, std::nullopt},
    {"from a control that is no option", Ctl::txtTimesDay, true, {}, std::nullopt},
};

class NextOption : public testing::TestWithParam<NextOptionCase> {};

TEST_P(NextOption, GoesToTheNextAvailable)
{
    const NextOptionCase &c = GetParam();
    const std::set<Ctl> off(c.unavailable.begin(), c.unavailable.end());
    const std::optional<Ctl> next =
        SelectionHandlers::NextOption(c.from, c.forward, [&off](Ctl id) { return !off.contains(id); });
    EXPECT_EQ(next ? int(Index(*next)) : -1, c.expected ? int(Index(*c.expected)) : -1);
}

INSTANTIATE_TEST_SUITE_P(Table, NextOption, testing::ValuesIn(NextOptionCases), RowName());

struct EntryInputCase {
    const char *name;
    Ctl entry;
    std::string text;
    EntryInput expected;
};

const EntryInputCase EntryInputCases[] = {
    {"digits", Ctl::txtTimesDay, "7", EntryInput::Number},
    {"digits with blanks around", Ctl::txtTimesDay, " 42 ", EntryInput::Number},
    {"as many digits as the entry takes", Ctl::txtTXperUse, "20", EntryInput::Number},
    {"one digit more", Ctl::txtTXperUse, "200", EntryInput::Refused},
    {"a restored value's leading blank", Ctl::txtCustom, " 100000", EntryInput::Number},
    {"a blank more than that", Ctl::txtCustom, "  100000", EntryInput::Refused},
    {"a letter", Ctl::txtTimesDay, "4a", EntryInput::Refused},
    {"a sign", Ctl::txtTimesDay, "-5", EntryInput::Refused},
    {"a blank between digits", Ctl::txtTimesDay, "2 2", EntryInput::Refused},
    {"other scripts' digits", Ctl::txtTimesDay, "\xd9\xa3", EntryInput::Refused},
    {"a decimal point", Ctl::txtTimesDay, "1.5", EntryInput::Refused},
    {"a decimal comma", Ctl::txtTimesDay, "1,5", EntryInput::Refused},
    {"a line break", Ctl::txtTimesDay, "12\n", EntryInput::Refused},
    {"a tab", Ctl::txtTimesDay, "\t12", EntryInput::Refused},
    {"markup", Ctl::txtCustom, "<b>1</b>", EntryInput::Refused},
    {"full-width digits", Ctl::txtCustom, "\xef\xbc\x91\xef\xbc\x92", EntryInput::Refused},
    {"blanks alone", Ctl::txtTimesDay, "   ", EntryInput::Blank},
    {"nothing", Ctl::txtTimesDay, "", EntryInput::Blank},
    {"a control that is no entry", Ctl::txtTotalUse, "7", EntryInput::Refused},
};

class ReadEntryInputs : public testing::TestWithParam<EntryInputCase> {};

TEST_P(ReadEntryInputs, TakesWhatTheEntryTakes)
{
    const EntryInputCase &c = GetParam();
    EXPECT_EQ(ReadEntryInput(c.entry, c.text), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Table, ReadEntryInputs, testing::ValuesIn(EntryInputCases), RowName());

} // namespace
