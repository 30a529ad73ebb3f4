#include "layout/layout.h"

#include "core/entrylimits.h"
#include "core/windowfonts.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr unsigned ResultBox = ReadOnly | NoBorder | Centred | NotTabStop;
constexpr std::optional<Ctl> InWindow;

// Each entry takes its start text and its greatest length from its row.
constexpr std::array<ControlLayout, CtlCount> WithEntryRows(std::array<ControlLayout, CtlCount> table)
{
    // Ids compared, not FindEntry's pointer: the sanitizers' checks keep that from a constant.
    for (ControlLayout &c : table) {
        for (const EntryRow &e : Entries) {
            if (e.id == c.id) {
                c.text = e.start;
                c.maxLength = e.maxLength;
            }
        }
    }
    return table;
}

// clang-format off
constexpr std::array<ControlLayout, CtlCount> Table = WithEntryRows({{
    {Ctl::txtTotalUse, "txtTotalUse", Kind::TextBox, InWindow, 1680, 5280, 735, 285, "325.5", nullptr, FontStyle::Regular, White, Black, ResultBox, "Total Daily Use", "mAH"},
    {Ctl::txtCapacity, "txtCapacity", Kind::TextBox, InWindow, 1680, 5040, 735, 285, "14000", nullptr, FontStyle::Regular, White, Black, ResultBox, "Battery Capacity", "mAH"},
    {Ctl::txtTransmissions, "txtTransmissions", Kind::TextBox, InWindow, 6840, 5280, 735, 285, "325.5", nullptr, FontStyle::Regular, White, Black, ResultBox, "Total Transmissions", "Transmissions"},
    {Ctl::txtBatteryLife, "txtBatteryLife", Kind::TextBox, InWindow, 6840, 5040, 735, 285, "325.5", nullptr, FontStyle::Regular, White, Black, ResultBox, "Battery Life", "Days"},
    {Ctl::txtAvgRXTime, "txtAvgRXTime", Kind::TextBox, InWindow, 5760, 4320, 855, 285, nullptr, "1 - 255 seconds", FontStyle::Regular, White, Black, Centred, "What is the average length of each response message?", nullptr},
    {Ctl::txtAvgTXTime, "txtAvgTXTime", Kind::TextBox, InWindow, 5760, 3960, 855, 285, nullptr, "1 - 255 seconds", FontStyle::Regular, White, Black, Centred, "What is the average length of each transmission?", nullptr},
    {Ctl::txtTXperUse, "txtTXperUse", Kind::TextBox, InWindow, 5760, 3600, 855, 285, nullptr, "1 - 20 times", FontStyle::Regular, White, Black, Centred, "How many times will the Callbox transmit each time it is used?", nullptr},
    {Ctl::txtRespondTime, "txtRespondTime", Kind::TextBox, InWindow, 5760, 2880, 855, 285, nullptr, "1 - 255 seconds", FontStyle::Regular, White, Black, Centred, "How long does it take to respond to a call from the Callbox?", nullptr},
    {Ctl::txtTimesDay, "txtTimesDay", Kind::TextBox, InWindow, 5760, 2520, 855, 285, nullptr, "1 - 100 times per day", FontStyle::Regular, White, Black, Centred, "How many times per day will the Callbox be used?", nullptr},
    {Ctl::Frame3, "Frame3", Kind::Frame, InWindow, 5160, 1680, 3615, 700, nullptr, nullptr, FontStyle::Regular, White, Black, 0, "Select Automatic Turn-Off or Intercom operation.", nullptr},
    {Ctl::ckbBatterySaver, "ckbBatterySaver", Kind::CheckBox, Ctl::Frame3, 2040, 360, 1335, 255, "Battery Saver", "Battery Saver increases battery life with Intercom operation", FontStyle::Regular, White, Black, Hidden, nullptr, nullptr},
    {Ctl::optIntercom, "optIntercom", Kind::Option, Ctl::Frame3, 2040, 150, 1455, 195, "Intercom", "Callbox is on all the time", FontStyle::Regular, White, Black, 0, nullptr, nullptr},
    {Ctl::optTurnoff, "optTurnoff", Kind::Option, Ctl::Frame3, 120, 150, 1575, 195, "Auto Turn-Off", "Push-to-talk button must be pushed to turn Callbox on", FontStyle::Regular, White, Black, Selected, nullptr, nullptr},
    {Ctl::Frame2, "Frame2", Kind::Frame, InWindow, 2400, 1080, 6375, 615, nullptr, nullptr, FontStyle::Regular, White, Black, 0, "Select a battery.", nullptr},
    {Ctl::txtCustom, "txtCustom", Kind::TextBox, Ctl::Frame2, 4440, 200, 855, 285, nullptr, "1000 - 100,000 mAH", FontStyle::Regular, White, Black, Hidden | Centred, "Custom battery capacity", nullptr},
    {Ctl::optCustom, "optCustom", Kind::Option, Ctl::Frame2, 3000, 120, 1575, 435, "Custom Battery", "Select to specify battery capacity", FontStyle::Regular, White, Black, WordWrap, nullptr, nullptr},
    {Ctl::optAlkaline, "optAlkaline", Kind::Option, Ctl::Frame2, 120, 120, 1215, 435, "14,000 mAH Alkaline", "Typical D-cell Alkaline battery", FontStyle::Regular, White, Black, Selected | WordWrap, nullptr, nullptr},
    {Ctl::optNiCd, "optNiCd", Kind::Option, Ctl::Frame2, 1680, 120, 1095, 435, "5000 mAH NiCd", "Typical D-cell NiCd battery", FontStyle::Regular, White, Black, WordWrap, nullptr, nullptr},
    {Ctl::lblCustom, "lblCustom", Kind::Label, Ctl::Frame2, 5400, 240, 495, 255, "mAH", nullptr, FontStyle::Regular, White, Black, Hidden, nullptr, nullptr},
    {Ctl::radio, "radio", Kind::Frame, InWindow, 2400, 720, 6375, 375, nullptr, nullptr, FontStyle::Regular, White, Black, 0, "Select a radio model.", nullptr},
    {Ctl::optZMR270, "optZMR270", Kind::Option, Ctl::radio, 1680, 120, 975, 195, "ZMR-270", "Includes QN and Canada models", FontStyle::Regular, White, Black, 0, nullptr, nullptr},
    {Ctl::optZMR130, "optZMR130", Kind::Option, Ctl::radio, 120, 120, 975, 195, "ZMR-130", "Includes QN and Canada models", FontStyle::Regular, White, Black, Selected, nullptr, nullptr},
    {Ctl::Label1, "Label1", Kind::Label, InWindow, 120, 4680, 8775, 255, "Calculated Battery Life", nullptr, FontStyle::Band, Navy, White, Centred, nullptr, nullptr},
    {Ctl::Label21, "Label21", Kind::Label, InWindow, 7560, 5280, 1215, 255, "Transmissions", nullptr, FontStyle::Bold, White, Black, 0, nullptr, nullptr},
    {Ctl::Label20, "Label20", Kind::Label, InWindow, 7560, 5040, 495, 255, "Days", nullptr, FontStyle::Bold, White, Black, 0, nullptr, nullptr},
    {Ctl::Label19, "Label19", Kind::Label, InWindow, 2400, 5280, 495, 255, "mAH", nullptr, FontStyle::Bold, White, Black, 0, nullptr, nullptr},
    {Ctl::Label18, "Label18", Kind::Label, InWindow, 2400, 5040, 495, 255, "mAH", nullptr, FontStyle::Bold, White, Black, 0, nullptr, nullptr},
    {Ctl::Label17, "Label17", Kind::Label, InWindow, 6720, 4320, 855, 255, "seconds", nullptr, FontStyle::Bold, White, Black, 0, nullptr, nullptr},
    {Ctl::Label16, "Label16", Kind::Label, InWindow, 6720, 3960, 855, 255, "seconds", nullptr, FontStyle::Bold, White, Black, 0, nullptr, nullptr},
    {Ctl::seconds, "seconds", Kind::Label, InWindow, 6720, 2880, 855, 255, "seconds", nullptr, FontStyle::Bold, White, Black, 0, nullptr, nullptr},
    {Ctl::Label15, "Label15", Kind::Label, InWindow, 4920, 5280, 1815, 255, "Total Transmissions:", nullptr, FontStyle::Bold, White, Black, 0, nullptr, nullptr},
    {Ctl::Label14, "Label14", Kind::Label, InWindow, 4920, 5040, 1815, 255, "Battery Life:", nullptr, FontStyle::Bold, White, Black, 0, nullptr, nullptr},
    {Ctl::Label13, "Label13", Kind::Label, InWindow, 120, 5280, 1455, 255, "Total Daily Use:", nullptr, FontStyle::Bold, White, Black, 0, nullptr, nullptr},
    {Ctl::Label12, "Label12", Kind::Label, InWindow, 120, 5040, 1575, 255, "Battery Capacity:", nullptr, FontStyle::Bold, White, Black, 0, nullptr, nullptr},
    {Ctl::Label11, "Label11", Kind::Label, InWindow, 120, 4320, 5415, 255, "8.  What is the average length of each response message?", nullptr, FontStyle::Bold, White, Black, 0, nullptr, nullptr},
    {Ctl::Label10, "Label10", Kind::Label, InWindow, 120, 3960, 5415, 255, "7.  What is the average length of each transmission?", nullptr, FontStyle::Bold, White, Black, 0, nullptr, nullptr},
    {Ctl::Label9, "Label9", Kind::Label, InWindow, 120, 3600, 5655, 255, "6.  How many times will the Callbox transmit each time it is used?", nullptr, FontStyle::Bold, White, Black, 0, nullptr, nullptr},
    {Ctl::Label8, "Label8", Kind::Label, InWindow, 480, 3120, 5175, 495, "IMPORTANT:  The ZMR Reset Time must be programmed to allow for the response time if it is greater than 10 seconds.", nullptr, FontStyle::Regular, White, Black, WordWrap, nullptr, nullptr},
    {Ctl::Label7, "Label7", Kind::Label, InWindow, 120, 2880, 5415, 255, "5.  How long does it take to respond to a call from the Callbox?", nullptr, FontStyle::Bold, White, Black, 0, nullptr, nullptr},
    {Ctl::Label6, "Label6", Kind::Label, InWindow, 120, 2520, 4575, 255, "4.  How many times per day will the Callbox be used?", nullptr, FontStyle::Bold, White, Black, 0, nullptr, nullptr},
    {Ctl::Label5, "Label5", Kind::Label, InWindow, 480, 2040, 4575, 255, "NOTE:  Battery Saver has no effect when Auto Turn-Off is used.", nullptr, FontStyle::Regular, White, Black, 0, nullptr, nullptr},
    {Ctl::Label4, "Label4", Kind::Label, InWindow, 120, 1800, 4575, 255, "3.  Select Automatic Turn-Off or Intercom operation.", nullptr, FontStyle::Bold, White, Black, 0, nullptr, nullptr},
    {Ctl::Label3, "Label3", Kind::Label, InWindow, 120, 1200, 4575, 255, "2.  Select a battery.", nullptr, FontStyle::Bold, White, Black, 0, nullptr, nullptr},
    {Ctl::Label2, "Label2", Kind::Label, InWindow, 120, 840, 4575, 255, "1.  Select a radio model.", nullptr, FontStyle::Bold, White, Black, 0, nullptr, nullptr},
    {Ctl::tolvane, "tolvane", Kind::Label, InWindow, 120, 120, 5535, 375, "Tolvane 4-Series Wireless Callbox", nullptr, FontStyle::Title, White, Navy, 0, nullptr, nullptr},
    {Ctl::Image1, "Image1", Kind::Picture, InWindow, 5520, 80, 3240, 555, nullptr, nullptr, FontStyle::Regular, White, Black, 0, "ZMR logo", nullptr},
}});

