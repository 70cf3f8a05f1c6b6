// The platform layer on Linux and the other Unix systems.

#include "commun/plateforme.h"

#include <QDir>
#include <QFile>
#include <QSysInfo>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace plateforme {

void synchroniserDossier(const QString &dossier)
{
    const int d = ::open(QFile::encodeName(dossier).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (d < 0)
        return;
    ::fsync(d);
    ::close(d);
}

bool versDisque(int descripteur) { return ::fsync(descripteur) == 0; }

std::error_code remplacerFichier(const QString &depuis, const QString &vers)
{
    std::error_code ec;
    std::filesystem::rename(std::filesystem::path(depuis.toStdU16String()), std::filesystem::path(vers.toStdU16String()),
                            ec);
    return ec;
}

int numeroErreur(const std::error_code &ec) { return ec.default_error_condition().value(); }

bool processusVivant(qint64 pid)
{
    if (pid <= 0 || pid != qint64(pid_t(pid)))
        return false;
    return ::kill(pid_t(pid), 0) == 0 || errno == EPERM;
}

void rafraichir(const QString &chemin)
{
#ifdef Q_OS_LINUX
    // AT_STATX_FORCE_SYNC: the kernel asks the server (FUSE, NFS, CIFS) even
    // while its copy of the attributes has not expired; the new size then
    // bounds the next read.
    struct statx etat;
    ::statx(AT_FDCWD, QFile::encodeName(chemin).constData(), AT_STATX_FORCE_SYNC, STATX_SIZE | STATX_MTIME, &etat);
#else
    Q_UNUSED(chemin);
#endif
}

bool refusPassager(const std::error_code &) { return false; }

std::error_code derniereErreur() { return {errno, std::generic_category()}; }

void erreurEffacee() { errno = 0; }

QByteArray demarragePoste() { return QSysInfo::bootUniqueId(); }

QString dossierPersonnel() { return QDir::homePath(); }

} // namespace plateforme
