/*
 * Answers the plateforme calls through the C++ library, fsync and Qt on every system but Windows,
 * where the guard leaves nothing to compile.
 */
#include "commun/systeme.h"

#ifndef Q_OS_WIN

#include <QDir>
#include <QFile>
#include <QSysInfo>

#include <filesystem>

#include <unistd.h>

namespace plateforme {

std::error_code remplacerFichier(const QString &depuis, const QString &vers)
{
    std::error_code ec;
    std::filesystem::rename(std::filesystem::path(depuis.toStdU16String()), std::filesystem::path(vers.toStdU16String()),
                            ec);
    return ec;
}

// QFile keeps a buffer of its own, so flush() comes first: fsync only reaches what the system
// already received.
bool versDisque(QFile &fichier) { return fichier.flush() && ::fsync(fichier.handle()) == 0; }

int numeroErreur(const std::error_code &erreur) { return erreur.default_error_condition().value(); }

bool refusMomentane(const std::error_code &) { return false; }

QByteArray demarragePoste() { return QSysInfo::bootUniqueId(); }

QString dossierPersonnel() { return QDir::homePath(); }

} // namespace plateforme

#endif