constexpr std::array<Ctl, 18> Focus{
    Ctl::optZMR130, Ctl::optZMR270, Ctl::optAlkaline, Ctl::optNiCd, Ctl::optCustom, Ctl::txtCustom,
    Ctl::optTurnoff, Ctl::optIntercom, Ctl::ckbBatterySaver, Ctl::txtTimesDay, Ctl::txtRespondTime,
    Ctl::txtTXperUse, Ctl::txtAvgTXTime, Ctl::txtAvgRXTime,
    Ctl::txtBatteryLife, Ctl::txtTransmissions, Ctl::txtCapacity, Ctl::txtTotalUse,
};

// The regular text takes the narrow cut, the only one in which every caption fits. The heavy
// title face of the design has no free metric match: plain bold fits its box, and keeping to one
// family spares loading another font at start.
constexpr std::array<FontFace, 4> Faces{{
    {WindowFonts::RegularFamilies[0], WindowFonts::RegularFamilies[1], WindowFonts::TextPixels, false},
    {WindowFonts::BoldFamilies[0], WindowFonts::BoldFamilies[1], WindowFonts::TextPixels, true},
    {WindowFonts::BoldFamilies[0], WindowFonts::BoldFamilies[1], WindowFonts::BandPixels, true},
    {WindowFonts::BoldFamilies[0], WindowFonts::BoldFamilies[1], WindowFonts::TitlePixels, true},
}};

