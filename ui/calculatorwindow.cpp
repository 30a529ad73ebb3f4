#include "ui/calculatorwindow.h"

#include "core/windowhandlers.h"
#include "layout/layout.h"
#include "ui/accessibility/accessiblefactory.h"
#include "ui/accessibility/focusannouncer.h"
#include "ui/eventbinding.h"
#include "ui/fieldopener.h"
#include "ui/focuschain.h"
#include "ui/platform/framesettle.h"
#include "ui/platform/windowactivation.h"
#include "ui/platform/windowplacement.h"
#include "ui/platform/windowstateguard.h"
#include "ui/qtcontrolview.h"
#include "ui/resultnavigation.h"
#include "ui/windowbuilder.h"
#include "ui/windowstyle.h"

#include <QIcon>
#include <QLocale>

CalculatorWindow::CalculatorWindow(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
{
    // The artwork lives in this static library: its resources are not registered by themselves.
    Q_INIT_RESOURCE(resources);
    AccessibleFactory::Install();
    setObjectName(QString::fromUtf8(Layout::WindowName));
    setWindowTitle(QString::fromUtf8(Layout::Title));
    setWindowIcon(QIcon(QStringLiteral(":/zmr/icon.svg")));
    setFixedSize(Layout::Pixels(Layout::ClientWidth), Layout::Pixels(Layout::ClientHeight));
    setFont(WindowStyle::Font(FontStyle::Regular));
    setPalette(WindowStyle::Palette(White, Black));
    setAutoFillBackground(true);

    controls_ = WindowBuilder::Build(this, font());
    view_ = std::make_unique<QtControlView>(this, controls_, QLocale().decimalPoint());
    handlers_ = std::make_unique<WindowHandlers>(state_, *view_);
    view_->SetEvents(handlers_.get());
    handlers_->Loaded();

    // Connected after the initial texts and selections are in place, so building runs no handler.
    binding_ = new EventBinding(this, controls_, *handlers_);
    new WindowPlacement(this);
    new WindowActivation(this);
    new WindowStateGuard(this, WindowStateGuard::Minimized::Kept);

    focusChain_ = std::make_unique<FocusChain>(controls_);
    new ResultNavigation(this, controls_);
    new FocusAnnouncer(this);
    // Beside the calculator, opened from its context menu or a shortcut: nothing of it moves.
    fieldOpener_ = new FieldOpener(this, controls_, state_, *view_);

    Control(Layout::StartFocus())->setFocus(Qt::OtherFocusReason);
}

CalculatorWindow::~CalculatorWindow()
{
    FrameSettle::BeforeHide(this);
    // The controls outlive this object's members: they must not reach the handlers any more.
    binding_->Detach();
}

void CalculatorWindow::closeEvent(QCloseEvent *event)
{
    FrameSettle::BeforeHide(this);
    QWidget::closeEvent(event);
}

QWidget *CalculatorWindow::Control(Ctl id) const
{
    return controls_[Index(id)];
}

const CalcState &CalculatorWindow::State() const
{
    return state_;
}

QtControlView &CalculatorWindow::View() const
{
    return *view_;
}

bool CalculatorWindow::focusNextPrevChild(bool next)
{
    return focusChain_->Move(next);
}
