#include "core/selectionhandlers.h"

#include "core/calcbattery.h"
#include "core/calcstate.h"
#include "core/controlview.h"
#include "core/numbertext.h"
#include "core/selectiontable.h"

#include <algorithm>
#include <string>
#include <vector>

SelectionHandlers::SelectionHandlers(CalcState &state, ControlView &view) : state_(state), view_(view)
{
}

bool SelectionHandlers::IsSelection(Ctl id)
{
    switch (id) {
    case Ctl::optZMR130:
    case Ctl::optZMR270:
    case Ctl::optAlkaline:
    case Ctl::optNiCd:
    case Ctl::optCustom:
    case Ctl::optTurnoff:
    case Ctl::optIntercom:
    case Ctl::ckbBatterySaver:
        return true;
    default:
        return false;
    }
}

std::optional<Ctl> SelectionHandlers::NextOption(Ctl option, bool forward, const std::function<bool(Ctl)> &available)
{
    for (const std::span<const Ctl> question : OptionGroups) {
        if (std::find(question.begin(), question.end(), option) == question.end())
            continue;
        std::vector<Ctl> group;
        std::copy_if(question.begin(), question.end(), std::back_inserter(group), available);
        const auto at = std::find(group.begin(), group.end(), option);
        if (group.size() < 2 || at == group.end())
            return std::nullopt;
        const std::size_t index = static_cast<std::size_t>(at - group.begin());
        const std::size_t count = group.size();
        return group[(index + (forward ? 1 : count - 1)) % count];
    }
    return std::nullopt;
}

void SelectionHandlers::ShowCustom(bool shown)
{
    view_.SetVisible(Ctl::txtCustom, shown);
    view_.SetVisible(Ctl::lblCustom, shown);
}

void SelectionHandlers::Clicked(Ctl id)
{
    switch (id) {
    case Ctl::optZMR130:
    case Ctl::optZMR270:
        state_.TXCurrent = static_cast<float>(RowOf(RadioModels, id)->txCurrent);
        break;
    case Ctl::optAlkaline:
    case Ctl::optNiCd: {
        const int capacity = RowOf(BatteryTypes, id)->capacity;
        view_.SetText(Ctl::txtCapacity, std::to_string(capacity));
        state_.Capacity = static_cast<float>(capacity);
        ShowCustom(false);
        break;
    }
    case Ctl::optCustom: {
        const std::string custom = view_.Text(Ctl::txtCustom);
        view_.SetText(Ctl::txtCapacity, custom);
        ShowCustom(true);
        state_.Capacity = static_cast<float>(ReadNumber(custom, view_.DecimalSeparator()));
        break;
    }
    case Ctl::optTurnoff:
        view_.SetVisible(Ctl::ckbBatterySaver, false);
        view_.Uncheck(Ctl::ckbBatterySaver);
        state_.OperationMode = 1;
        break;
    case Ctl::optIntercom:
        view_.SetVisible(Ctl::ckbBatterySaver, true);
        state_.OperationMode = view_.IsChecked(Ctl::ckbBatterySaver) ? 3 : 2;
        break;
    case Ctl::ckbBatterySaver:
        state_.OperationMode = view_.IsChecked(Ctl::ckbBatterySaver) ? 3 : 2;
        break;
    default:
        return;
    }
    CalcBattery(state_, view_);
}
