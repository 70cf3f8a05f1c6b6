#pragma once
// The font each pupil chose for the boxes, kept in the class folder's hidden
// settings ("polices.ini": one line a pupil, the family, a semicolon, the
// name), never in the pupil's or parameter file.

#include "classe/dossierClasse.h"

#include <QString>

class PolicesEleves
{
public:
    explicit PolicesEleves(const DossierClasse &classe);

    QString chemin() const { return m_chemin; }

    // The pupil's face, or an empty text when none was chosen or the file
    // cannot be read (the box then keeps the face on show).
    QString policeDe(const QString &nom) const;
    // Throws ErreurSuites naming the file; the previous file is then untouched.
    void retenir(const QString &nom, const QString &famille) const;

private:
    QString m_chemin;
};
