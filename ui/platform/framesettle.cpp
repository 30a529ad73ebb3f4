#include "ui/platform/framesettle.h"

#include "ui/platform/platform.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace {

// A compositor answers within a frame or two; one that does not (a window out of sight) may
// never answer, and then nothing arrives to collide with.
constexpr int SettleTimeout = 250;

bool settling = false;

} // namespace

FrameSettle::FrameSettle(QWindow *handle) : handle_(handle)
{
}

void FrameSettle::BeforeHide(QWidget *window)
{
    // A timer that runs while waiting may hide another window: that one goes at once rather than
    // nesting a second wait.
    if (settling || !Platform::OnWayland() || !window->isVisible() || !window->windowHandle())
        return;
    settling = true;
    FrameSettle settle(window->windowHandle());
    settle.handle_->installEventFilter(&settle);
    // Qt holds an asked-for update back until the compositor has answered the window's last
    // frame, and sends it at once when nothing is left to answer.
    settle.handle_->requestUpdate();
    QTimer expiry;
    expiry.setSingleShot(true);
    expiry.start(SettleTimeout);
    // What the user types meanwhile waits for the window's own event loop.
    while (!settle.updated_ && expiry.isActive())
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::WaitForMoreEvents);
    // The update can come while Qt's frame thread still holds the window's frame lock, about to
    // wake waiters on the window. Asking again takes that lock on this thread, so it returns only
    // once that thread has let go of the window; the answer to it never reaches a hidden window.
    if (settle.updated_)
        settle.handle_->requestUpdate();
    settling = false;
}

bool FrameSettle::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != handle_ || event->type() != QEvent::UpdateRequest)
        return false;
    // Kept from the window: repainting it would send another frame just before it hides.
    updated_ = true;
    return true;
}
