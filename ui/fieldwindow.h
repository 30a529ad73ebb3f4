#pragma once

#include "core/fieldconditions.h"
#include "core/fieldpanel.h"
#include "core/fieldreport.h"

#include <QString>
#include <QWidget>

#include <array>
#include <functional>
#include <optional>

class ControlView;
class QCheckBox;
class QDateEdit;
class QKeyEvent;
class QLabel;
class QLineEdit;
class ResultBox;
class UseBar;
struct CalcState;

// The window beside the calculator with its three panels: where the charge goes, the field
// conditions with the replace-by date, and the life the battery must reach. It shows the report
// the core builds from the calculator as it stands; its entries follow the calculator's rules.
class FieldWindow : public QWidget {
    Q_OBJECT
public:
    using MessageFunction = std::function<void(const QString &text, const QString &title)>;

    FieldWindow(QWidget *calculator, const CalcState &state, const ControlView &shown);

    // Shows the report for the calculator and the field inputs as they are now. After a change in
    // the calculator the self-discharge entry also follows the battery chosen.
    void Refresh(bool calculatorChanged);
    const FieldReport &Report() const { return report_; }

    QLineEdit *Entry(FieldEntry entry) const { return entries_[static_cast<std::size_t>(entry)]; }
    // Replaces the message box, for instance to record messages in tests.
    void SetMessageFunction(MessageFunction function);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    QWidget *BuildUses();
    QWidget *BuildConditions();
    QWidget *BuildTarget();
    QLineEdit *AddEntry(FieldEntry entry, QWidget *panel);
    ResultBox *AddResult(const QString &name, QWidget *panel);
    // The check on leaving an entry or pressing Enter in it; refused, the entry shows its kept
    // value again and keeps the focus once the message is answered.
    void Check(FieldEntry entry);
    // The key filter and the greatest length for a key pressed in the entry: whether it is kept out.
    bool KeepsOut(FieldEntry entry, const QLineEdit &edit, const QKeyEvent &key) const;
    std::optional<FieldEntry> EntryOf(const QObject *watched) const;
    Ctl Battery() const;

    const CalcState &state_;
    const ControlView &shown_;
    FieldPanel panel_;
    FieldReport report_;
    MessageFunction message_;
    // While a refusal waits for its message: the focus moves it makes are no leaving.
    bool refusing_ = false;
    bool closing_ = false;

    std::array<QLineEdit *, 4> entries_{};
    std::array<ResultBox *, 6> useValues_{};
    std::array<ResultBox *, 6> useShares_{};
    std::array<QLabel *, 6> useNames_{};
    UseBar *bar_ = nullptr;
    QCheckBox *conditionsOn_ = nullptr;
    QLabel *offNote_ = nullptr;
    QLabel *noFigures_ = nullptr;
    std::array<QLabel *, 5> chainLabels_{};
    std::array<ResultBox *, 5> chainValues_{};
    std::array<QLabel *, 5> chainUnits_{};
    ResultBox *fieldLife_ = nullptr;
    ResultBox *transmissions_ = nullptr;
    QDateEdit *installed_ = nullptr;
    ResultBox *replaceBy_ = nullptr;
    ResultBox *mostUses_ = nullptr;
    ResultBox *smallestCapacity_ = nullptr;
};
