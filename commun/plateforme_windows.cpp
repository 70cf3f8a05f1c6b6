// The platform layer on Windows.

#include "commun/plateforme.h"

#include <io.h>
#include <windows.h>

namespace plateforme {

// Windows records a rename in its file system itself.
void synchroniserDossier(const QString &) {}

bool versDisque(int descripteur) { return _commit(descripteur) == 0; }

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

// Only Linux can be asked for fresh attributes.
void rafraichir(const QString &) {}

bool refusPassager(const std::error_code &ec)
{
    return ec.category() == std::system_category()
        && (ec.value() == ERROR_ACCESS_DENIED || ec.value() == ERROR_SHARING_VIOLATION
            || ec.value() == ERROR_LOCK_VIOLATION);
}

// A new file or folder inherits the folder's access rules.
void partagerComme(const QString &, const QString &) {}

bool aUnAutreCompte(const QString &) { return false; }

} // namespace plateforme
