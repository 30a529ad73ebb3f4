#include "ui/fieldwindow.h"

#include "core/controlview.h"
#include "core/entrylimits.h"
#include "core/fieldpanel.h"
#include "core/fieldtexts.h"
#include "core/replacedate.h"
#include "ui/messagebox.h"
#include "ui/platform/windowactivation.h"
#include "ui/resultbox.h"
#include "ui/usebar.h"
#include "ui/windowstyle.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDate>
#include <QDateEdit>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHideEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QShortcut>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>

namespace {

QString Q(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::chrono::year_month_day FromQDate(QDate date)
{
    return std::chrono::year_month_day{std::chrono::year{date.year()}, std::chrono::month{unsigned(date.month())},
                                       std::chrono::day{unsigned(date.day())}};
}

QDate ToQDate(std::chrono::year_month_day date)
{
    return QDate(int(date.year()), int(unsigned(date.month())), int(unsigned(date.day())));
}

QLabel *Label(std::string_view text, QWidget *parent)
{
    auto *label = new QLabel(Q(text), parent);
    label->setTextFormat(Qt::PlainText);
    return label;
}

constexpr std::array<FieldEntry, 3> ConditionEntries{FieldEntry::Temperature, FieldEntry::SelfDischarge,
                                                     FieldEntry::Reserve};

} // namespace

FieldWindow::FieldWindow(QWidget *calculator, const CalcState &state, const ControlView &shown)
    : QWidget(calculator, Qt::Window), state_(state), shown_(shown), panel_(std::string(shown.DecimalSeparator()))
{
    setObjectName(QStringLiteral("fieldWindow"));
    setWindowTitle(Q(FieldTexts::Title));
    setFont(WindowStyle::Font(FontStyle::Regular));
    setPalette(WindowStyle::Palette(White, Black));
    setAutoFillBackground(true);
    message_ = [this](const QString &text, const QString &title) { MessageBox::ShowPlain(this, text, title); };

    auto *column = new QVBoxLayout(this);
    column->setSizeConstraint(QLayout::SetFixedSize);
    column->addWidget(BuildUses());
    column->addWidget(BuildConditions());
    column->addWidget(BuildTarget());

    // Escape closes the window, as it does a dialog.
    auto *close = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(close, &QShortcut::activated, this, &QWidget::close);
    new WindowActivation(this);
    Refresh(true);
}

void FieldWindow::SetMessageFunction(MessageFunction function)
{
    message_ = std::move(function);
}

QLineEdit *FieldWindow::AddEntry(FieldEntry entry, QWidget *panel)
{
    auto *edit = new QLineEdit(panel);
    edit->setObjectName(Q(FieldPanel::EntryName(entry)));
    edit->setAccessibleName(Q(FieldTexts::Question(entry)));
    edit->setAccessibleDescription(Q(FieldLimitMessage(entry, shown_.DecimalSeparator())));
    edit->setMaxLength(12);
    edit->setText(Q(panel_.Text(entry, Battery())));
    edit->installEventFilter(this);
    entries_[static_cast<std::size_t>(entry)] = edit;
    connect(edit, &QLineEdit::textChanged, this, [this, entry, edit](const QString &text) {
        // An edit the key filter never saw (a paste, a drop, an input method) that it would not
        // have let in leaves the entry as it was.
        if (!panel_.Accepts(entry, text.toStdString())) {
            const QSignalBlocker blocker(edit);
            edit->setText(Q(panel_.Text(entry, Battery())));
            return;
        }
        panel_.Edit(entry, text.toStdString());
        Refresh(false);
    });
    connect(edit, &QLineEdit::returnPressed, this, [this, entry] { Check(entry); });
    return edit;
}

ResultBox *FieldWindow::AddResult(const QString &name, QWidget *panel)
{
    auto *box = new ResultBox(QString(), panel);
    box->setAccessibleName(name);
    // Reached by Tab here: this window's results are read one after another.
    box->setFocusPolicy(Qt::StrongFocus);
    box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    box->setMinimumWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("000000.0")));
    return box;
}

