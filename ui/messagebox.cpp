#include "ui/messagebox.h"

#include "ui/platform/framesettle.h"

void MessageBox::done(int result)
{
    // Every way of dismissing the box ends here, just before it hides.
    FrameSettle::BeforeHide(this);
    QMessageBox::done(result);
}
