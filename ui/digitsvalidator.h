#pragma once

#include "core/controlid.h"

#include <QValidator>

// Lets into an entry only what the entry takes of a text put in whole (ReadEntryInput). Typed
// keys are filtered before this; it stops pasted and composed text.
class DigitsValidator : public QValidator {
    Q_OBJECT
public:
    DigitsValidator(Ctl entry, QObject *parent);

    State validate(QString &input, int &pos) const override;

private:
    Ctl entry_;
};
