#include "ui/messagebox.h"

#include "ui/platform/framesettle.h"
#include "ui/platform/windowstateguard.h"

#include <QGridLayout>

void MessageBox::done(int result)
{
    // Every way of dismissing the box ends here, just before it hides.
    FrameSettle::BeforeHide(this);
    QMessageBox::done(result);
}

void MessageBox::ShowPlain(QWidget *parent, const QString &text, const QString &title)
{
    MessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    new WindowStateGuard(&box, WindowStateGuard::Minimized::Dismisses);
    // The window system writes the title in the frame, where a box as narrow as its short
    // text would cut it: make room for the title and the frame's buttons.
    if (auto *grid = qobject_cast<QGridLayout *>(box.layout())) {
        const int width = box.fontMetrics().horizontalAdvance(title) + 160;
        grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                      grid->columnCount());
    }
    box.exec();
}
