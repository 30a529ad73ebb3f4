#include "ui/digitsvalidator.h"

#include "core/entrylimits.h"

DigitsValidator::DigitsValidator(Ctl entry, QObject *parent) : QValidator(parent), entry_(entry)
{
}

QValidator::State DigitsValidator::validate(QString &input, int &pos) const
{
    const EntryInput read = ReadEntryInput(entry_, input.toStdString());
    if (read == EntryInput::Refused)
        return Invalid;
    if (read == EntryInput::Blank) {
        input.clear();
        pos = 0;
    }
    return Acceptable;
}
