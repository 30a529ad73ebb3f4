#include "ui/digitsvalidator.h"

#include "core/entrytext.h"

DigitsValidator::DigitsValidator(int maxDigits, QObject *parent)
    : QValidator(parent), maxDigits_(maxDigits)
{
}

QValidator::State DigitsValidator::validate(QString &input, int &pos) const
{
    const std::optional<std::string> accepted = AcceptedEntryText(input.toStdString(), maxDigits_);
    if (!accepted)
        return Invalid;
    // Blanks alone are an emptied entry, which gets its previous value back when it is left.
    if (accepted->empty() && !input.isEmpty()) {
        input.clear();
        pos = 0;
    }
    return Acceptable;
}
