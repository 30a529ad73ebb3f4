#include "core/calcstate.h"
#include "core/linkfragment.h"
#include "core/useractions.h"
#include "core/windowhandlers.h"
#include "layout/layout.h"
#include "tests/cases/linkfragmentcases.h"
#include "tests/support/casename.h"
#include "tests/support/fakecontrolview.h"

#include <gtest/gtest.h>

#include <string>

// Reading and writing the inputs a page's link keeps, and starting a window there through its
// user's clicks and typing.
namespace {

// The window's controls and handlers as it starts, acted on by its user: clicks, and typing over
// the whole text of an entry clicked first.
class StartedWindow final : public UserActions {
public:
    StartedWindow() : handlers_(state_, view_)
    {
        view_.SetEvents(&handlers_);
        handlers_.Loaded();
    }

    void Press(Ctl id) override { view_.UserClick(id); }

    void Type(Ctl entry, std::string_view text) override
    {
        view_.UserClick(entry);
        // An entry that had the focus already keeps its caret: the user selects its text.
        view_.SetSelection(entry, 0, static_cast<int>(view_.Text(entry).size()));
        for (char c : text)
            view_.UserType(static_cast<unsigned char>(c));
    }

    FakeControlView &View() { return view_; }

private:
    CalcState state_;
    FakeControlView view_;
    WindowHandlers handlers_;
};

class Links : public testing::TestWithParam<LinkFragmentCases::Link> {};

TEST_P(Links, Read)
{
    const auto &c = GetParam();
    const LinkInputs inputs = ReadLinkFragment(c.fragment);
    EXPECT_EQ(WriteLinkFragment(inputs), c.taken);
    EXPECT_EQ(IgnoredLine(inputs), c.ignored);
    EXPECT_LE(inputs.ignored.size(), LinkInputs::MaxNamed);
    EXPECT_EQ(inputs.ignored.empty(), inputs.ignoredCount == 0);
}

TEST_P(Links, WrittenReadsBackTheSame)
{
    const std::string written = WriteLinkFragment(ReadLinkFragment(GetParam().fragment));
    const LinkInputs again = ReadLinkFragment(written);
    EXPECT_EQ(WriteLinkFragment(again), written);
    EXPECT_EQ(again.ignoredCount, std::size_t(0));
}

TEST_P(Links, ApplyShowsTheInputs)
{
    const LinkInputs inputs = ReadLinkFragment(GetParam().fragment);
    StartedWindow window;
    FakeControlView &view = window.View();
    ApplyLinkInputs(inputs, view, window);

    EXPECT_TRUE(view.Messages().empty());
    const LinkInputs shown = ShownInputs(view, {});
    EXPECT_EQ(shown.radio, inputs.radio);
    EXPECT_EQ(shown.battery, inputs.battery);
    EXPECT_EQ(shown.operation, inputs.operation);
    EXPECT_EQ(shown.batterySaver, inputs.batterySaver);
    EXPECT_EQ(view.IsVisible(Ctl::txtCustom), inputs.battery == Ctl::optCustom);
    for (std::size_t i = 0; i < Entries.size(); ++i) {
        const Ctl entry = Entries[i].id;
        const std::string expected = inputs.entries[i].value_or(Layout::Of(entry).text);
        EXPECT_EQ(view.Text(entry), expected);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, Links, testing::ValuesIn(LinkFragmentCases::Links), RowName());

struct Results {
    const char *name;
    const char *fragment;
    const char *capacity;
    const char *totalUse;
    const char *batteryLife;
    const char *transmissions;
};

// The results zmr-battery-life --calculate prints for the same inputs.
const Results CommandLinesResults[] = {
    {"start", "", "14000", "43", "325.5", "6510"},
    {"every key",
     "radio=270&battery=nicd&operation=intercom&battery-saver=yes&uses-per-day=25&response-time=10&"
     "transmissions-per-use=2&transmission-length=5&message-length=2",
     "5000", "1662.4", "3", "150"},
    {"custom capacity, and a value that would pass a day",
     "battery=100000&uses-per-day=100&response-time=255&transmissions-per-use=20&transmission-length=255&"
     "message-length=1",
     "100000", "3213.2", "31.1", "62200"},
};

class ApplyGivesTheCommandLinesResults : public testing::TestWithParam<Results> {};

TEST_P(ApplyGivesTheCommandLinesResults, SameResults)
{
    const Results &c = GetParam();
    StartedWindow window;
    FakeControlView &view = window.View();
    ApplyLinkInputs(ReadLinkFragment(c.fragment), view, window);

    EXPECT_EQ(view.Text(Ctl::txtCapacity), c.capacity);
    EXPECT_EQ(view.Text(Ctl::txtTotalUse), c.totalUse);
    EXPECT_EQ(view.Text(Ctl::txtBatteryLife), c.batteryLife);
    EXPECT_EQ(view.Text(Ctl::txtTransmissions), c.transmissions);
}

INSTANTIATE_TEST_SUITE_P(Table, ApplyGivesTheCommandLinesResults, testing::ValuesIn(CommandLinesResults), RowName());

TEST(LinkFragment, ShownInputsKeepTheAcceptedWhileTyping)
{
    StartedWindow window;
    FakeControlView &view = window.View();
    const LinkInputs accepted = ReadLinkFragment("uses-per-day=50&response-time=30&battery=2000");
    ApplyLinkInputs(accepted, view, window);

    // Half typed: 3 on the way to 300 (an entry's text while it has the focus), out of limits,
    // and emptied.
    view.SetText(Ctl::txtRespondTime, "3");
    view.SetText(Ctl::txtTimesDay, "300");
    view.SetText(Ctl::txtCustom, "");
    // Put back by the check on leaving, with its leading space.
    view.SetText(Ctl::txtAvgTXTime, " 7");

    const LinkInputs shown = ShownInputs(view, accepted);
    EXPECT_EQ(WriteLinkFragment(shown),
              "radio=130&battery=2000&operation=auto-off&battery-saver=no&uses-per-day=50&"
              "response-time=3&transmissions-per-use=2&transmission-length=7&message-length=2");
}

TEST(LinkFragment, ShownInputsKeepTheAcceptedOverADay)
{
    StartedWindow window;
    FakeControlView &view = window.View();
    const LinkInputs accepted =
        ReadLinkFragment("uses-per-day=100&response-time=255&transmissions-per-use=6&transmission-length=25");
    ApplyLinkInputs(accepted, view, window);

    // 255 typed over the transmission length: the over-a-day message, and the box keeps 255.
    window.Type(Ctl::txtAvgTXTime, "255");
    EXPECT_EQ(view.Messages().size(), std::size_t(1));
    EXPECT_EQ(view.Text(Ctl::txtAvgTXTime), "255");

    const LinkInputs shown = ShownInputs(view, accepted);
    EXPECT_EQ(WriteLinkFragment(shown),
              "radio=130&battery=alkaline&operation=auto-off&battery-saver=no&uses-per-day=100&"
              "response-time=255&transmissions-per-use=6&transmission-length=25&message-length=2");
    EXPECT_EQ(ReadLinkFragment(WriteLinkFragment(shown)).ignoredCount, std::size_t(0));
}

} // namespace