QWidget *FieldWindow::BuildUses()
{
    auto *panel = new QGroupBox(Q(FieldTexts::UsesTitle), this);
    auto *grid = new QGridLayout(panel);
    for (std::size_t i = 0; i < DailyUseParts.size(); ++i) {
        const int row = int(i);
        auto *key = new QLabel(panel);
        key->setFixedSize(12, 12);
        key->setAutoFillBackground(true);
        QPalette colour = key->palette();
        colour.setColor(QPalette::Window, UseBar::PartColour(i));
        key->setPalette(colour);
        grid->addWidget(key, row, 0);
        const QString name = Q(DailyUseParts[i].name);
        useNames_[i] = Label(DailyUseParts[i].name, panel);
        grid->addWidget(useNames_[i], row, 1);
        useValues_[i] = AddResult(name + QStringLiteral(", ") + Q(FieldTexts::MahADay), panel);
        useValues_[i]->setObjectName(QStringLiteral("use%1").arg(i));
        grid->addWidget(useValues_[i], row, 2);
        grid->addWidget(Label(FieldTexts::MahADay, panel), row, 3);
        useShares_[i] = AddResult(name + QStringLiteral(", ") + Q(FieldTexts::Share) + QStringLiteral(" %"), panel);
        useShares_[i]->setObjectName(QStringLiteral("share%1").arg(i));
        grid->addWidget(useShares_[i], row, 4);
        grid->addWidget(Label("%", panel), row, 5);
    }
    bar_ = new UseBar(panel);
    bar_->setObjectName(QStringLiteral("useBar"));
    bar_->setAccessibleName(Q(FieldTexts::UsesBar));
    grid->addWidget(bar_, int(DailyUseParts.size()), 0, 1, 6);
    return panel;
}

QWidget *FieldWindow::BuildConditions()
{
    auto *panel = new QGroupBox(Q(FieldTexts::ConditionsTitle), this);
    auto *grid = new QGridLayout(panel);
    int row = 0;
    conditionsOn_ = new QCheckBox(Q(FieldTexts::ConditionsOn), panel);
    conditionsOn_->setObjectName(Q(FieldPanel::SwitchName));
    connect(conditionsOn_, &QCheckBox::toggled, this, [this](bool on) {
        panel_.SetConditionsOn(on);
        Refresh(false);
    });
    grid->addWidget(conditionsOn_, row++, 0, 1, 3);
    for (FieldEntry entry : ConditionEntries) {
        QLabel *question = Label(FieldTexts::Question(entry), panel);
        QLineEdit *edit = AddEntry(entry, panel);
        question->setBuddy(edit);
        grid->addWidget(question, row, 0);
        grid->addWidget(edit, row++, 1);
    }
    noFigures_ = Label(FieldTexts::NoFigures, panel);
    grid->addWidget(noFigures_, row++, 0, 1, 3);
    offNote_ = Label(FieldTexts::ConditionsOff, panel);
    grid->addWidget(offNote_, row++, 0, 1, 3);
    for (std::size_t i = 0; i < chainValues_.size(); ++i) {
        chainLabels_[i] = Label("", panel);
        chainValues_[i] = AddResult(QString(), panel);
        chainValues_[i]->setObjectName(QStringLiteral("chain%1").arg(i));
        grid->addWidget(chainLabels_[i], row, 0);
        grid->addWidget(chainValues_[i], row, 1);
        chainUnits_[i] = Label("mAH", panel);
        grid->addWidget(chainUnits_[i], row++, 2);
    }
    fieldLife_ = AddResult(Q(FieldTexts::FieldLife), panel);
    fieldLife_->setObjectName(Q(FieldPanel::LifeName));
    grid->addWidget(Label(FieldTexts::FieldLife, panel), row, 0);
    grid->addWidget(fieldLife_, row, 1);
    grid->addWidget(Label("Days", panel), row++, 2);
    transmissions_ = AddResult(Q(FieldTexts::FieldTransmissions), panel);
    transmissions_->setObjectName(QStringLiteral("fieldTransmissions"));
    grid->addWidget(Label(FieldTexts::FieldTransmissions, panel), row, 0);
    grid->addWidget(transmissions_, row, 1);
    grid->addWidget(Label("Transmissions", panel), row++, 2);

    installed_ = new QDateEdit(QDate::currentDate(), panel);
    installed_->setObjectName(QStringLiteral("fieldInstalled"));
    installed_->setAccessibleName(Q(FieldTexts::Installed));
    installed_->setCalendarPopup(true);
    installed_->setDateRange(QDate(ReplaceDate::FirstYear, 1, 1), QDate(ReplaceDate::LastYear, 12, 31));
    connect(installed_, &QDateEdit::dateChanged, this, [this](QDate date) {
        panel_.SetInstalled(date.toString(Qt::ISODate).toStdString());
        Refresh(false);
    });
    QLabel *installedLabel = Label(FieldTexts::Installed, panel);
    installedLabel->setBuddy(installed_);
    grid->addWidget(installedLabel, row, 0);
    grid->addWidget(installed_, row++, 1, 1, 2);
    replaceBy_ = AddResult(Q(FieldTexts::ReplaceBy), panel);
    replaceBy_->setObjectName(QStringLiteral("replaceBy"));
    replaceBy_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    grid->addWidget(Label(FieldTexts::ReplaceBy, panel), row, 0);
    grid->addWidget(replaceBy_, row++, 1, 1, 2);
    return panel;
}

