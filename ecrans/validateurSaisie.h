#pragma once
// What a box of the row or a numeric field of the panel lets in, checked on
// the whole text after any insertion (the keys are FiltreSaisie's).

#include <QValidator>

// Refuses any insertion that would leave other than digits and full stops:
// QLineEdit then undoes it. Covers every way text is inserted.
class ValidateurSaisie : public QValidator
{
    Q_OBJECT
public:
    using QValidator::QValidator;
    State validate(QString &texte, int &position) const override;
};
