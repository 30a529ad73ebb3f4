#include "ui/accessibility/textaccessible.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QPalette>
#include <QRect>
#include <QWidget>

#include <algorithm>

namespace {

QString Rgb(const QColor &color)
{
    return QStringLiteral("rgb(%1,%2,%3)").arg(color.red()).arg(color.green()).arg(color.blue());
}

} // namespace

TextAccessible::TextAccessible(QWidget *widget, QAccessible::Role role) : QAccessibleWidget(widget, role)
{
}

void *TextAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString TextAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Value)
        return Content();
    return QAccessibleWidget::text(t);
}

void TextAccessible::selection(int selectionIndex, int *startOffset, int *endOffset) const
{
    *startOffset = *endOffset = 0;
    const auto [start, length] = Selected();
    if (selectionIndex != 0 || length == 0)
        return;
    *startOffset = start;
    *endOffset = start + length;
}

int TextAccessible::selectionCount() const
{
    return Selected().second > 0 ? 1 : 0;
}

void TextAccessible::addSelection(int startOffset, int endOffset)
{
    setSelection(0, startOffset, endOffset);
}

void TextAccessible::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0)
        Select(Caret(), 0);
}

void TextAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex != 0)
        return;
    const int count = characterCount();
    startOffset = std::clamp(startOffset, 0, count);
    endOffset = std::clamp(endOffset, 0, count);
    Select(std::min(startOffset, endOffset), std::abs(endOffset - startOffset));
}

int TextAccessible::cursorPosition() const
{
    return Caret();
}

void TextAccessible::setCursorPosition(int position)
{
    PlaceCaret(std::clamp(position, 0, characterCount()));
}

QString TextAccessible::text(int startOffset, int endOffset) const
{
    const QString all = Content();
    if (endOffset < 0 || endOffset > all.size())
        endOffset = static_cast<int>(all.size());
    startOffset = std::clamp(startOffset, 0, endOffset);
    return all.mid(startOffset, endOffset - startOffset);
}

int TextAccessible::characterCount() const
{
    return static_cast<int>(Content().size());
}

QRect TextAccessible::characterRect(int offset) const
{
    const QString all = Content();
    if (offset < 0 || offset >= all.size())
        return QRect();
    const QFontMetrics metrics(widget()->font());
    const QRect line = Line();
    const int left = line.left() + metrics.horizontalAdvance(all.left(offset));
    const int width = metrics.horizontalAdvance(all.mid(offset, 1));
    const QRect inWidget(left, line.top(), width, line.height());
    return QRect(widget()->mapToGlobal(inWidget.topLeft()), inWidget.size());
}

int TextAccessible::offsetAtPoint(const QPoint &point) const
{
    const int count = characterCount();
    for (int offset = 0; offset < count; ++offset)
        if (characterRect(offset).contains(point))
            return offset;
    return -1;
}

void TextAccessible::scrollToSubstring(int, int)
{
    // The whole text is always in view.
}

QString TextAccessible::attributes(int offset, int *startOffset, int *endOffset) const
{
    // One run over the whole text: it has a single look. An empty run makes screen readers cut
    // the text short.
    Q_UNUSED(offset);
    *startOffset = 0;
    *endOffset = characterCount();
    const QFontInfo font(widget()->font());
    const QPalette &palette = widget()->palette();
    QString run = QStringLiteral("font-family:%1;font-size:%2pt;font-weight:%3;")
                      .arg(font.family())
                      .arg(font.pointSize())
                      .arg(font.bold() ? QStringLiteral("bold") : QStringLiteral("normal"));
    run += QStringLiteral("color:%1;background-color:%2;")
               .arg(Rgb(palette.color(widget()->foregroundRole())), Rgb(palette.color(widget()->backgroundRole())));
    return run;
}
