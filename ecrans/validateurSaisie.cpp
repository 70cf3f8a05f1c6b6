/*
 * Judges the whole text by texteAdmis, with no Intermediate state.
 */
#include "ecrans/validateurSaisie.h"

#include "regles/saisie.h"

QValidator::State ValidateurSaisie::validate(QString &texte, int &) const
{
    return texteAdmis(texte) ? Acceptable : Invalid;
}
