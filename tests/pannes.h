#pragma once
// Ways to make a save fail, for the tests of the pupil files. Each fault is
// undone when its object goes, also when a check fails halfway, so that no
// immutable file, file size limit or mount outlives the test.

#include "outils.h"
#include "commun/plateforme.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QString>
#include <QThread>
#include <QtTest>

#include <memory>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#endif
#ifdef Q_OS_LINUX
#include <sys/mount.h>
#endif

class Panne
{
public:
    enum Sorte {
        DisquePlein,     // a small file system filled up: the last flush fails
        TailleLimitee,   // RLIMIT_FSIZE below the new file, SIGXFSZ ignored
        FichierImmuable, // chattr +i on the file: the rename is refused
        DossierImmuable, // chattr +i on its folder: nothing may be added or renamed there
        DossierALaPlace, // a folder stands where the file must go
    };

    // Made before the files of the test: the small file system is mounted on
    // `dossier`, which must be empty then.
    Panne(Sorte sorte, const QString &dossier) : m_sorte(sorte), m_dossier(dossier)
    {
        if (m_sorte != DisquePlein)
            return;
#ifdef Q_OS_LINUX
        QDir().mkpath(dossier);
        m_monte = ::mount("tmpfs", QFile::encodeName(dossier).constData(), "tmpfs", 0, "size=64k") == 0;
        if (!m_monte)
            indisponible = QStringLiteral("mount -t tmpfs refusé (il faut être root)");
#else
        indisponible = QStringLiteral("pas de tmpfs sur ce système");
#endif
    }

    // Sets the fault up for a save of `fichier`, which lies in the folder.
    void declencher(const QString &fichier)
    {
        switch (m_sorte) {
        case DisquePlein:
            remplir();
            break;
        case TailleLimitee:
#ifdef Q_OS_UNIX
            if (::getrlimit(RLIMIT_FSIZE, &m_limite) == 0) {
                struct rlimit basse = m_limite;
                basse.rlim_cur = 4096;
                m_signal = ::signal(SIGXFSZ, SIG_IGN);
                m_limitee = ::setrlimit(RLIMIT_FSIZE, &basse) == 0;
            }
            if (!m_limitee)
                indisponible = QStringLiteral("setrlimit(RLIMIT_FSIZE) refusé");
#else
            indisponible = QStringLiteral("pas de setrlimit sur ce système");
#endif
            break;
        case FichierImmuable:
            immuable(fichier);
            break;
        case DossierImmuable:
            immuable(QFileInfo(fichier).absolutePath());
            break;
        case DossierALaPlace:
            // An SMB client refuses for a moment to remove a file it has just
            // written and closed: removed again until it is gone.
            for (int essai = 0; essai < 150 && !QFile::remove(fichier) && QFileInfo::exists(fichier); ++essai)
                QThread::msleep(20);
            QDir().mkpath(fichier + QStringLiteral("/dedans"));
            if (!QFileInfo(fichier).isDir())
                indisponible = QStringLiteral("le dossier n'a pas pu prendre la place du fichier");
            break;
        }
    }

    // Undoes the fault before the test looks at the result again.
    void lever()
    {
        if (!m_immuable.isEmpty())
            QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), m_immuable});
        m_immuable.clear();
#ifdef Q_OS_UNIX
        if (m_limitee) {
            ::setrlimit(RLIMIT_FSIZE, &m_limite);
            ::signal(SIGXFSZ, m_signal);
        }
        m_limitee = false;
#endif
        if (m_sorte == DisquePlein)
            QFile::remove(m_dossier + QStringLiteral("/remplissage/bloc"));
    }

    ~Panne()
    {
        lever();
#ifdef Q_OS_LINUX
        if (m_monte)
            ::umount2(QFile::encodeName(m_dossier).constData(), MNT_DETACH);
#endif
    }

    Panne(const Panne &) = delete;
    Panne &operator=(const Panne &) = delete;

    // Why the fault cannot be made here (the test is then skipped).
    QString indisponible;

private:
    void immuable(const QString &chemin)
    {
        if (QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), chemin}) == 0)
            m_immuable = chemin;
        else
            indisponible = QStringLiteral("chattr +i indisponible ici");
    }

    // Fills the small file system to its last block. The filler lies in a
    // folder, which the pupil listing passes over.
    void remplir()
    {
        QDir().mkpath(m_dossier + QStringLiteral("/remplissage"));
        QFile bloc(m_dossier + QStringLiteral("/remplissage/bloc"));
        if (!bloc.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
            indisponible = QStringLiteral("remplissage impossible");
            return;
        }
        const QByteArray page(512, 'x');
        while (bloc.write(page) == page.size()) {
        }
    }

    Sorte m_sorte;
    QString m_dossier;
    QString m_immuable;
    bool m_monte = false;
#ifdef Q_OS_UNIX
    bool m_limitee = false;
    struct rlimit m_limite {};
    void (*m_signal)(int) = SIG_DFL;
#endif
};

Q_DECLARE_METATYPE(Panne::Sorte)

