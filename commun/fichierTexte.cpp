#include "commun/fichierTexte.h"

#include "commun/plateforme.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cerrno>

#include <filesystem>
#include <system_error>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <unistd.h>
#endif

namespace fichierTexte {
namespace {

[[noreturn]] void echecEcriture(const QString &chemin, const QString &pourquoi)
{
    throw ErreurSuites(QStringLiteral("Impossible d'enregistrer le fichier « %1 » : %2")
                           .arg(nomAffiche(chemin), pourquoi));
}

[[noreturn]] void echecLecture(const QString &chemin, const QString &pourquoi)
{
    throw ErreurSuites(QStringLiteral("Impossible de lire le fichier « %1 » : %2")
                           .arg(nomAffiche(chemin), pourquoi));
}

// The data must be on the disk before the rename makes it the file: a crash
// or a power cut after the rename then never leaves a truncated file.
bool versDisque(QFile &f)
{
    if (!f.flush())
        return false;
#ifdef Q_OS_WIN
    return _commit(f.handle()) == 0;
#else
    return ::fsync(f.handle()) == 0;
#endif
}

} // namespace

QString nomAffiche(const QString &chemin)
{
    return QDir::toNativeSeparators(QFileInfo(chemin).absoluteFilePath());
}

QString raison(int numeroErreur)
{
    switch (numeroErreur) {
    case ENOSPC:
        return QStringLiteral("le disque est plein. Libérez de la place sur ce disque (ou demandez-le à "
                              "l'administrateur du réseau), puis recommencez.");
#ifdef EDQUOT
    case EDQUOT:
        return QStringLiteral("la place accordée sur ce disque est épuisée. Libérez de la place (ou demandez "
                              "à l'administrateur du réseau d'en accorder davantage), puis recommencez.");
#endif
    case EFBIG:
        return QStringLiteral("le fichier dépasse la taille permise sur ce disque. Demandez à "
                              "l'administrateur d'augmenter la limite, puis recommencez.");
    case EACCES:
    case EPERM:
        return QStringLiteral("accès refusé. Vérifiez que ce compte a le droit d'écrire dans le dossier de "
                              "la classe et que le fichier n'est pas protégé, puis recommencez.");
    case EROFS:
        return QStringLiteral("le disque est en lecture seule. Retirez la protection en écriture (clé USB, "
                              "partage réseau) ou choisissez un autre dossier, puis recommencez.");
    case ENOENT:
    case ENOTDIR:
        return QStringLiteral("le fichier ou son dossier est introuvable. Vérifiez que la clé USB est branchée "
                              "ou que le partage réseau est accessible, puis recommencez.");
    case EIO:
        return QStringLiteral("le disque ne répond pas correctement. Vérifiez la clé USB ou la connexion au "
                              "partage réseau, puis recommencez.");
    case EISDIR:
        return QStringLiteral("un dossier porte déjà ce nom. Renommez ou déplacez ce dossier, puis "
                              "recommencez.");
    case ENAMETOOLONG:
        return QStringLiteral("le chemin est trop long. Placez le dossier de la classe moins profond, puis "
                              "recommencez.");
    default:
        return QStringLiteral("le système a refusé l'opération (code %1). Vérifiez le disque et le dossier "
                              "de la classe, puis recommencez.")
            .arg(numeroErreur);
    }
}

QString raisonFichier(const QFileDevice &f, int numeroErreur)
{
    if (numeroErreur != 0)
        return raison(numeroErreur);
    switch (f.error()) {
    case QFileDevice::PermissionsError:
        return raison(EACCES);
    case QFileDevice::ResourceError:
        return raison(ENOSPC);
    default:
        return raison(EIO);
    }
}

QString raison(const std::error_code &erreur)
{
    // The portable condition: a Windows code becomes the errno it stands for.
    return raison(erreur.default_error_condition().value());
}

QStringList decouper(const QString &texte)
{
    // Whole lines at a time: a long history is read at every choice of a pupil.
    QStringList lignes;
    const QChar *debut = texte.constData();
    const qsizetype n = texte.size();
    qsizetype depuis = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = debut[i].unicode();
        if (c != u'\r' && c != u'\n')
            continue;
        lignes.append(QString(debut + depuis, i - depuis));
        if (c == u'\r' && i + 1 < n && debut[i + 1] == QLatin1Char('\n'))
            ++i;
        depuis = i + 1;
    }
    if (depuis < n)
        lignes.append(QString(debut + depuis, n - depuis));
    return lignes;
}

