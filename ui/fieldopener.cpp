#include "ui/fieldopener.h"

#include "core/entryhandlers.h"
#include "core/fieldtexts.h"
#include "core/selectionhandlers.h"
#include "layout/besideplacement.h"
#include "ui/fieldwindow.h"
#include "ui/resultbox.h"

#include <QAbstractButton>
#include <QAction>
#include <QEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QScreen>
#include <QTimer>
#include <QWidget>

FieldOpener::FieldOpener(QWidget *window, const std::array<QWidget *, CtlCount> &controls, const CalcState &state,
                         const ControlView &shown)
    : QObject(window), window_(window), state_(state), shown_(shown)
{
    command_ =
        new QAction(QStringLiteral("&")
                        + QString::fromUtf8(FieldTexts::OpenCommand.data(), qsizetype(FieldTexts::OpenCommand.size())),
                    this);
    command_->setObjectName(QStringLiteral("openFieldWindow"));
    command_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
    command_->setShortcutContext(Qt::WindowShortcut);
    connect(command_, &QAction::triggered, this, &FieldOpener::Open);
    window_->addAction(command_);
    window_->installEventFilter(this);

    // Clicks the controls keep for themselves (an entry's own menu) never get here.
    window_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(window_, &QWidget::customContextMenuRequested, this, &FieldOpener::ShowMenu);

    // Connected after the event binding's: the handlers have run when these come.
    for (std::size_t i = 0; i < CtlCount; ++i) {
        const Ctl id = static_cast<Ctl>(i);
        if (EntryHandlers::IsEntry(id))
            connect(static_cast<QLineEdit *>(controls[i]), &QLineEdit::textChanged, this,
                    &FieldOpener::OnCalculatorChanged);
        else if (SelectionHandlers::IsSelection(id))
            connect(static_cast<QAbstractButton *>(controls[i]), &QAbstractButton::toggled, this,
                    &FieldOpener::OnCalculatorChanged);
        else if (auto *box = qobject_cast<ResultBox *>(controls[i]))
            // A result a handler writes with no entry's text changing (a value put back): once
            // the handler is done.
            connect(box, &ResultBox::textChanged, this,
                    [this] { QTimer::singleShot(0, this, &FieldOpener::OnCalculatorChanged); });
    }
}

void FieldOpener::Open()
{
    if (!field_) {
        field_ = new FieldWindow(window_, state_, shown_);
        PlaceBesideCalculator();
    } else
        field_->Refresh(true);
    field_->show();
    field_->raise();
    field_->activateWindow();
}

void FieldOpener::PlaceBesideCalculator()
{
    const QScreen *screen = window_->screen();
    if (!screen)
        return;
    field_->adjustSize();
    // The field window's frame is not known before it is shown: the calculator's is taken for it.
    const QRect frame = window_->frameGeometry();
    const QSize margins = frame.size() - window_->geometry().size();
    const QRect free = screen->availableGeometry();
    const ScreenRect place =
        PlaceBeside({frame.x(), frame.y(), frame.width(), frame.height()}, field_->width() + margins.width(),
                    field_->height() + margins.height(), {free.x(), free.y(), free.width(), free.height()});
    field_->move(place.left, place.top);
}

bool FieldOpener::eventFilter(QObject *watched, QEvent *event)
{
    // The field window goes with the calculator: the program ends when the calculator closes.
    if (watched == window_ && event->type() == QEvent::Close && field_)
        field_->close();
    return false;
}

void FieldOpener::ShowMenu(const QPoint &at)
{
    auto *menu = new QMenu(window_);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addAction(command_);
    menu->popup(window_->mapToGlobal(at));
}

void FieldOpener::OnCalculatorChanged()
{
    if (field_ && field_->isVisible())
        field_->Refresh(true);
}

FieldWindow *FieldOpener::Window() const
{
    return field_;
}
