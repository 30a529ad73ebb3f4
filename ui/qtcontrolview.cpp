#include "ui/qtcontrolview.h"

#include "core/controlevents.h"
#include "ui/messagebox.h"
#include "ui/platform/windowactivation.h"
#include "ui/platform/windowstateguard.h"
#include "ui/resultbox.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QSignalBlocker>

#include <algorithm>

namespace {

QString ToQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

QtControlView::QtControlView(QWidget *window, const std::array<QWidget *, CtlCount> &controls,
                             const QString &decimalSeparator)
    : window_(window), controls_(controls), separator_(decimalSeparator.toStdString())
{
    message_ = [this](const QString &text, const QString &title) { MessageBox::ShowPlain(window_, text, title); };
}

void QtControlView::SetEvents(ControlEvents *events)
{
    events_ = events;
}

void QtControlView::SetMessageFunction(MessageFunction function)
{
    message_ = std::move(function);
}

std::string QtControlView::Text(Ctl id) const
{
    QWidget *w = controls_[Index(id)];
    if (auto *edit = qobject_cast<QLineEdit *>(w))
        return edit->text().toStdString();
    if (auto *label = qobject_cast<QLabel *>(w))
        return label->text().toStdString();
    if (auto *button = qobject_cast<QAbstractButton *>(w))
        return button->text().toStdString();
    return {};
}

void QtControlView::SetText(Ctl id, std::string_view text)
{
    QWidget *w = controls_[Index(id)];
    const QString value = ToQString(text);
    if (auto *edit = qobject_cast<QLineEdit *>(w)) {
        if (edit->text() != value)
            edit->setText(value);
    } else if (auto *box = qobject_cast<ResultBox *>(w)) {
        box->SetText(value);
    } else if (auto *label = qobject_cast<QLabel *>(w)) {
        label->setText(value);
    } else if (auto *button = qobject_cast<QAbstractButton *>(w)) {
        button->setText(value);
    }
}

void QtControlView::SetVisible(Ctl id, bool visible)
{
    controls_[Index(id)]->setVisible(visible);
}

void QtControlView::SetColor(Ctl id, bool background, Rgb color)
{
    QWidget *w = controls_[Index(id)];
    const bool isEdit = qobject_cast<QLineEdit *>(w) != nullptr;
    const QPalette::ColorRole role =
        background ? (isEdit ? QPalette::Base : QPalette::Window) : (isEdit ? QPalette::Text : QPalette::WindowText);
    QPalette palette = w->palette();
    palette.setColor(role, QColor(color.red, color.green, color.blue));
    w->setPalette(palette);
}

void QtControlView::SetBackColor(Ctl id, Rgb color)
{
    SetColor(id, true, color);
}

void QtControlView::SetForeColor(Ctl id, Rgb color)
{
    SetColor(id, false, color);
}

void QtControlView::SetSelection(Ctl id, int start, int length)
{
    if (auto *edit = qobject_cast<QLineEdit *>(controls_[Index(id)])) {
        const int size = static_cast<int>(edit->text().size());
        start = std::clamp(start, 0, size);
        edit->setSelection(start, std::min(length, size - start));
    }
}

void QtControlView::SetFocus(Ctl id)
{
    controls_[Index(id)]->setFocus(Qt::OtherFocusReason);
}

bool QtControlView::IsChecked(Ctl id) const
{
    auto *button = qobject_cast<QAbstractButton *>(controls_[Index(id)]);
    return button && button->isChecked();
}

void QtControlView::Uncheck(Ctl id)
{
    auto *button = qobject_cast<QAbstractButton *>(controls_[Index(id)]);
    if (!button || !button->isChecked())
        return;
    {
        // The binding would deliver the change as well; the handler runs once, from here.
        const QSignalBlocker blocker(button);
        button->setChecked(false);
    }
    if (events_)
        events_->Clicked(id);
}

void QtControlView::ShowMessage(std::string_view text, std::string_view title)
{
    message_(ToQString(text), ToQString(title));
    WindowActivation::TakeBack(window_);
}

std::string_view QtControlView::DecimalSeparator() const
{
    return separator_;
}
