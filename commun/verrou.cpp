#include "commun/verrou.h"

#include "commun/fichierTexte.h"
#include "commun/plateforme.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QSysInfo>
#include <QThread>

#include <cerrno>

namespace {

std::chrono::milliseconds &attenteCourante()
{
    static std::chrono::milliseconds a{5000};
    return a;
}

// Between two tries while another copy saves: a save takes milliseconds.
constexpr int pauseMs = 20;

QString dossierVerrous(const QString &cheminFichier)
{
    return QFileInfo(cheminFichier).absolutePath() + QLatin1Char('/') + QLatin1String(fichierTexte::dossierTravail)
           + QStringLiteral("/verrous");
}

[[noreturn]] void refus(const QString &cheminFichier, const QString &pourquoi)
{
    throw ErreurSuites(QStringLiteral("Impossible d'enregistrer le fichier « %1 » : %2")
                           .arg(fichierTexte::nomAffiche(cheminFichier), pourquoi));
}

} // namespace

QString Verrou::chemin(const QString &cheminFichier)
{
    return dossierVerrous(cheminFichier) + QLatin1Char('/') + QFileInfo(cheminFichier).fileName();
}

std::chrono::milliseconds Verrou::attente() { return attenteCourante(); }

std::chrono::milliseconds Verrou::remplacerAttente(std::chrono::milliseconds attente)
{
    return std::exchange(attenteCourante(), attente);
}

Verrou::Verrou(const QString &cheminFichier) : m_fichier(cheminFichier)
{
    errno = 0;
    if (!QDir().mkpath(dossierVerrous(cheminFichier)))
        refus(cheminFichier, fichierTexte::raison(errno != 0 ? errno : EACCES));
    m_verrou = std::make_unique<QLockFile>(chemin(cheminFichier));
    // Qt would otherwise judge a lock's age by this PC's clock, which a file
    // server need not share; with 0 it only takes over the locks of this PC
    // whose process is gone, and the age rule for other PCs is ours.
    m_verrou->setStaleLockTime(0);
    const QDeadlineTimer fin(attenteCourante());
    for (;;) {
        errno = 0;
        if (m_verrou->tryLock(0))
            return;
        if (m_verrou->error() == QLockFile::PermissionError)
            refus(cheminFichier, fichierTexte::raison(EACCES));
        if (m_verrou->error() != QLockFile::LockFailedError)
            refus(cheminFichier, fichierTexte::raison(errno != 0 ? errno : EIO));
        if (abandonne()) {
            m_verrou->removeStaleLockFile();
            continue;
        }
        if (fin.hasExpired())
            break;
        QThread::msleep(pauseMs);
    }
    refus(cheminFichier,
          QStringLiteral("un autre ordinateur ou une autre copie du programme enregistre en ce moment pour "
                         "cet élève. Réessayez dans un instant ; si le message revient, vérifiez qu'aucun autre "
                         "ordinateur n'enregistre pour cet élève."));
}

Verrou::~Verrou() = default; // QLockFile removes its file as it goes

// A lock taken on another PC whose program died (a power cut, a crash) would
// block the pupil for good: it is given up once far older than any save,
// measured against a file just written on the same disk. So is a lock with
// nothing readable in it, which a program killed between making the file and
// writing into it leaves (a live one writes it at once).
bool Verrou::abandonne() const
{
    qint64 pid = 0;
    QString hote;
    QString programme;
    std::chrono::seconds limite = ageAbandon;
    if (!m_verrou->getLockInfo(&pid, &hote, &programme))
        limite = ageIllisible;
    else if (hote.isEmpty() || hote == QSysInfo::machineHostName())
        return false; // Qt's own rule: taken over as soon as its process is gone
    const QDateTime pris = QFileInfo(chemin(m_fichier)).lastModified().toUTC();
    const QDateTime maintenant = fichierTexte::heureDisque(QFileInfo(dossierVerrous(m_fichier)).absolutePath());
    if (!pris.isValid() || !maintenant.isValid())
        return false;
    return pris.secsTo(maintenant) > limite.count();
}
