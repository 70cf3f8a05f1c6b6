#pragma once
// The teacher's settings live in a hidden folder of the pupils folder: the
// pupil listing passes over folders, so none of them ever shows as a pupil,
// and the files the game reads keep their exact form.

#include <QString>
#include <QStringList>

#include <optional>

namespace dossierClasse {

inline QString chemin(const QString &dossierEleves) { return dossierEleves + QStringLiteral(".classe/"); }

// The lines of a settings file: none when it is missing, nothing when it is
// there but cannot be read.
std::optional<QStringList> lireReglages(const QString &chemin);

} // namespace dossierClasse
