#pragma once
// The pupil's file: a marker line, the level to play next, then the history
// shown in the start panel's memo (its heading and one line per recorded game).

#include <QString>
#include <QStringList>

class QTextDocument;

namespace fichierEleve {

inline const QString marqueur = QStringLiteral("*_*");
inline const QString entete = QStringLiteral("Tes résultats :");

// The pupil's file: the folder followed directly by the name, no extension.
QString chemin(const QString &dossierEleves, const QString &nom);

struct Contenu
{
    int niveau = 1;
    QStringList historique; // the lines after the level, heading included
    QString derniereLigne;  // the last line of the file
};

// Throws ErreurSuites naming the file when it cannot be read, when it has no
// second line or when that line is not a whole number. The marker is not
// checked: a file edited by hand loads whatever its first line holds.
Contenu lire(const QString &chemin);

// The lines of the pupil's file, refused at once (ErreurSuites naming the
// file, quoting none of it) when it cannot be a pupil's: larger than any
// history (4 Mo is some 80,000 games), a line far longer than a result line,
// control characters (a binary file), or a link to another file.
QStringList lireLignes(const QString &chemin);

// The same from the lines of the file at this path, already read.
Contenu depuisLignes(const QString &chemin, const QStringList &lignes);

// The three lines of a new pupil.
QStringList nouveau(const QString &niveauTexte);

// The lines of a file after one more recorded game.
QStringList avecResultat(int niveau, const QStringList &historique, const QString &ligneResultat);

// The history lines as the start panel shows them, each block as it stands (a non-breaking space
// stays one, which QTextDocument::toPlainText would not keep); an empty last
// line is no line (the cursor after a final line end makes one).
QStringList lignesHistorique(const QTextDocument &document);

// The memo's text for these lines, built once: one block a line.
QString texteHistorique(const QStringList &historique);

} // namespace fichierEleve
