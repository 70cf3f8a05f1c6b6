/*
 * Reads and saves whole text files; a failed read or save is thrown as an ErreurSuites with the
 * path in its message. lireLignes loads all the bytes and hands the decoded text to decouper.
 * ecrireLignes builds the content in memory, checks the target, fills a temporary file, forces it
 * to disk and only then renames it. nettoyerTravail finds leftovers by the "s." prefix that
 * ecrireLignes gives its temporary files.
 */
#include "app/fichierTexte.h"

#include "app/plateforme.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <filesystem>
#include <system_error>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <unistd.h>
#endif

namespace fichierTexte {
namespace {

QString nomAffiche(const QString &chemin) { return QDir::toNativeSeparators(chemin); }

[[noreturn]] void echecEcriture(const QString &chemin, const QString &raison)
{
    // The two-argument arg fills both places in one pass, so a path that itself holds "%2" is left
    // as it is.
    throw ErreurSuites(QStringLiteral("Impossible d'enregistrer le fichier « %1 » : %2")
                           .arg(nomAffiche(chemin), raison));
}

// The data must be on the disk before the rename makes it the file: a crash
// or a power cut after the rename then never leaves a truncated file.
bool versDisque(QFile &f)
{
    // flush only hands Qt's buffer to the system; the call after it makes the system write to the
    // disk, so the order matters.
    if (!f.flush())
        return false;
#ifdef Q_OS_WIN
    return _commit(f.handle()) == 0;
#else
    return ::fsync(f.handle()) == 0;
#endif
}

} // namespace

QStringList decouper(const QString &texte)
{
    QStringList lignes;
    QString courante;
    const qsizetype n = texte.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = texte.at(i);
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            lignes.append(courante);
            courante.clear();
            // CR LF is one end: without this skip, "a\r\nb" would give an empty line between a and
            // b.
            if (c == QLatin1Char('\r') && i + 1 < n && texte.at(i + 1) == QLatin1Char('\n'))
                ++i;
        } else {
            courante.append(c);
        }
    }
    // Text after the last line end still counts: "a\nb" gives two lines, "a\n\n" gives a and an
    // empty line, an empty text gives none.
    if (!courante.isEmpty())
        lignes.append(courante);
    return lignes;
}

QStringList lireLignes(const QString &chemin)
{
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly))
        throw ErreurSuites(QStringLiteral("Impossible de lire le fichier « %1 » : %2")
                               .arg(nomAffiche(chemin), f.errorString()));
    const QByteArray octets = f.readAll();
    // readAll returns what it could get even after an error, so only error() tells a failed read
    // from a short or empty file.
    if (f.error() != QFileDevice::NoError)
        throw ErreurSuites(QStringLiteral("Impossible de lire le fichier « %1 » : %2")
                               .arg(nomAffiche(chemin), f.errorString()));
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
    // mkpath also creates the target's own folder if missing. A target that is already a folder
    // skips it, so a refused save leaves no working folder behind.
    if (!cible.isDir() && !QDir().mkpath(travail))
        echecEcriture(chemin, QStringLiteral("le dossier « %1 » ne peut pas être créé.")
                                  .arg(nomAffiche(travail)));
    // Looked at after the working folder exists: the target may be that folder.
    cible.refresh();
    if (cible.isDir())
        echecEcriture(chemin, QStringLiteral("un dossier porte déjà ce nom."));
    // A file made read-only is refused, as opening it for writing would be;
    // the rename alone would replace it.
    const bool remplace = cible.exists();
    if (remplace && !cible.isWritable())
        echecEcriture(chemin, QStringLiteral("le fichier est en lecture seule."));

    // A short fixed name, so the temporary file fits wherever the target fits.
    QTemporaryFile temporaire(travail + QStringLiteral("/s.XXXXXX"));
    if (!temporaire.open())
        echecEcriture(chemin, temporaire.errorString());
    if (temporaire.write(contenu) != contenu.size() || !versDisque(temporaire)
        || temporaire.error() != QFileDevice::NoError) {
        // Copied before close, which clears the error string.
        const QString raison = temporaire.errorString();
        temporaire.close();
        echecEcriture(chemin, raison.isEmpty() ? QStringLiteral("écriture impossible.") : raison);
    }
    // QTemporaryFile gives access to the owner alone and the rename keeps that, so the replaced
    // file's rights are carried over; a new file gets 0644.
    temporaire.setPermissions(remplace ? cible.permissions()
                                       : QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                             | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    temporaire.close();

    std::error_code ec;
    // Unlike QFile::rename, this replaces an existing file; the error code keeps failures from
    // throwing another exception type.
    std::filesystem::rename(std::filesystem::path(temporaire.fileName().toStdU16String()),
                            std::filesystem::path(cible.absoluteFilePath().toStdU16String()), ec);
    // Thrown while automatic removal is still on, so the temporary file is deleted.
    if (ec)
        echecEcriture(chemin, QString::fromLocal8Bit(ec.message()));
    // Renamed away: nothing left for QTemporaryFile to remove.
    temporaire.setAutoRemove(false);
}

void nettoyerTravail(const QString &dossier, int ageSecondes)
{
    const QDir travail(QDir(dossier).filePath(QLatin1String(dossierTravail)));
    const QDateTime limite = QDateTime::currentDateTimeUtc().addSecs(-ageSecondes);
    // A missing working folder gives an empty list, so nothing happens.
    const QFileInfoList restes = travail.entryInfoList({QStringLiteral("s.*")},
                                                      QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo &reste : restes)
        if (reste.lastModified().toUTC() < limite)
            QFile::remove(reste.absoluteFilePath());
}

bool fichierExiste(const QString &chemin)
{
    const QFileInfo info(chemin);
    return info.exists() && info.isFile();
}

} // namespace fichierTexte
