#pragma once

#include "core/controlid.h"

#include <QElapsedTimer>
#include <QList>
#include <QMessageBox>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <memory>
#include <optional>

class CalculatorWindow;
class QLineEdit;
class QWidget;

// Works a real calculator window as a user does and records the messages it shows.
class GuiDriver {
public:
    enum class Boxes { Recorded, Real };
    // How a real message box is dismissed.
    enum class Dismissal { ClickOk, PressEnter, PressEscape, CloseBox };

    struct Message {
        QString title;
        QString text;
        QMessageBox::StandardButtons buttons = QMessageBox::Ok;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
    };

    explicit GuiDriver(Boxes boxes = Boxes::Recorded);
    ~GuiDriver();

    // Shows the window, activates it and waits until it is active and the focus is on its first
    // control: before that the window system delivers no focus events.
    bool Show();

    CalculatorWindow &Window() const;
    QWidget *Control(Ctl id) const;
    QLineEdit *Entry(Ctl id) const;
    static std::optional<Ctl> FromName(const QString &name);
    static QString Name(Ctl id);

    QString Text(Ctl id) const;
    // The object name of the control that has the focus, or "(none)".
    QString FocusName() const;
    bool IsHighlighted(Ctl entry) const;
    bool IsAtRest(Ctl entry) const;
    // Every entry but the one with the focus at rest, and that one highlighted; empty when so.
    QString EntryColourProblem() const;

    // Runs a script of user actions and returns what went wrong, or an empty string. Blanks
    // separate nothing; "@name" clicks a control, "<Key>" or "<Ctrl+Key>" presses a named key
    // on the focused control, and any other character is typed there.
    QString Run(const QString &script);
    QString Click(Ctl id, Qt::MouseButton button = Qt::LeftButton);
    QString Press(const QString &keyName);
    void Type(QChar character);

    void SetDismissal(Dismissal how);
    const QList<Message> &Messages() const;
    // "title|text" of each message, in order.
    QStringList MessageLines() const;

private:
    void DismissOpenBox();
    void WaitAfterBox(qsizetype messagesBefore);

    std::unique_ptr<CalculatorWindow> window_;
    QList<Message> messages_;
    QTimer dismisser_;
    QPointer<QMessageBox> openBox_;
    QElapsedTimer openFor_;
    // Set while a box is being answered: the box may wait for its last frame, and this timer
    // keeps firing meanwhile.
    bool dismissing_ = false;
    Dismissal dismissal_ = Dismissal::ClickOk;
};
