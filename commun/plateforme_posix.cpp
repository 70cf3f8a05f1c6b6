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

// Linux gives a number again only after all the others: the number is enough.
QByteArray debutProcessus(qint64) { return {}; }

std::error_code derniereErreur() { return {errno, std::generic_category()}; }

void erreurEffacee() { errno = 0; }

QByteArray demarragePoste() { return QSysInfo::bootUniqueId(); }

QString dossierPersonnel() { return QDir::homePath(); }

void partagerComme(const QString &chemin, const QString &modele)
{
    const QByteArray c = QFile::encodeName(chemin);
    struct stat fait, m;
    if (::lstat(c.constData(), &fait) != 0 || S_ISLNK(fait.st_mode) || ::stat(QFile::encodeName(modele).constData(), &m) != 0)
        return;
    if (fait.st_gid != m.st_gid)
        (void)::chown(c.constData(), uid_t(-1), m.st_gid);
    mode_t mode = fait.st_mode & 07777;
    if (!S_ISDIR(m.st_mode))
        mode = m.st_mode & 07777;
    else if (m.st_mode & S_IWGRP)
        mode |= S_IRGRP | S_IWGRP | (S_ISDIR(fait.st_mode) ? S_IXGRP | (m.st_mode & S_ISGID) : 0);
    if (mode != (fait.st_mode & 07777))
        (void)::chmod(c.constData(), mode);
}

bool aUnAutreCompte(const QString &chemin)
{
    struct stat etat;
    return ::stat(QFile::encodeName(chemin).constData(), &etat) == 0 && etat.st_uid != ::geteuid();
}

} // namespace plateforme
