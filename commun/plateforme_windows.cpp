// The platform layer on Windows.

#include "commun/plateforme.h"

#include <QDir>
#include <QStandardPaths>

#include <cerrno>

#include <io.h>
#include <windows.h>

namespace plateforme {
namespace {

// The wide API, so that names with accents keep them.
const wchar_t *large(const QString &chemin) { return reinterpret_cast<const wchar_t *>(chemin.utf16()); }

} // namespace

// Windows records a rename in its file system itself.
void synchroniserDossier(const QString &) {}

bool versDisque(int descripteur)
{
    const auto h = reinterpret_cast<HANDLE>(::_get_osfhandle(descripteur));
    return h != INVALID_HANDLE_VALUE && ::FlushFileBuffers(h);
}

std::error_code remplacerFichier(const QString &depuis, const QString &vers)
{
    const QString de = QDir::toNativeSeparators(depuis);
    const QString a = QDir::toNativeSeparators(vers);
    if (::MoveFileExW(large(de), large(a), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return {};
    DWORD erreur = ::GetLastError();
    // A file another program holds open is refused as "access denied", as a
    // protected one is: asked for the right to replace it, Windows tells
    // which by a sharing violation.
    if (erreur == ERROR_ACCESS_DENIED) {
        const HANDLE h = ::CreateFileW(large(a), DELETE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                       nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
        if (h != INVALID_HANDLE_VALUE)
            ::CloseHandle(h);
        else if (::GetLastError() == ERROR_SHARING_VIOLATION)
            erreur = ERROR_SHARING_VIOLATION;
    }
    return {int(erreur), std::system_category()};
}

int numeroErreur(const std::error_code &ec)
{
    if (ec.category() != std::system_category())
        return ec.default_error_condition().value();
    switch (ec.value()) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME:
    case ERROR_INVALID_DRIVE:
        return ENOENT;
    case ERROR_ACCESS_DENIED:
        return EACCES;
    case ERROR_WRITE_PROTECT:
        return EROFS;
    // Another program (another PC, an antivirus, a backup) has the file open.
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_USER_MAPPED_FILE:
        return EBUSY;
    case ERROR_HANDLE_DISK_FULL:
    case ERROR_DISK_FULL:
        return ENOSPC;
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
        return EEXIST;
    case ERROR_DIR_NOT_EMPTY:
        return ENOTEMPTY;
    case ERROR_FILENAME_EXCED_RANGE:
        return ENAMETOOLONG;
    case ERROR_NETNAME_DELETED:
    case ERROR_UNEXP_NET_ERR:
    case ERROR_SEM_TIMEOUT:
    case ERROR_NOT_READY:
    case ERROR_CRC:
    case ERROR_GEN_FAILURE:
        return EIO;
    default:
        return ec.default_error_condition().value();
    }
}

bool processusVivant(qint64 pid)
{
    HANDLE h = ::OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, DWORD(pid));
    if (!h)
        return ::GetLastError() == ERROR_ACCESS_DENIED;
    DWORD code = 0;
    const bool vivant = ::GetExitCodeProcess(h, &code) && code == STILL_ACTIVE;
    ::CloseHandle(h);
    return vivant;
}

QByteArray debutProcessus(qint64 pid)
{
    HANDLE h = ::OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, DWORD(pid));
    if (!h)
        return {};
    FILETIME creation{}, fin{}, noyau{}, utilisateur{};
    const bool lu = ::GetProcessTimes(h, &creation, &fin, &noyau, &utilisateur);
    ::CloseHandle(h);
    if (!lu)
        return {};
    return QByteArray::number((quint64(creation.dwHighDateTime) << 32) | creation.dwLowDateTime);
}

// Only Linux can be asked for fresh attributes.
void rafraichir(const QString &) {}

// "Access denied" comes for a moment while another program removes or
// replaces the file; the others while it holds the file open.
bool refusPassager(const std::error_code &ec)
{
    return ec.category() == std::system_category()
        && (ec.value() == ERROR_ACCESS_DENIED || ec.value() == ERROR_SHARING_VIOLATION
            || ec.value() == ERROR_LOCK_VIOLATION || ec.value() == ERROR_USER_MAPPED_FILE);
}

std::error_code derniereErreur() { return {int(::GetLastError()), std::system_category()}; }

void erreurEffacee()
{
    ::SetLastError(ERROR_SUCCESS);
    errno = 0;
}

QByteArray demarragePoste()
{
    // Windows counts its starts (10 and 11 keep the count here).
    HKEY cle = nullptr;
    if (::RegOpenKeyExW(HKEY_LOCAL_MACHINE,
                        L"SYSTEM\\CurrentControlSet\\Control\\Session Manager\\Memory Management\\PrefetchParameters",
                        0, KEY_QUERY_VALUE | KEY_WOW64_64KEY, &cle)
        == ERROR_SUCCESS) {
        DWORD compte = 0;
        DWORD taille = sizeof compte;
        DWORD type = 0;
        const LONG lu = ::RegQueryValueExW(cle, L"BootId", nullptr, &type, reinterpret_cast<BYTE *>(&compte), &taille);
        ::RegCloseKey(cle);
        if (lu == ERROR_SUCCESS && type == REG_DWORD)
            return QByteArray::number(quint32(compte));
    }
    // Not the start time: setting the clock moves it, and a live save of
    // this PC would then look like one left before a restart. Without the
    // counter, the holder's process alone tells.
    return {};
}

QString dossierPersonnel()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return documents.isEmpty() ? QDir::homePath() : documents;
}

// A new file or folder inherits the folder's access rules.
void partagerComme(const QString &, const QString &) {}

bool aUnAutreCompte(const QString &) { return false; }

} // namespace plateforme
