#include "ui/digitsvalidator.h"

#include "core/entrytext.h"

DigitsValidator::DigitsValidator(int maxDigits, QObject *parent)
    : QValidator(parent), maxDigits_(maxDigits)
{
}

QValidator::State DigitsValidator::validate(QString &input, int &pos) const
{
    // Any character beyond ASCII is no digit or space, and stays one in UTF-8.
    const std::optional<std::string> accepted = AcceptEntryText(input.toStdString(), maxDigits_);
    if (!accepted)
        return Invalid;
    if (accepted->empty() && !input.isEmpty()) {
        input.clear();
        pos = 0;
    }
    return Acceptable;
}
