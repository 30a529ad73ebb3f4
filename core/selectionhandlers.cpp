#include "core/selectionhandlers.h"

#include "core/calcbattery.h"
#include "core/calcstate.h"
#include "core/controlview.h"
#include "core/numbertext.h"

SelectionHandlers::SelectionHandlers(CalcState &state, ControlView &view)
    : state_(state), view_(view)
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

void SelectionHandlers::ShowCustom(bool shown)
{
    view_.SetVisible(Ctl::txtCustom, shown);
    view_.SetVisible(Ctl::lblCustom, shown);
}

void SelectionHandlers::Clicked(Ctl id)
{
    switch (id) {
    case Ctl::optZMR130:
        state_.TXCurrent = 550;
        break;
    case Ctl::optZMR270:
        state_.TXCurrent = 427;
        break;
    case Ctl::optAlkaline:
        view_.SetText(Ctl::txtCapacity, "14000");
        state_.Capacity = 14000;
        ShowCustom(false);
        break;
    case Ctl::optNiCd:
        view_.SetText(Ctl::txtCapacity, "5000");
        state_.Capacity = 5000;
        ShowCustom(false);
        break;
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
