#pragma once

#include <QValidator>

// Lets into an entry only what its number can be: digits, with spaces only around them, and no
// more digits than the entry takes; blanks alone empty it. Typed keys are filtered before this;
// it stops pasted and composed text.
class DigitsValidator : public QValidator {
    Q_OBJECT
public:
    DigitsValidator(int maxDigits, QObject *parent);

    State validate(QString &input, int &pos) const override;

private:
    int maxDigits_;
};