QWidget *FieldWindow::BuildTarget()
{
    auto *panel = new QGroupBox(Q(FieldTexts::TargetTitle), this);
    auto *grid = new QGridLayout(panel);
    QLabel *question = Label(FieldTexts::Question(FieldEntry::TargetDays), panel);
    QLineEdit *edit = AddEntry(FieldEntry::TargetDays, panel);
    question->setBuddy(edit);
    grid->addWidget(question, 0, 0);
    grid->addWidget(edit, 0, 1);
    mostUses_ = AddResult(Q(FieldTexts::MostUses), panel);
    mostUses_->setObjectName(Q(FieldPanel::MostUsesName));
    grid->addWidget(Label(FieldTexts::MostUses, panel), 1, 0);
    grid->addWidget(mostUses_, 1, 1);
    smallestCapacity_ = AddResult(Q(FieldTexts::SmallestCapacity), panel);
    smallestCapacity_->setObjectName(Q(FieldPanel::SmallestCapacityName));
    grid->addWidget(Label(FieldTexts::SmallestCapacity, panel), 2, 0);
    grid->addWidget(smallestCapacity_, 2, 1);
    grid->addWidget(Label("mAH", panel), 2, 2);
    return panel;
}

void FieldWindow::Refresh(bool calculatorChanged)
{
    panel_.SetToday(FromQDate(QDate::currentDate()));
    report_ = panel_.Report(state_, shown_);

    std::array<double, 6> shares{};
    for (std::size_t i = 0; i < report_.breakdown.size(); ++i) {
        useValues_[i]->SetText(Q(report_.breakdown[i].mahText));
        useShares_[i]->SetText(Q(report_.breakdown[i].shareText));
        shares[i] = report_.breakdown[i].sharePercent;
    }
    bar_->SetShares(shares, Q(FieldTexts::UsesLine(report_)));

    {
        const QSignalBlocker blocker(conditionsOn_);
        conditionsOn_->setChecked(panel_.Inputs().conditionsOn);
    }
    // Until the user types one, self-discharge shows the figure of the battery chosen.
    QLineEdit *selfDischarge = Entry(FieldEntry::SelfDischarge);
    if (calculatorChanged && !selfDischarge->hasFocus()) {
        const QSignalBlocker blocker(selfDischarge);
        selfDischarge->setText(Q(panel_.Text(FieldEntry::SelfDischarge, Battery())));
    }

    const bool on = report_.field.has_value();
    offNote_->setVisible(!on);
    noFigures_->setVisible(on && report_.field->noFigures);
    for (std::size_t i = 0; i < chainValues_.size(); ++i) {
        chainLabels_[i]->setVisible(on);
        chainValues_[i]->setVisible(on);
        chainUnits_[i]->setVisible(on);
        if (on) {
            const FieldReport::Field::Step &step = report_.field->chain[i];
            chainLabels_[i]->setText(Q(step.label));
            chainValues_[i]->setAccessibleName(Q(step.label));
            chainValues_[i]->SetText(Q(step.value));
        } else {
            chainValues_[i]->SetText(QString());
        }
    }
    fieldLife_->SetText(on ? Q(report_.field->life.lifeText) : QString());
    fieldLife_->setAccessibleDescription(on ? Q(report_.field->ChainLine()) : Q(FieldTexts::ConditionsOff));
    transmissions_->SetText(on ? Q(report_.field->life.transmissionsText) : QString());
    replaceBy_->SetText(QLocale().toString(ToQDate(report_.replaceBy), QLocale::LongFormat));

    const auto answer = [](const std::optional<int> &value) {
        return value ? QString::number(*value) : Q(NoneWithinLimits);
    };
    mostUses_->SetText(report_.target ? answer(report_.target->mostUsesPerDay) : QString());
    smallestCapacity_->SetText(report_.target ? answer(report_.target->smallestCapacityMah) : QString());
}

