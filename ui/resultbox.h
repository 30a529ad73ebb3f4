#pragma once

#include <QLabel>

// A read-only result box: a number that can be selected and copied but not edited. Unlike a
// line edit it lays its text out only when it paints, so writing a new result costs little.
class ResultBox : public QLabel {
    Q_OBJECT
public:
    ResultBox(const QString &text, QWidget *parent);

    // Shows text; announces it, also to assistive technology, when it differs from what was shown.
    void SetText(const QString &text);

signals:
    void textChanged(const QString &text);
};
