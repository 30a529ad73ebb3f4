#include "ui/digitsvalidator.h"

DigitsValidator::DigitsValidator(int maxDigits, QObject *parent)
    : QValidator(parent), maxDigits_(maxDigits)
{
}

QValidator::State DigitsValidator::validate(QString &input, int &) const
{
    qsizetype i = 0;
    const qsizetype size = input.size();
    while (i < size && input[i] == u' ')
        ++i;
    int digits = 0;
    while (i < size && input[i] >= u'0' && input[i] <= u'9') {
        ++i;
        ++digits;
    }
    while (i < size && input[i] == u' ')
        ++i;
    // A restored value carries one leading space on top of its digits.
    const bool fits = digits <= maxDigits_ && size <= maxDigits_ + 1;
    return i == size && fits ? Acceptable : Invalid;
}