void FieldWindow::Check(FieldEntry entry)
{
    QLineEdit *edit = Entry(entry);
    const FieldPanel::Leaving leaving = panel_.Leave(entry, Battery());
    if (!leaving.restored) {
        const QSignalBlocker blocker(edit);
        edit->setText(Q(panel_.Text(entry, Battery())));
        Refresh(false);
        return;
    }
    refusing_ = true;
    // After the focus change that brought the check has ended: the message box and the return
    // of the focus would otherwise run inside it. An emptied entry gets its value back silently.
    QTimer::singleShot(0, this, [this, edit, entry, leaving] {
        if (!leaving.message.empty())
            message_(Q(leaving.message), Q(leaving.title));
        {
            const QSignalBlocker blocker(edit);
            edit->setText(Q(panel_.Text(entry, Battery())));
        }
        Refresh(false);
        WindowActivation::TakeBack(this);
        edit->setFocus(Qt::OtherFocusReason);
        edit->selectAll();
        refusing_ = false;
    });
}

std::optional<FieldEntry> FieldWindow::EntryOf(const QObject *watched) const
{
    for (std::size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i] == watched)
            return static_cast<FieldEntry>(i);
    return std::nullopt;
}

Ctl FieldWindow::Battery() const
{
    return ChosenBattery(shown_);
}

bool FieldWindow::KeepsOut(FieldEntry entry, const QLineEdit &edit, const QKeyEvent &key) const
{
    // Shortcuts (select all, copy, paste) and keys that type nothing are the entry's own.
    const QString text = key.text();
    if (key.key() == Qt::Key_Backspace || text.size() != 1 || text.front().unicode() < 0x20
        || (key.modifiers() & Qt::ControlModifier))
        return false;
    if (!panel_.KeyPasses(entry, text.front().unicode()))
        return true;
    const qsizetype length = edit.text().size() - edit.selectedText().size() + 1;
    return !FieldPanel::Fits(entry, static_cast<std::size_t>(length));
}

bool FieldWindow::eventFilter(QObject *watched, QEvent *event)
{
    const std::optional<FieldEntry> entry = EntryOf(watched);
    if (!entry)
        return QWidget::eventFilter(watched, event);
    const auto reason = [event] { return static_cast<QFocusEvent *>(event)->reason(); };
    // Another window taking the keyboard, or a popup, leaves the entry where it is: no visit ends
    // and none begins.
    const auto betweenWindows = [&] {
        return reason() == Qt::ActiveWindowFocusReason || reason() == Qt::PopupFocusReason;
    };
    switch (event->type()) {
    case QEvent::KeyPress:
        if (KeepsOut(*entry, *static_cast<QLineEdit *>(watched), *static_cast<QKeyEvent *>(event)))
            return true;
        break;
    case QEvent::FocusIn:
        if (!refusing_ && !betweenWindows()) {
            panel_.Focus(*entry, Battery());
            // The whole text selected, as in every entry of the calculator, so that typing replaces
            // it: once the click that brought the focus has placed the caret.
            QTimer::singleShot(0, static_cast<QLineEdit *>(watched), &QLineEdit::selectAll);
        }
        break;
    case QEvent::FocusOut:
        if (!refusing_ && !closing_ && !betweenWindows())
            Check(*entry);
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void FieldWindow::closeEvent(QCloseEvent *event)
{
    // Closing checks nothing: an entry left unfinished shows its kept value when the window opens again.
    closing_ = true;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        const auto entry = static_cast<FieldEntry>(i);
        // The entry being typed in keeps what it stood at before, or what was typed if it stands.
        if (entries_[i]->hasFocus())
            panel_.Leave(entry, Battery());
        const QSignalBlocker blocker(entries_[i]);
        entries_[i]->setText(Q(panel_.Text(entry, Battery())));
    }
    QWidget::closeEvent(event);
    closing_ = false;
}

void FieldWindow::hideEvent(QHideEvent *event)
{
    // Where no window manager hands the keyboard back, the calculator takes it.
    if (!event->spontaneous())
        WindowActivation::TakeBack(parentWidget());
    QWidget::hideEvent(event);
}
