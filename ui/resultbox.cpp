#include "ui/resultbox.h"

#include <QAccessible>

ResultBox::ResultBox(const QString &text, QWidget *parent) : QLabel(text, parent)
{
    setTextFormat(Qt::PlainText);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // After the interaction flags, which make a label a Tab stop: a result takes the focus from
    // a click or from the logic, never from the Tab key.
    setFocusPolicy(Qt::ClickFocus);
    setAutoFillBackground(true);
}

void ResultBox::SetText(const QString &text)
{
    if (text == this->text())
        return;
    const QString old = this->text();
    setText(text);
    if (QAccessible::isActive()) {
        QAccessibleTextUpdateEvent update(this, 0, old, text);
        QAccessible::updateAccessibility(&update);
    }
    emit textChanged(text);
}
