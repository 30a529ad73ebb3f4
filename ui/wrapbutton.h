#pragma once

#include <QAbstractButton>
#include <QPaintEvent>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

#include <type_traits>

class QCheckBox;

// An option button or check box whose caption wraps within the control's width; clicking the
// caption or the indicator selects it. It paints itself and otherwise behaves as its base.
template <class Base> class WrapButton : public Base {
public:
    using Base::Base;

    static constexpr int Spacing = 4;

    // Where the caption goes: the control less its indicator.
    QRect CaptionRect() const
    {
        const int indicator = IndicatorSize();
        return this->rect().adjusted(indicator + Spacing, 0, 0, 0);
    }

    int IndicatorSize() const
    {
        QStyleOptionButton option;
        this->initStyleOption(&option);
        const int size = this->style()->pixelMetric(
            IsCheck ? QStyle::PM_IndicatorWidth : QStyle::PM_ExclusiveIndicatorWidth, &option, this);
        return std::min(size, this->height());
    }

protected:
    static constexpr bool IsCheck = std::is_base_of_v<QCheckBox, Base>;

    bool hitButton(const QPoint &pos) const override { return this->rect().contains(pos); }

    void paintEvent(QPaintEvent *) override
    {
        QStylePainter painter(this);
        QStyleOptionButton option;
        this->initStyleOption(&option);

        const int size = IndicatorSize();
        QStyleOptionButton indicator = option;
        indicator.rect = QRect(0, (this->height() - size) / 2, size, size);
        painter.drawPrimitive(IsCheck ? QStyle::PE_IndicatorCheckBox : QStyle::PE_IndicatorRadioButton, indicator);

        const QRect caption = CaptionRect();
        const int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap;
        painter.setPen(this->palette().color(QPalette::WindowText));
        painter.drawText(caption, flags, this->text());

        if (this->hasFocus()) {
            QStyleOptionFocusRect focus;
            focus.initFrom(this);
            // Shown from the start, not only after the first Tab: the window opens with the
            // focus here, and a keyboard user needs to see where.
            focus.state |= QStyle::State_KeyboardFocusChange;
            focus.rect = painter.boundingRect(caption, flags, this->text()).adjusted(-1, 0, 1, 0) & this->rect();
            painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
        }
    }
};
