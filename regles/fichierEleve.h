#pragma once
// The pupil's file: a marker line, the level to play next, then the history
// shown in the start panel's memo (its heading and one line per recorded
// game). The lines and what they say; the file itself is read and written by
// the class folder (classe/fichiersEleve, classe/enregistrement).

#include <QString>
#include <QStringList>

namespace fichierEleve {

inline const QString marqueur = QStringLiteral("*_*");
inline const QString entete = QStringLiteral("Tes résultats :");

struct Contenu
{
    int niveau = 1;
    QStringList historique; // the lines after the level, heading included
    QString derniereLigne;  // the last line of the file
};

// What the lines of a pupil's file say. Throws ErreurSuites naming the file
// (fichier, as the teacher finds it) when it has no second line or when that
// line is not a whole number. The marker is not checked: a file edited by
// hand loads whatever its first line holds.
Contenu depuisLignes(const QString &fichier, const QStringList &lignes);

// The three lines of a new pupil.
QStringList nouveau(const QString &niveauTexte);

// The memo's text for these lines, built once: one block a line.
QString texteHistorique(const QStringList &historique);

} // namespace fichierEleve
