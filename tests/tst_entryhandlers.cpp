#include "tests/support/casename.h"
#include "tests/support/fakewindow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace std::string_literals;

// The numeric entries driven through their events as the user types into them and leaves them.
namespace {

using Steps = std::vector<FakeControlView::UserStep>;
using Messages = std::vector<std::string>;

using Window = FakeWindow;

constexpr Ctl Entries[] = {Ctl::txtTimesDay,  Ctl::txtRespondTime, Ctl::txtTXperUse,
                           Ctl::txtAvgTXTime, Ctl::txtAvgRXTime,   Ctl::txtCustom};

// Leaving an entry by clicking a result box, which takes the focus and has no handlers.
constexpr Ctl Away = Ctl::txtTotalUse;

std::string Limits(const char *low, const char *high)
{
    return "Entered value is outside of limits: Value must be between  "s + low + " and  " + high;
}

const std::string OverDay =
    "Data entry error: The Callbox operation you have specified is not possible.  "
    "There isn't that many seconds in a day.";

// Typing 100 uses per day and a response time of 255 s, both accepted: 52400 seconds a day.
const Steps BusyDay{Ctl::txtTimesDay, "100"s, Ctl::txtRespondTime, "255"s};

Steps operator+(Steps a, const Steps &b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

struct KeyCase {
    const char *name;
    int code;
    int passed;
    bool movesOn;
};

const KeyCase KeyCases[] = {
    {"0", int('0'), int('0'), false},
    {"5", int('5'), int('5'), false},
    {"9", int('9'), int('9'), false},
    {"Backspace", 8, 8, false},
    {"letter", int('a'), 0, false},
    {"capital", int('Z'), 0, false},
    {"full stop", int('.'), 0, false},
    {"comma", int(','), 0, false},
    {"minus", int('-'), 0, false},
    {"plus", int('+'), 0, false},
    {"space", int(' '), 0, false},
    {"character before 0", int('/'), 0, false},
    {"character after 9", int(':'), 0, false},
    {"Tab", 9, 0, false},
    {"Escape", 27, 0, false},
    {"Delete", 127, 0, false},
    {"NUL", 0, 0, false},
    {"e acute", 0xE9, 0, false},
    {"Enter", 13, 0, true},
};

class KeyFilter : public testing::TestWithParam<KeyCase> {};

TEST_P(KeyFilter, PassesDigitsAndBackspaceAlone)
{
    const KeyCase &c = GetParam();
    for (Ctl entry : Entries) {
        SCOPED_TRACE("entry " + std::to_string(Index(entry)));
        Window w;
        w.view.UserClick(Ctl::optCustom);
        w.view.UserClick(entry);
        const std::string text = w.view.Text(entry);
        EXPECT_EQ(w.handlers.KeyTyped(entry, c.code), c.passed);
        EXPECT_EQ(w.view.Text(entry), text);
        EXPECT_TRUE(w.view.Focus() == (c.movesOn ? Ctl::txtBatteryLife : entry));
        EXPECT_TRUE(w.view.Messages().empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Table, KeyFilter, testing::ValuesIn(KeyCases), RowName());

struct Sequence {
    const char *name;
    Steps steps;
    Ctl entry;
    std::string entryText;
    std::string capacity;
    std::string totalUse;
    std::string batteryLife;
    std::string transmissions;
    Messages messages;
    Ctl focus;
};

const Sequence Sequences[] = {
    {"letter discarded", Steps{Ctl::txtTimesDay, "a"s}, Ctl::txtTimesDay, "10", "14000", "43", "325.5", "6510",
     Messages{}, Ctl::txtTimesDay},
    {"full stop discarded", Steps{Ctl::txtRespondTime, "1.5"s}, Ctl::txtRespondTime, "15", "14000", "45.9", "305",
     "6100", Messages{}, Ctl::txtRespondTime},
    {"Enter moves on", Steps{Ctl::txtTimesDay, "20\r"s}, Ctl::txtTimesDay, "20", "14000", "66.8", "209.5", "8380",
     Messages{}, Ctl::txtBatteryLife},
    {"Enter out of limits stays", Steps{Ctl::txtTXperUse, "25\r"s}, Ctl::txtTXperUse, " 2", "14000", "43", "325.5",
     "6510", Messages{Limits("1", "20")}, Ctl::txtTXperUse},
    {"emptied TXperUse shows 0", Steps{Ctl::txtTXperUse, "\b"s}, Ctl::txtTXperUse, "0", "14000", "25.1", "557.7", "0",
     Messages{}, Ctl::txtTXperUse},
    {"emptied TXperUse left", Steps{Ctl::txtTXperUse, "\b"s, Away}, Ctl::txtTXperUse, " 2", "14000", "43", "325.5",
     "6510", Messages{Limits("1", "20")}, Ctl::txtTXperUse},
    {"emptied TXperUse left for the next entry", Steps{Ctl::txtTXperUse, "\b"s, Ctl::txtAvgTXTime}, Ctl::txtTXperUse,
     " 2", "14000", "43", "325.5", "6510", Messages{Limits("1", "20")}, Ctl::txtTXperUse},
    {"0 in TXperUse", Steps{Ctl::txtTXperUse, "0"s, Away}, Ctl::txtTXperUse, " 2", "14000", "43", "325.5", "6510",
     Messages{Limits("1", "20")}, Ctl::txtTXperUse},
    {"20 in TXperUse accepted", Steps{Ctl::txtTXperUse, "20"s, Away}, Ctl::txtTXperUse, "20", "14000", "204.5", "68.4",
     "13680", Messages{}, Away},
    {"emptied TimesDay", Steps{Ctl::txtTimesDay, "\b"s}, Ctl::txtTimesDay, "", "14000", "19.2", "729.1", "0",
     Messages{}, Ctl::txtTimesDay},
    {"emptied TimesDay left", Steps{Ctl::txtTimesDay, "\b"s, Away}, Ctl::txtTimesDay, " 10", "14000", "43", "325.5",
     "6510", Messages{}, Ctl::txtTimesDay},
    {"0 in TimesDay accepted", Steps{Ctl::txtTimesDay, "0"s, Away}, Ctl::txtTimesDay, "0", "14000", "19.2", "729.1",
     "0", Messages{}, Away},
    {"100 in TimesDay accepted", Steps{Ctl::txtTimesDay, "100"s, Away}, Ctl::txtTimesDay, "100", "14000", "257.6",
     "54.3", "10860", Messages{}, Away},
    {"101 in TimesDay", Steps{Ctl::txtTimesDay, "101"s, Away}, Ctl::txtTimesDay, " 10", "14000", "43", "325.5", "6510",
     Messages{Limits("0", "100")}, Ctl::txtTimesDay},
    {"300 in RespondTime", Steps{Ctl::txtRespondTime, "300"s}, Ctl::txtRespondTime, "300", "14000", "214.1", "65.3",
     "1306", Messages{}, Ctl::txtRespondTime},
    {"300 in RespondTime left", Steps{Ctl::txtRespondTime, "300"s, Away}, Ctl::txtRespondTime, " 10", "14000", "43",
     "325.5", "6510", Messages{Limits("1", "255")}, Ctl::txtRespondTime},
    {"50 in Custom", Steps{Ctl::optCustom, Ctl::txtCustom, "50"s}, Ctl::txtCustom, "50", "50", "43", "1.1", "22",
     Messages{}, Ctl::txtCustom},
    {"50 in Custom left", Steps{Ctl::optCustom, Ctl::txtCustom, "50"s, Away}, Ctl::txtCustom, " 10000", " 10000", "43",
     "232.5", "4650", Messages{Limits("100", "100000")}, Ctl::txtCustom},
    {"100 in Custom accepted", Steps{Ctl::optCustom, Ctl::txtCustom, "100"s, Away}, Ctl::txtCustom, "100", "100", "43",
     "2.3", "46", Messages{}, Away},
    {"emptied Custom", Steps{Ctl::optCustom, Ctl::txtCustom, "\b"s}, Ctl::txtCustom, "", "", "43", "0", "0", Messages{},
     Ctl::txtCustom},
    {"emptied Custom left", Steps{Ctl::optCustom, Ctl::txtCustom, "\b"s, Away}, Ctl::txtCustom, " 10000", " 10000",
     "43", "232.5", "4650", Messages{Limits("100", "100000")}, Ctl::txtCustom},
    {"restored 100000 typed over",
     Steps{Ctl::optCustom, Ctl::txtCustom, "100000"s, Away, Ctl::txtCustom, "5"s, Away, "7"s}, Ctl::txtCustom, "7", "7",
     "43", "0.1", "2", Messages{Limits("100", "100000")}, Ctl::txtCustom},
    {"busy day, 25 s transmissions", BusyDay + Steps{Ctl::txtAvgTXTime, "25"s}, Ctl::txtAvgTXTime, "25", "14000",
     "2313.3", "6", "1200", Messages{}, Ctl::txtAvgTXTime},
    {"busy day, 255 s transmissions are over a day", BusyDay + Steps{Ctl::txtAvgTXTime, "255"s}, Ctl::txtAvgTXTime,
     "255", "14000", "2313.3", "6", "1200", Messages{OverDay}, Ctl::txtAvgTXTime},
    {"busy day, over a day left", BusyDay + Steps{Ctl::txtAvgTXTime, "255"s, Away}, Ctl::txtAvgTXTime, " 5", "14000",
     "1703.1", "8.2", "1640", Messages{OverDay}, Ctl::txtAvgTXTime},
    {"busy day, over a day and out of limits left", BusyDay + Steps{Ctl::txtAvgRXTime, "999"s, Away}, Ctl::txtAvgRXTime,
     " 2", "14000", "1703.1", "8.2", "1640", Messages{OverDay, Limits("1", "255")}, Ctl::txtAvgRXTime},
    {"busy day, over a day, Enter", BusyDay + Steps{Ctl::txtAvgTXTime, "255\r"s}, Ctl::txtAvgTXTime, " 5", "14000",
     "1703.1", "8.2", "1640", Messages{OverDay}, Ctl::txtAvgTXTime},
};

class EntrySequences : public testing::TestWithParam<Sequence> {};

TEST_P(EntrySequences, ShowWhatTheUserDid)
{
    const Sequence &c = GetParam();
    Window w;
    w.view.Perform(c.steps);

    EXPECT_EQ(w.Shown(c.entry), c.entryText);
    EXPECT_EQ(w.Shown(Ctl::txtCapacity), c.capacity);
    EXPECT_EQ(w.Shown(Ctl::txtTotalUse), c.totalUse);
    EXPECT_EQ(w.Shown(Ctl::txtBatteryLife), c.batteryLife);
    EXPECT_EQ(w.Shown(Ctl::txtTransmissions), c.transmissions);
    EXPECT_EQ(w.Messages(), c.messages);
    EXPECT_TRUE(w.view.Focus() == c.focus);
    // Only the entry that has the focus is highlighted.
    for (Ctl e : Entries) {
        const bool focused = w.view.Focus() == e;
        EXPECT_TRUE(w.view.BackColor(e) == (focused ? Black : White)) << "entry " << Index(e);
        EXPECT_TRUE(w.view.ForeColor(e) == (focused ? White : Black)) << "entry " << Index(e);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, EntrySequences, testing::ValuesIn(Sequences), RowName());

TEST(EntryHandlers, RespondTimeCalculatesAsTyped)
{
    Window w;
    w.view.UserClick(Ctl::txtRespondTime);
    struct Key {
        char code;
        float respondTime;
        float resetTime;
        const char *total;
    };
    const Key keys[] = {{'3', 3, 10, "40.9"}, {'0', 30, 30, "54.8"}, {'0', 300, 300, "214.1"}};
    for (const Key &key : keys) {
        const std::size_t writes = w.view.Writes().size();
        w.view.UserType(key.code);
        EXPECT_EQ(w.state.RespondTime, key.respondTime);
        EXPECT_EQ(w.state.ResetTime, key.resetTime);
        EXPECT_EQ(w.TotalsWrittenSince(writes), Messages{key.total});
    }

    w.view.UserClick(Away);
    EXPECT_EQ(w.Messages(), Messages{Limits("1", "255")});
    EXPECT_EQ(w.state.RespondTime, 10.0f);
    EXPECT_EQ(w.state.ResetTime, 10.0f);
}

TEST(EntryHandlers, RestoredSevenCharactersAllSelected)
{
    Window w;
    w.view.Perform({Ctl::optCustom, Ctl::txtCustom, "100000"s, Away, Ctl::txtCustom, "5"s, Away});
    EXPECT_EQ(w.Shown(Ctl::txtCustom), " 100000");
    EXPECT_EQ(w.Shown(Ctl::txtCapacity), " 100000");
    EXPECT_EQ(w.state.Capacity, 100000.0f);
    EXPECT_TRUE(w.view.Focus() == Ctl::txtCustom);
    EXPECT_EQ(w.view.Selection(Ctl::txtCustom), (std::pair<int, int>(0, 7)));
    EXPECT_EQ(w.state.SavedValue, 100000.0f);
}

TEST(EntryHandlers, CommaSeparatorInResults)
{
    Window w(",");
    w.view.Perform({Ctl::optCustom, Ctl::txtCustom, "50"s});
    EXPECT_EQ(w.Shown(Ctl::txtBatteryLife), "1,1");
    w.view.Perform({Away});
    EXPECT_EQ(w.Messages(), Messages{Limits("100", "100000")});
    EXPECT_EQ(w.Shown(Ctl::txtCustom), " 10000");
    EXPECT_EQ(w.Shown(Ctl::txtBatteryLife), "232,5");
}

} // namespace
