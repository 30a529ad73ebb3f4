#include "layout/layoutcontrolview.h"

#include "core/controlevents.h"
#include "layout/layout.h"

LayoutControlView::LayoutControlView(std::string separator) : TextControlView(std::move(separator))
{
    for (const ControlLayout &layout : Layout::Controls())
        Build(layout.id, {layout.text ? layout.text : "", !(layout.flags & Hidden), (layout.flags & Selected) != 0,
                          layout.back, layout.fore});
    BuildFocus(Layout::StartFocus());
}

void LayoutControlView::Press(Ctl id)
{
    const ControlLayout &layout = Layout::Of(id);
    if (layout.kind == Kind::Option) {
        if (IsChecked(id))
            return;
        for (const ControlLayout &other : Layout::Controls())
            if (other.kind == Kind::Option && other.container == layout.container)
                SetChecked(other.id, false);
        SetChecked(id, true);
    } else if (layout.kind == Kind::CheckBox) {
        SetChecked(id, !IsChecked(id));
    } else {
        return;
    }
    if (Events())
        Events()->Clicked(id);
}

WindowSnapshot LayoutControlView::Snapshot() const
{
    WindowSnapshot snapshot;
    snapshot.separator = std::string(DecimalSeparator());
    snapshot.focus = Focus();
    for (const ControlLayout &layout : Layout::Controls()) {
        WindowSnapshot::Control &c = snapshot[layout.id];
        c.name = layout.name;
        c.text = Shown(layout.id);
        c.shown = IsVisible(layout.id);
        c.checked = IsChecked(layout.id);
        c.back = BackColor(layout.id);
        c.fore = ForeColor(layout.id);
    }
    return snapshot;
}
