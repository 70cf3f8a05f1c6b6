#pragma once
// The teacher's settings live in a hidden folder of the pupils folder: the
// pupil listing passes over folders, so none of them ever shows as a pupil,
// and the files the game reads keep their exact form. Like the pupils' files,
// each is changed only under its lock, from what it holds on the disk at that
// moment: two PCs setting two pupils' settings at once both keep theirs.

#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace reglagesClasse {

// The lines of a settings file: none when it is missing, nothing when it is
// there but cannot be read.
std::optional<QStringList> lireReglages(const QString &chemin);

// Changes a settings file under its lock: `changer` gets the lines the file
// holds now (none when it is missing) and returns false to leave it as it is.
// A file that is there but cannot be read is never written over. Throws
// ErreurSuites naming the file; the file is then as it was.
void modifierReglages(const QString &chemin, const std::function<bool(QStringList &lignes)> &changer);

// A settings file of one line a pupil: a value, a semicolon, then the name,
// last because a name may hold a semicolon. Comment lines start with '#'.
// Read: the value of each pupil, none when the file cannot be read.
QMap<QString, QString> lireParEleve(const QString &chemin);
// The same read once for a change: nothing when the file is there but cannot
// be read; its comment line, if any, into `commentaire`.
std::optional<QMap<QString, QString>> lireParEleve(const QString &chemin, QString &commentaire);
// The lines of a file of one line a pupil, in name order so the file stays
// the same for the same values, after an optional comment line.
QStringList lignesParEleve(const QMap<QString, QString> &valeurs, const QString &commentaire = QString());
// Changed as modifierReglages does, `changer` getting the value of every
// pupil; written as lignesParEleve gives them.
void modifierParEleve(const QString &chemin, const std::function<bool(QMap<QString, QString> &valeurs)> &changer,
                      const QString &commentaire = QString());

} // namespace reglagesClasse
