#include "tests/support/monkeyplayer.h"

#include "tests/support/activewindow.h"
#include "tests/support/monkeychecks.h"

#include "ui/calculatorwindow.h"
#include "ui/platform/framesettle.h"
#include "ui/qtcontrolview.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QScopedValueRollback>
#include <QTest>
#include <QWindow>

MonkeyPlayer::MonkeyPlayer(CalculatorWindow &window, Boxes boxes) : window_(window), boxes_(boxes)
{
    if (boxes_ == Boxes::Hooked) {
        window_.View().SetMessageFunction([this](const QString &text, const QString &title) { Record(text, title); });
    } else {
        // Fires inside the box's own event loop.
        dismisser_.setInterval(0);
        connect(&dismisser_, &QTimer::timeout, this, &MonkeyPlayer::DismissRealBox);
        dismisser_.start();
    }
}

MonkeyPlayer::~MonkeyPlayer()
{
    if (boxes_ == Boxes::Hooked)
        window_.View().SetMessageFunction([](const QString &, const QString &) {});
}

const QStringList &MonkeyPlayer::Messages() const
{
    return messages_;
}

int MonkeyPlayer::ActiveBoxes() const
{
    return activeBoxes_;
}

const QStringList &MonkeyPlayer::BoxFaults() const
{
    return faults_;
}

void MonkeyPlayer::Record(const QString &text, const QString &title)
{
    messages_ << title + QStringLiteral(": ") + text;
    if (!MonkeyChecks::IsKnownMessage(text, title))
        faults_ << QStringLiteral("unknown message \"%1\" titled \"%2\"").arg(text, title);
}

void MonkeyPlayer::DismissRealBox()
{
    auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    if (dismissing_ || !box || !box->isVisible())
        return;
    const QScopedValueRollback answering(dismissing_, true);
    // A user answers a box once it is in front; a window system that never activates it is
    // not waited for long.
    if (box != waiting_) {
        waiting_ = box;
        waited_.start();
    }
    if (!box->isActiveWindow() && waited_.elapsed() < 500)
        return;
    waiting_ = nullptr;
    activeBoxes_ += box->isActiveWindow();
    Record(box->text(), box->windowTitle());
    const QList<QAbstractButton *> buttons = box->buttons();
    if (buttons.size() != 1 || box->standardButton(buttons.front()) != QMessageBox::Ok)
        faults_ << QStringLiteral("the box \"%1\" has other buttons than one OK").arg(box->windowTitle());
    if (box->icon() != QMessageBox::NoIcon)
        faults_ << QStringLiteral("the box \"%1\" has an icon").arg(box->windowTitle());

    // In turn every way a user dismisses the box.
    QWidget *ok = buttons.isEmpty() ? static_cast<QWidget *>(box) : buttons.front();
    switch (dismissals_++ % 5) {
    case 0:
        QTest::mouseClick(ok, Qt::LeftButton);
        break;
    case 1:
        QTest::keyClick(box, Qt::Key_Return);
        break;
    case 2:
        QTest::keyClick(box, Qt::Key_Escape);
        break;
    case 3:
        QTest::keyClick(ok, Qt::Key_Space);
        break;
    default:
        box->close();
        break;
    }
}

void MonkeyPlayer::ChooseFromMenu(const QString &item)
{
    if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
        QAction *chosen = nullptr;
        for (QAction *a : menu->actions()) {
            QString name = a->text();
            name = name.left(name.indexOf(u'\t')).remove(u'&');
            if (name == item && a->isEnabled() && a->isVisible())
                chosen = a;
        }
        if (chosen)
            menu->setActiveAction(chosen);
        FrameSettle::BeforeHide(menu);
        QTest::keyClick(menu, chosen ? Qt::Key_Return : Qt::Key_Escape);
    }
    while (QWidget *popup = QApplication::activePopupWidget()) {
        FrameSettle::BeforeHide(popup);
        popup->close();
    }
}

void MonkeyPlayer::SwitchAway()
{
    if (!other_) {
        other_ = std::make_unique<QWidget>();
        other_->setWindowTitle(QStringLiteral("Another program"));
        other_->setGeometry(20, 40, 200, 100);
    }
    other_->show();
    other_->activateWindow();
    // Whether it came to the front matters less than this window's coming back.
    (void)ActiveWindow::Wait(other_.get(), 2000);
    // The other program closes. A window manager gives the activation back by itself, and may
    // refuse a program's own request for it; without one the request is what brings it back.
    FrameSettle::BeforeHide(other_.get());
    other_->hide();
    window_.activateWindow();
    // Whether it is active again is checked after every action.
    (void)ActiveWindow::Wait(&window_, 2000);
}

void MonkeyPlayer::Play(const MonkeyAction &action)
{
    QWindow *handle = window_.windowHandle();
    switch (action.kind) {
    case MonkeyAction::Kind::Key:
        QTest::sendKeyEvent(QTest::Click, handle, action.key, action.text, action.modifiers);
        break;
    case MonkeyAction::Kind::Click:
    case MonkeyAction::Kind::Menu: {
        QWidget *target = window_.Control(action.target);
        if (!target->isVisible())
            return;
        const QPoint local(int(action.at.x() * target->width()), int(action.at.y() * target->height()));
        const bool menu = action.kind == MonkeyAction::Kind::Menu;
        QTest::mouseClick(handle, menu ? Qt::RightButton : Qt::LeftButton, Qt::NoModifier,
                          target->mapTo(&window_, local));
        if (menu)
            ChooseFromMenu(action.text);
        break;
    }
    case MonkeyAction::Kind::SwitchAway:
        SwitchAway();
        break;
    case MonkeyAction::Kind::Paste:
        switch (action.way) {
        case MonkeyAction::PasteWay::ShiftInsert:
            QGuiApplication::clipboard()->setText(action.text);
            QTest::sendKeyEvent(QTest::Click, handle, Qt::Key_Insert, QString(), Qt::ShiftModifier);
            break;
        case MonkeyAction::PasteWay::LineEditPaste:
            QGuiApplication::clipboard()->setText(action.text);
            // As the context menu's Paste, which a read-only box does not offer.
            if (auto *edit = qobject_cast<QLineEdit *>(window_.focusWidget()); edit && !edit->isReadOnly())
                edit->paste();
            break;
        case MonkeyAction::PasteWay::InputMethod:
            // An input method sends its text to whatever focused control says it takes some.
            if (QWidget *focus = window_.focusWidget(); focus && focus->inputMethodQuery(Qt::ImEnabled).toBool()) {
                QInputMethodEvent commit;
                commit.setCommitString(action.text);
                QApplication::sendEvent(focus, &commit);
            }
            break;
        }
        break;
    }
    QCoreApplication::processEvents();
    // On Wayland only the compositor gives the activation back, after a box or another window
    // has gone, and a user waits for it.
    if (ActiveWindow::OnWayland())
        (void)ActiveWindow::Wait(&window_, 2000);
}