QStringList lireLignes(const QString &chemin)
{
    QFile f(chemin);
    errno = 0;
    if (!f.open(QIODevice::ReadOnly))
        echecLecture(chemin, raisonFichier(f, errno));
    const QByteArray octets = f.readAll();
    if (f.error() != QFileDevice::NoError)
        echecLecture(chemin, raisonFichier(f, errno));
    return decouper(QString::fromUtf8(octets));
}

void ecrireLignes(const QString &chemin, const QStringList &lignes)
{
    QByteArray contenu;
    for (const QString &l : lignes) {
        contenu += l.toUtf8();
        contenu += "\r\n";
    }

    QFileInfo cible(chemin);
    const QString dossier = cible.absolutePath();
    const QString travail = dossier + QLatin1Char('/') + QLatin1String(dossierTravail);
    errno = 0;
    if (!cible.isDir() && !QDir().mkpath(travail))
        echecEcriture(chemin, raison(errno != 0 ? errno : EACCES));
    // Looked at after the working folder exists: the target may be that folder.
    cible.refresh();
    if (cible.isDir())
        echecEcriture(chemin, raison(EISDIR));
    // A file made read-only is refused, as opening it for writing would be;
    // the rename alone would replace it.
    const bool remplace = cible.exists();
    if (remplace && !cible.isWritable())
        echecEcriture(chemin, QStringLiteral("le fichier est en lecture seule. Retirez cette protection "
                                             "(propriétés du fichier), puis recommencez."));

    // A short fixed name, so the temporary file fits wherever the target fits.
    QTemporaryFile temporaire(travail + QStringLiteral("/s.XXXXXX"));
    errno = 0;
    if (!temporaire.open())
        echecEcriture(chemin, raisonFichier(temporaire, errno));
    errno = 0;
    if (temporaire.write(contenu) != contenu.size() || !versDisque(temporaire)
        || temporaire.error() != QFileDevice::NoError) {
        const QString pourquoi = raisonFichier(temporaire, errno);
        temporaire.close();
        echecEcriture(chemin, pourquoi);
    }
    temporaire.setPermissions(remplace ? cible.permissions()
                                       : QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                             | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    temporaire.close();

    std::error_code ec;
    std::filesystem::rename(std::filesystem::path(temporaire.fileName().toStdU16String()),
                            std::filesystem::path(cible.absoluteFilePath().toStdU16String()), ec);
    if (ec)
        echecEcriture(chemin, raison(ec));
    // Renamed away: nothing left for QTemporaryFile to remove.
    temporaire.setAutoRemove(false);
}

void nettoyerTravail(const QString &dossier, int ageSecondes)
{
    const QDir travail(QDir(dossier).filePath(QLatin1String(dossierTravail)));
    if (!travail.exists())
        return;
    // Only the temporary files of saves ("s.*"): the locks live in a folder
    // of their own and are taken over by the lock's own rules.
    const QFileInfoList restes = travail.entryInfoList({QStringLiteral("s.*")},
                                                      QDir::Files | QDir::Hidden | QDir::System);
    if (restes.isEmpty())
        return;
    const QDateTime maintenant = heureDisque(travail.path());
    if (!maintenant.isValid())
        return;
    const QDateTime limite = maintenant.addSecs(-ageSecondes);
    for (const QFileInfo &reste : restes)
        if (reste.lastModified().toUTC() < limite)
            QFile::remove(reste.absoluteFilePath());
}

QDateTime heureDisque(const QString &dossier)
{
    // "h.": neither a temporary file of a save ("s.") nor a pupil's name,
    // as it lies in the working folder.
    QTemporaryFile sonde(QDir(dossier).filePath(QStringLiteral("h.XXXXXX")));
    if (!sonde.open() || sonde.write("h", 1) != 1 || !sonde.flush())
        return {};
    sonde.close();
    return QFileInfo(sonde.fileName()).lastModified().toUTC();
}

bool fichierExiste(const QString &chemin)
{
    const QFileInfo info(chemin);
    return info.exists() && info.isFile();
}

} // namespace fichierTexte
