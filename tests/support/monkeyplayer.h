#pragma once

#include "tests/support/monkeyaction.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>

#include <memory>

class CalculatorWindow;
class QMessageBox;

// Plays monkey actions on a window the way a user makes them, and dismisses every message box
// as it appears: either through the view's message hook, or by finding the real box.
class MonkeyPlayer : public QObject {
public:
    enum class Boxes { Hooked, Real };

    MonkeyPlayer(CalculatorWindow &window, Boxes boxes);
    ~MonkeyPlayer() override;

    void Play(const MonkeyAction &action);

    // "title: text" of every message shown so far.
    const QStringList &Messages() const;
    // How many real boxes were the active window when dismissed.
    int ActiveBoxes() const;
    // What was wrong with a message box, if anything: an unknown text or title, a button
    // other than one OK, an icon.
    const QStringList &BoxFaults() const;

private:
    void Record(const QString &text, const QString &title);
    void ChooseFromMenu(const QString &item);
    void SwitchAway();
    void DismissRealBox();

    CalculatorWindow &window_;
    Boxes boxes_;
    QTimer dismisser_;
    QPointer<QMessageBox> waiting_;
    // Set while a box is being answered: the box may wait for its last frame meanwhile.
    bool dismissing_ = false;
    QElapsedTimer waited_;
    int activeBoxes_ = 0;
    int dismissals_ = 0;
    QStringList messages_;
    QStringList faults_;
    std::unique_ptr<QWidget> other_;
};