constexpr std::array<Note, 4> Notes{{
    {Ctl::Label5, Ctl::Frame3},
    {Ctl::Label5, Ctl::optTurnoff},
    {Ctl::Label5, Ctl::ckbBatterySaver},
    {Ctl::Label8, Ctl::txtRespondTime},
}};
// clang-format on

constexpr bool TableInControlOrder()
{
    for (std::size_t i = 0; i < Table.size(); ++i)
        if (Index(Table[i].id) != i)
            return false;
    return true;
}
static_assert(TableInControlOrder(), "the layout table lists the controls in their stacking order");

} // namespace

namespace Layout {

int Pixels(int twips)
{
    return static_cast<int>(std::lround(twips / double(TwipsPerPixel)));
}

std::span<const ControlLayout> Controls()
{
    return Table;
}

const ControlLayout &Of(Ctl id)
{
    return Table[Index(id)];
}

const FontFace &FaceOf(FontStyle style)
{
    return Faces[static_cast<std::size_t>(style)];
}

std::span<const Ctl> FocusOrder()
{
    return Focus;
}

bool TakesFocus(Kind kind)
{
    return kind == Kind::TextBox || kind == Kind::Option || kind == Kind::CheckBox;
}

bool TakesFocus(Ctl id)
{
    return TakesFocus(Of(id).kind);
}

Ctl StartFocus()
{
    return *std::find_if(Focus.begin(), Focus.end(), [](Ctl id) { return !(Of(id).flags & Hidden); });
}

std::optional<Ctl> TabStep(std::optional<Ctl> from, bool forward, const std::function<bool(Ctl)> &shows,
                           const std::function<bool(Ctl)> &checked)
{
    // An unchecked option whose frame has a checked one is reached with the arrow keys.
    const auto passedOver = [&](const ControlLayout &c) {
        if (c.kind != Kind::Option || checked(c.id))
            return false;
        return std::any_of(Table.begin(), Table.end(), [&](const ControlLayout &o) {
            return o.kind == Kind::Option && o.container == c.container && checked(o.id);
        });
    };
    const int count = static_cast<int>(Focus.size());
    const auto at = from ? std::find(Focus.begin(), Focus.end(), *from) : Focus.end();
    int index = at == Focus.end() ? (forward ? -1 : count) : static_cast<int>(at - Focus.begin());
    for (int step = 0; step < count; ++step) {
        index = (index + (forward ? 1 : -1) + count) % count;
        const ControlLayout &c = Of(Focus[static_cast<std::size_t>(index)]);
        if (!(c.flags & NotTabStop) && shows(c.id) && !passedOver(c))
            return c.id;
    }
    return std::nullopt;
}

std::optional<Ctl> ResultStep(Ctl result, bool down, const std::function<bool(Ctl)> &shows)
{
    std::vector<Ctl> results;
    for (const Ctl id : Focus)
        if (Of(id).flags & ReadOnly)
            results.push_back(id);
    const auto at = std::find(results.begin(), results.end(), result);
    if (at == results.end())
        return std::nullopt;
    const std::size_t count = results.size();
    const std::size_t index = static_cast<std::size_t>(at - results.begin());
    const std::size_t step = down ? 1 : count - 1;
    for (std::size_t n = 1; n < count; ++n) {
        const Ctl next = results[(index + n * step) % count];
        if (shows(next))
            return next;
    }
    return std::nullopt;
}

std::span<const Note> ExplainingNotes()
{
    return Notes;
}

} // namespace Layout
