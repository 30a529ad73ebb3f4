#pragma once

#include <QAccessibleTextInterface>
#include <QAccessibleWidget>

#include <utility>

class QRect;

// One line of a widget's text as assistive technology reads it: characters, caret, selection, look
// and where each character is drawn.
class TextAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    TextAccessible(QWidget *widget, QAccessible::Role role);

    void *interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text t) const override;
    using QAccessibleTextInterface::text;

    void selection(int selectionIndex, int *startOffset, int *endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint &point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int *startOffset, int *endOffset) const override;

protected:
    virtual QString Content() const = 0;
    // The selected characters as start and length; a length of 0 when nothing is selected.
    virtual std::pair<int, int> Selected() const = 0;
    virtual void Select(int start, int length) = 0;
    virtual int Caret() const = 0;
    virtual void PlaceCaret(int position) = 0;
    // The line the text is drawn on, in widget coordinates: from the left edge of its first
    // character, as high as the line.
    virtual QRect Line() const = 0;
};
