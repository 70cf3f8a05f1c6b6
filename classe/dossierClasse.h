#pragma once
// The teacher's settings live in a hidden folder of the pupils folder: the
// pupil listing passes over folders, so none of them ever shows as a pupil,
// and the files the game reads keep their exact form.

#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

namespace dossierClasse {

inline QString chemin(const QString &dossierEleves) { return dossierEleves + QStringLiteral(".classe/"); }

// What « le dossier de la classe » means in every text that names it.
inline QString definition()
{
    return QStringLiteral("celui qui contient les fichiers des élèves et leur sous-dossier Param, "
                          "Eleves/VORLAN si vous n'en avez pas choisi d'autre");
}

// A folder that is a class folder itself, not one that holds Eleves/VORLAN:
// its path ends in Eleves/VORLAN, or it holds the parameter folder or the
// hidden settings folder that the program makes there.
bool estUneClasse(const QString &dossier);

// The lines of a settings file: none when it is missing, nothing when it is
// there but cannot be read.
std::optional<QStringList> lireReglages(const QString &chemin);

// A settings file of one line a pupil: a value, a semicolon, then the name,
// last because a name may hold a semicolon. Comment lines start with '#'.
// Read: the value of each pupil, none when the file cannot be read.
QMap<QString, QString> lireParEleve(const QString &chemin);
// Written whole, in name order so the file stays the same for the same
// values, after an optional comment line. Throws ErreurSuites naming the file.
void ecrireParEleve(const QString &chemin, const QMap<QString, QString> &valeurs,
                    const QString &commentaire = QString());

} // namespace dossierClasse