// Where the class folder of a test lies: SUITES_DOSSIER_ESSAI names a folder
// (a network share mounted as PC A by tests/clients/smb.sh), else the
// system's temporary folder.
inline std::unique_ptr<DossierDeTravail> dossierEssai()
{
    const QString partage = qEnvironmentVariable("SUITES_DOSSIER_ESSAI");
    return partage.isEmpty() ? std::make_unique<DossierDeTravail>()
                             : std::make_unique<DossierDeTravail>(partage);
}

// The same path as PC B sees it (SUITES_DOSSIER_ESSAI_B, the same share
// mounted a second time); the path itself when there is no second PC.
inline QString surPosteB(const QString &chemin)
{
    const QString a = qEnvironmentVariable("SUITES_DOSSIER_ESSAI");
    const QString b = qEnvironmentVariable("SUITES_DOSSIER_ESSAI_B");
    if (a.isEmpty() || b.isEmpty() || !chemin.startsWith(a))
        return chemin;
    return b + chemin.mid(a.size());
}

// A symbolic link at `lien` to `cible`; false where none can be made. Under
// Windows QFile::link makes a shortcut instead, a plain file to this program:
// it is removed and false returned.
inline bool lienSymbolique(const QString &cible, const QString &lien)
{
    if (!QFile::link(cible, lien))
        return false;
    if (QFileInfo(lien).isSymLink())
        return true;
    QFile::setPermissions(lien, QFile::ReadOwner | QFile::WriteOwner);
    QFile::remove(lien);
    return false;
}

#ifdef SAUVEUR
// Starts the other process of these suites (tests/sauveur.cpp, SAUVEUR its
// file's name), built beside them, with these arguments. Found beside the
// running suite rather than by the path the build gave: under Wine that path
// is not a Windows one.
inline std::unique_ptr<QProcess> lancerSauveur(const QStringList &arguments)
{
    auto p = std::make_unique<QProcess>();
    p->start(QCoreApplication::applicationDirPath() + QLatin1Char('/') + QStringLiteral(SAUVEUR), arguments);
    return p;
}
#endif

// The rows of a table of failed saves, column "sorte". A folder standing in
// place of the file leaves no old file to compare: left out on demand.
inline void lignesDePannes(bool avecDossierALaPlace = true)
{
    QTest::addColumn<Panne::Sorte>("sorte");
    QTest::newRow("disque plein, moins de 16 Kio à écrire") << Panne::DisquePlein;
    QTest::newRow("taille de fichier limitée") << Panne::TailleLimitee;
    QTest::newRow("fichier immuable") << Panne::FichierImmuable;
    QTest::newRow("dossier immuable") << Panne::DossierImmuable;
    if (avecDossierALaPlace)
        QTest::newRow("dossier à la place du fichier") << Panne::DossierALaPlace;
}

// The same path in the shared folder as the server has it, under
// tests/clients/smb.sh (SUITES_DOSSIER_SERVEUR); empty elsewhere.
inline QString surServeur(const QString &chemin)
{
    const QString partage = qEnvironmentVariable("SUITES_DOSSIER_ESSAI");
    const QString serveur = qEnvironmentVariable("SUITES_DOSSIER_SERVEUR");
    const QString absolu = QFileInfo(chemin).absoluteFilePath();
    if (partage.isEmpty() || serveur.isEmpty() || !absolu.startsWith(partage + QLatin1Char('/')))
        return QString();
    return serveur + absolu.mid(partage.size());
}

// Gives a file or folder of a test's class folder this modification date.
// smbnetfs does not pass a date on to the server: under tests/clients/smb.sh,
// which names the shared folder as the server has it (SUITES_DOSSIER_SERVEUR),
// the date is set there too, and the mount is asked for fresh attributes.
inline bool dater(const QString &chemin, const QDateTime &date)
{
    const auto poser = [&date](const QString &c) {
        if (QFileInfo(c).isDir()) {
            // A folder's date cannot be set through QFile: touch does it.
            return QProcess::execute(QStringLiteral("touch"), {QStringLiteral("-m"), QStringLiteral("-d"),
                                                               date.toUTC().toString(Qt::ISODate), c})
                   == 0;
        }
        QFile f(c);
        return f.open(QIODevice::ReadWrite) && f.setFileTime(date, QFileDevice::FileModificationTime);
    };
    bool fait = poser(chemin);
    if (const QString serveur = surServeur(chemin); !serveur.isEmpty()) {
        fait = poser(serveur);
        // The SMB client keeps a file's attributes for about a second.
        for (int essai = 0; essai < 40; ++essai) {
            plateforme::rafraichir(chemin);
            if (qAbs(QFileInfo(chemin).lastModified().secsTo(date)) <= 5)
                break;
            QThread::msleep(100);
        }
    }
    return fait;
}

// Some shares (smbnetfs) do not keep a date given to a file: the tests of
// ages are then skipped, unless dater could set it on the server.
#define SAUTER_SI_DATE_PERDUE(chemin, date)                                                                  \
    do {                                                                                                     \
        if (qAbs(QFileInfo(chemin).lastModified().secsTo(date)) > 5)                                         \
            QSKIP("ce partage ne garde pas la date donnée à un fichier");                                    \
    } while (false)

#define SAUTER_SI_INDISPONIBLE(panne)                                                                        \
    do {                                                                                                     \
        if (!(panne).indisponible.isEmpty())                                                                 \
            QSKIP(qPrintable((panne).indisponible));                                                         \
    } while (false)
