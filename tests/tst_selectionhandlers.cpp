#include "tests/support/casename.h"
#include "tests/support/fakewindow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace std::string_literals;

// The option buttons and the Battery Saver box, clicked in sequences as the user would.
namespace {

using Steps = std::vector<FakeControlView::UserStep>;
using Texts = std::vector<std::string>;

using Window = FakeWindow;

struct Sequence {
    const char *name;
    Steps steps;
    std::string capacity;
    bool customShown;
    std::string customText;
    bool saverShown;
    bool saverChecked;
    float operationMode;
    std::string totalUse;
    std::string batteryLife;
    std::string transmissions;
    // The total daily use written during the last click, one text per calculation.
    Texts lastTotals;
};

const Sequence Sequences[] = {
    {"Custom after start", Steps{Ctl::optCustom}, "10000", true, "10000", false, false, 1.0f, "43", "232.5", "4650",
     Texts{"43"}},
    {"NiCd after Custom", Steps{Ctl::optCustom, Ctl::optNiCd}, "5000", false, "10000", false, false, 1.0f, "43",
     "116.2", "2324", Texts{"43"}},
    {"Custom again", Steps{Ctl::optCustom, Ctl::optNiCd, Ctl::optCustom}, "10000", true, "10000", false, false, 1.0f,
     "43", "232.5", "4650", Texts{"43"}},
    {"Alkaline after NiCd", Steps{Ctl::optNiCd, Ctl::optAlkaline}, "14000", false, "10000", false, false, 1.0f, "43",
     "325.5", "6510", Texts{"43"}},
    {"Custom keeps its text while hidden",
     Steps{Ctl::optCustom, Ctl::txtCustom, "20000"s, Ctl::optNiCd, Ctl::optCustom}, "20000", true, "20000", false,
     false, 1.0f, "43", "465.1", "9302", Texts{"43"}},
    {"Intercom", Steps{Ctl::optIntercom}, "14000", false, "10000", true, false, 2.0f, "2581.8", "5.4", "108",
     Texts{"2581.8"}},
    {"Battery Saver checked", Steps{Ctl::optIntercom, Ctl::ckbBatterySaver}, "14000", false, "10000", true, true, 3.0f,
     "1644.7", "8.5", "170", Texts{"1644.7"}},
    {"Battery Saver unchecked", Steps{Ctl::optIntercom, Ctl::ckbBatterySaver, Ctl::ckbBatterySaver}, "14000", false,
     "10000", true, false, 2.0f, "2581.8", "5.4", "108", Texts{"2581.8"}},
    {"Auto Turn-Off after Battery Saver", Steps{Ctl::optIntercom, Ctl::ckbBatterySaver, Ctl::optTurnoff}, "14000",
     false, "10000", false, false, 1.0f, "43", "325.5", "6510", Texts{"2581.8", "43"}},
    {"Intercom after Auto Turn-Off after Battery Saver",
     Steps{Ctl::optIntercom, Ctl::ckbBatterySaver, Ctl::optTurnoff, Ctl::optIntercom}, "14000", false, "10000", true,
     false, 2.0f, "2581.8", "5.4", "108", Texts{"2581.8"}},
    {"Auto Turn-Off after Intercom", Steps{Ctl::optIntercom, Ctl::optTurnoff}, "14000", false, "10000", false, false,
     1.0f, "43", "325.5", "6510", Texts{"43"}},
    {"Intercom with custom capacity", Steps{Ctl::optCustom, Ctl::txtCustom, "20000"s, Ctl::optIntercom}, "20000", true,
     "20000", true, false, 2.0f, "2581.8", "7.7", "154", Texts{"2581.8"}},
    {"ZMR-270", Steps{Ctl::optZMR270}, "14000", false, "10000", false, false, 1.0f, "39.6", "353.5", "7070",
     Texts{"39.6"}},
    {"ZMR-130 again", Steps{Ctl::optZMR270, Ctl::optZMR130}, "14000", false, "10000", false, false, 1.0f, "43", "325.5",
     "6510", Texts{"43"}},
};

class SelectionSequences : public testing::TestWithParam<Sequence> {};

TEST_P(SelectionSequences, ShowWhatTheUserChose)
{
    const Sequence &c = GetParam();
    Window w;
    Steps steps = c.steps;
    const FakeControlView::UserStep last = steps.back();
    steps.pop_back();
    w.view.Perform(steps);
    const std::size_t writes = w.view.Writes().size();
    w.view.Perform({last});

    EXPECT_EQ(w.TotalsWrittenSince(writes), c.lastTotals);

    EXPECT_EQ(w.Shown(Ctl::txtCapacity), c.capacity);
    EXPECT_EQ(w.state.Capacity, std::stof(c.capacity));
    EXPECT_EQ(w.view.IsVisible(Ctl::txtCustom), c.customShown);
    EXPECT_EQ(w.view.IsVisible(Ctl::lblCustom), c.customShown);
    EXPECT_EQ(w.Shown(Ctl::txtCustom), c.customText);
    EXPECT_EQ(w.view.IsVisible(Ctl::ckbBatterySaver), c.saverShown);
    EXPECT_EQ(w.view.IsChecked(Ctl::ckbBatterySaver), c.saverChecked);
    EXPECT_EQ(w.state.OperationMode, c.operationMode);
    EXPECT_EQ(w.Shown(Ctl::txtTotalUse), c.totalUse);
    EXPECT_EQ(w.Shown(Ctl::txtBatteryLife), c.batteryLife);
    EXPECT_EQ(w.Shown(Ctl::txtTransmissions), c.transmissions);
    EXPECT_TRUE(w.view.Messages().empty());
}

INSTANTIATE_TEST_SUITE_P(Table, SelectionSequences, testing::ValuesIn(Sequences), RowName());

} // namespace
