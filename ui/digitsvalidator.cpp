#include "ui/digitsvalidator.h"

DigitsValidator::DigitsValidator(int maxDigits, QObject *parent)
    : QValidator(parent), maxDigits_(maxDigits)
{
}

QValidator::State DigitsValidator::validate(QString &input, int &pos) const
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
    if (i != size || !fits)
        return Invalid;
    // Blanks alone are an emptied entry, which gets its previous value back when it is left.
    if (digits == 0) {
        input.clear();
        pos = 0;
    }
    return Acceptable;
}
