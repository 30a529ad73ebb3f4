#include "ui/accessibility/accessiblefactory.h"

#include "ui/accessibility/textaccessible.h"
#include "ui/resultbox.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QLineEdit>
#include <QValidator>
#include <QVariant>

#include <algorithm>

namespace {

// A result box reads as the read-only text box it stands for; its result is its text and value.
class ResultBoxAccessible : public TextAccessible {
public:
    explicit ResultBoxAccessible(ResultBox *box) : TextAccessible(box, QAccessible::EditableText) {}

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        s.selectableText = true;
        return s;
    }

protected:
    ResultBox *Box() const { return static_cast<ResultBox *>(widget()); }

    QString Content() const override { return Box()->text(); }

    std::pair<int, int> Selected() const override
    {
        if (!Box()->hasSelectedText())
            return {0, 0};
        return {Box()->selectionStart(), static_cast<int>(Box()->selectedText().size())};
    }

    void Select(int start, int length) override { Box()->setSelection(start, length); }

    int Caret() const override
    {
        const auto [start, length] = Selected();
        return start + length;
    }

    void PlaceCaret(int position) override { Box()->setSelection(position, 0); }

    QRect Line() const override
    {
        const QFontMetrics metrics(Box()->font());
        const QRect area = Box()->contentsRect();
        const int width = metrics.horizontalAdvance(Box()->text());
        const Qt::Alignment align = Box()->alignment();
        int left = area.left();
        if (align & Qt::AlignHCenter)
            left += (area.width() - width) / 2;
        else if (align & Qt::AlignRight)
            left = area.right() + 1 - width;
        int top = area.top();
        if (align & Qt::AlignVCenter)
            top += (area.height() - metrics.height()) / 2;
        else if (align & Qt::AlignBottom)
            top = area.bottom() + 1 - metrics.height();
        return QRect(left, top, width, metrics.height());
    }
};

// An entry reads as an editable text whose whole value is one run of text. Text that an
// assistive tool writes is held to the digits and length that typing is held to.
class EntryAccessible : public TextAccessible, public QAccessibleEditableTextInterface {
public:
    explicit EntryAccessible(QLineEdit *edit) : TextAccessible(edit, QAccessible::EditableText) {}

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface *>(this);
        return TextAccessible::interface_cast(type);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.editable = true;
        s.selectableText = true;
        return s;
    }

    void setText(QAccessible::Text t, const QString &text) override
    {
        if (t == QAccessible::Value)
            Write(text);
        else
            TextAccessible::setText(t, text);
    }

    void deleteText(int startOffset, int endOffset) override { replaceText(startOffset, endOffset, QString()); }

    void insertText(int offset, const QString &text) override { replaceText(offset, offset, text); }

    void replaceText(int startOffset, int endOffset, const QString &text) override
    {
        const QString all = Edit()->text();
        startOffset = std::clamp(startOffset, 0, static_cast<int>(all.size()));
        endOffset = std::clamp(endOffset, startOffset, static_cast<int>(all.size()));
        Write(QString(all).replace(startOffset, endOffset - startOffset, text));
    }

protected:
    QLineEdit *Edit() const { return static_cast<QLineEdit *>(widget()); }

    void Write(QString text)
    {
        // Only where the user is: an entry that never had the focus is never checked on leaving.
        if (!Edit()->hasFocus())
            return;
        int position = 0;
        if (const QValidator *validator = Edit()->validator();
            validator && validator->validate(text, position) == QValidator::Invalid)
            return;
        Edit()->setText(text);
    }

    QString Content() const override { return Edit()->text(); }

    std::pair<int, int> Selected() const override
    {
        if (!Edit()->hasSelectedText())
            return {0, 0};
        return {Edit()->selectionStart(), Edit()->selectionLength()};
    }

    void Select(int start, int length) override
    {
        if (length == 0)
            Edit()->setCursorPosition(start);
        else
            Edit()->setSelection(start, length);
    }

    int Caret() const override { return Edit()->cursorPosition(); }

    void PlaceCaret(int position) override { Edit()->setCursorPosition(position); }

    QRect Line() const override
    {
        // The line edit knows where its caret is drawn; the text starts that far to its left.
        const QRect caret = Edit()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        const QFontMetrics metrics(Edit()->font());
        const int before = metrics.horizontalAdvance(Edit()->text().left(Edit()->cursorPosition()));
        return QRect(caret.center().x() - before, caret.top(), metrics.horizontalAdvance(Edit()->text()),
                     caret.height());
    }
};

QAccessibleInterface *Create(const QString &className, QObject *object)
{
    auto *widget = qobject_cast<QWidget *>(object);
    if (!widget)
        return nullptr;
    if (className == u"CalculatorWindow" || className == u"FieldWindow")
        return new QAccessibleWidget(widget, QAccessible::Window);
    if (auto *box = qobject_cast<ResultBox *>(object))
        return new ResultBoxAccessible(box);
    if (className == u"QLineEdit")
        return new EntryAccessible(static_cast<QLineEdit *>(widget));
    // The frames hold the options of one question each.
    if (className == u"QFrame" && widget->parentWidget() && widget->parentWidget()->inherits("CalculatorWindow"))
        return new QAccessibleWidget(widget, QAccessible::Grouping);
    if (className == u"SvgPicture")
        return new QAccessibleWidget(widget, QAccessible::Graphic);
    return nullptr;
}

} // namespace

namespace AccessibleFactory {

void Install()
{
    QAccessible::installFactory(Create);
}

} // namespace AccessibleFactory
