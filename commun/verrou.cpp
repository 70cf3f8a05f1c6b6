#include "commun/verrou.h"

#include "commun/erreur.h"
#include "commun/fichierTexte.h"
#include "commun/plateforme.h"
#include "commun/reessai.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSysInfo>
#include <QThread>

#include <cerrno>
#include <filesystem>
#include <optional>

namespace {

std::chrono::milliseconds &attenteCourante()
{
    // A save on a share takes a tenth of a second, and up to three seconds
    // when another PC reads the file as it is replaced (fichierTexte).
    static std::chrono::milliseconds a{10000};
    return a;
}

// Between two tries while another copy saves: a save takes milliseconds.
constexpr int pauseMs = int(reessai::pause.count());

// A copy that has waited a while for the lock says so in a small file
// beside it; a copy about to take the lock while that file is there lets it
// go first: on a slow share (a save through smbnetfs takes a third of a
// second), a copy saving again and again would otherwise find the lock free
// each time before the other one looks.
constexpr int toursAvantAttente = 1;
constexpr int politesseMs = 2000;
QString marqueAttente(const QString &verrou) { return verrou + QStringLiteral(".attente"); }

// The file inside a lock saying who holds it: "q." and six letters, a name of
// its own each time, so a program taking over a dead lock removes that very
// lock and never one taken meanwhile by another copy.
const QString prefixeInfos = QStringLiteral("q.");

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

std::filesystem::path cheminSysteme(const QString &chemin) { return std::filesystem::path(chemin.toStdU16String()); }

// Who holds a lock, as written in it (the lines Qt's lock files hold too, so
// the locks older versions left are read alike).
struct Infos
{
    qint64 pid = 0;
    Verrou::Poste poste;
    QByteArray debut; // when that process started, where the system says
};

// Empty when the file holds nothing readable (its program was killed as it
// wrote it); throws nothing. `ouvert` false: it could not be opened at all
// (a share refusing for a moment), which says nothing of its holder.
std::optional<Infos> lireInfos(const QString &chemin, bool &ouvert)
{
    QFile f(chemin);
    ouvert = f.open(QIODevice::ReadOnly);
    if (!ouvert)
        return std::nullopt;
    const QList<QByteArray> lignes = f.read(4096).split('\n');
    if (lignes.size() < 3)
        return std::nullopt;
    Infos i;
    bool ok = false;
    i.pid = lignes.at(0).toLongLong(&ok);
    if (!ok || i.pid <= 0)
        return std::nullopt;
    i.poste.nom = QString::fromUtf8(lignes.at(2));
    if (lignes.size() > 3)
        i.poste.id = lignes.at(3);
    if (lignes.size() > 4)
        i.poste.demarrage = lignes.at(4);
    if (lignes.size() > 5)
        i.debut = lignes.at(5);
    return i;
}

QByteArray contenuInfos()
{
    const Verrou::Poste p = Verrou::posteActuel();
    return QByteArray::number(QCoreApplication::applicationPid()) + '\n'
           + QCoreApplication::applicationName().toUtf8() + '\n' + p.nom.toUtf8() + '\n' + p.id + '\n'
           + p.demarrage + '\n' + plateforme::debutProcessus(QCoreApplication::applicationPid()) + '\n';
}

// Removes a file or an empty folder of a lock; false when it is not there
// (any more) or cannot be removed. A share refuses for a moment to remove
// what another PC has open, be it only to read who holds the lock (and a
// FUSE client lets go of a file a little after it is closed): a lock left
// behind by such a refusal would block the pupil while its program lives,
// so the removal is tried again for as long as another copy would wait.
bool oter(const QString &chemin)
{
    bool ote = false;
    reessai::jusquA(attenteCourante(), [&] {
        std::error_code ec;
        ote = std::filesystem::remove(cheminSysteme(chemin), ec);
        // Not there, or a folder someone else's lock now fills.
        return ote || !ec || ec == std::errc::directory_not_empty;
    });
    return ote;
}

} // namespace

QString Verrou::chemin(const QString &cheminFichier)
{
    return dossierVerrous(cheminFichier) + QLatin1Char('/') + QFileInfo(cheminFichier).fileName();
}

QString Verrou::cheminLePlusLong(const QString &cheminFichier)
{
    return chemin(cheminFichier) + QLatin1Char('/') + prefixeInfos + QStringLiteral("XXXXXX");
}

std::chrono::milliseconds Verrou::attente() { return attenteCourante(); }

std::chrono::milliseconds Verrou::remplacerAttente(std::chrono::milliseconds attente)
{
    return std::exchange(attenteCourante(), attente);
}

Verrou::Poste Verrou::posteActuel()
{
    static const Poste ici{QSysInfo::machineHostName(), QSysInfo::machineUniqueId(), plateforme::demarragePoste()};
    return ici;
}

Verrou::Verrou(const QString &cheminFichier) : m_fichier(cheminFichier), m_verrou(chemin(cheminFichier))
{
    // The lock folder is written into as well: never through a link.
    if (const QString lien = fichierTexte::lienEnChemin(cheminFichier); !lien.isEmpty())
        refus(cheminFichier, fichierTexte::raisonLien(lien));
    errno = 0;
    if (!fichierTexte::creerDossier(dossierVerrous(cheminFichier)))
        refus(cheminFichier, fichierTexte::raison(errno != 0 ? errno : EACCES));
    // Another copy has waited a while: it goes first (it removes its mark as
    // soon as it holds the lock), unless it is gone. A mark still there after
    // the wait is its copy's, killed as it waited, or one that waits behind a
    // save longer than this: it goes, or every later save of this pupil
    // would wait here in vain.
    for (const QDeadlineTimer politesse(politesseMs); QFileInfo::exists(marqueAttente(m_verrou));) {
        if (politesse.hasExpired()) {
            oter(marqueAttente(m_verrou));
            break;
        }
        QThread::msleep(pauseMs);
    }
    const QDeadlineTimer fin(attenteCourante());
    bool marque = false;
    std::error_code passager;
    for (int tour = 0;; ++tour) {
        if (prendre(passager)) {
            if (marque)
                oter(marqueAttente(m_verrou));
            return;
        }
        if (reprendreSiAbandonne())
            continue;
        if (fin.hasExpired())
            break;
        if (tour == toursAvantAttente) {
            QFile f(marqueAttente(m_verrou));
            marque = f.open(QIODevice::WriteOnly);
        }
        QThread::msleep(pauseMs / 2 + QRandomGenerator::global()->bounded(pauseMs));
    }
    if (marque)
        oter(marqueAttente(m_verrou));
    if (passager)
        refus(cheminFichier, fichierTexte::raison(passager));
    refus(cheminFichier,
          QStringLiteral("un autre ordinateur ou une autre copie du programme enregistre en ce moment pour "
                         "cet élève. Réessayez dans un instant ; si le message revient, vérifiez qu'aucun autre "
                         "ordinateur n'enregistre pour cet élève."));
}

Verrou::~Verrou()
{
    // Only a lock still ours: were it ever taken over, its file of who holds
    // it is another one, and the folder is not empty.
    if (!oter(m_infos))
        return;
    oter(m_verrou);
}

bool Verrou::prendre(std::error_code &passager)
{
    passager.clear();
    std::error_code ec;
    if (!std::filesystem::create_directory(cheminSysteme(m_verrou), ec)) {
        // Taken (a folder, or a lock file an older version left).
        if (!ec || QFileInfo(m_verrou).exists())
            return false;
        // The holder removing its lock at this very moment: a share then
        // refuses the new folder for an instant (smbnetfs says EIO).
        if (fichierTexte::occupe(ec)) {
            passager = ec;
            return false;
        }
        refus(m_fichier, fichierTexte::raison(ec));
    }
    // Another account of this PC must be able to take it over if this copy dies.
    plateforme::partagerComme(m_verrou, dossierVerrous(m_fichier));
    static const char lettres[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    QString nom = m_verrou + QLatin1Char('/') + prefixeInfos;
    for (int i = 0; i < 6; ++i)
        nom += QLatin1Char(lettres[QRandomGenerator::global()->bounded(int(sizeof lettres) - 1)]);
    QFile infos(nom);
    const QByteArray contenu = contenuInfos();
    errno = 0;
    if (!infos.open(QIODevice::WriteOnly | QIODevice::NewOnly) || infos.write(contenu) != contenu.size()
        || !infos.flush()) {
        const int e = errno != 0 ? errno : EIO;
        infos.close();
        oter(nom);
        oter(m_verrou);
        refus(m_fichier, fichierTexte::raison(e));
    }
    // Closed at once: a share may refuse to remove a file still open.
    infos.close();
    m_infos = nom;
    return true;
}

// A lock whose program is gone would block the pupil for good. On this PC
// (same name and same machine id) it is given up as soon as its process is
// gone or the PC restarted, and never while its process runs; a lock from another PC cannot be checked that
// way and is given up once far older than any save, by the clock of the disk
// that holds it (measured against a file just written there). A lock with
// nothing readable in it (its program killed as it took it, or while taking
// another over) is given up once a live program would have filled it.
bool Verrou::reprendreSiAbandonne()
{
    const QFileInfo verrou(m_verrou);
    QString infos;
    if (verrou.isDir()) {
        const QStringList noms = QDir(m_verrou).entryList({prefixeInfos + QLatin1Char('*')},
                                                         QDir::Files | QDir::Hidden | QDir::System);
        if (noms.size() == 1)
            infos = m_verrou + QLatin1Char('/') + noms.constFirst();
    } else if (verrou.exists()) {
        infos = m_verrou; // a lock file left by an older version
    } else {
        return true; // gone meanwhile: try again at once
    }
    bool ouvert = true;
    const std::optional<Infos> qui = infos.isEmpty() ? std::nullopt : lireInfos(infos, ouvert);
    // A holder one cannot read now may well be alive: it is never robbed on
    // the strength of a refused read.
    if (!ouvert)
        return false;
    std::chrono::seconds limite = ageAbandon;
    bool mort = false;
    if (!qui) {
        limite = ageIllisible;
    } else if (const Poste ici = posteActuel(); qui->poste.nom == ici.nom && qui->poste.id == ici.id) {
        // This PC: its process says, whatever the lock's age (a live save is
        // never robbed). A process of that number started since is another
        // one: Windows gives a dead process's number to the next at once.
        const QByteArray debut = qui->debut.isEmpty() ? QByteArray() : plateforme::debutProcessus(qui->pid);
        mort = (!qui->poste.demarrage.isEmpty() && qui->poste.demarrage != ici.demarrage)
               || !plateforme::processusVivant(qui->pid) || (!debut.isEmpty() && debut != qui->debut);
        if (!mort)
            return false;
    }
    if (!mort) {
        const QDateTime pris = QFileInfo(infos.isEmpty() ? m_verrou : infos).lastModified().toUTC();
        const QDateTime maintenant = fichierTexte::heureDisque(QFileInfo(dossierVerrous(m_fichier)).absolutePath());
        if (!pris.isValid() || !maintenant.isValid() || pris.secsTo(maintenant) <= limite.count())
            return false;
    }
    // What a takeover cut short by an older version leaves goes with it.
    QFile::remove(m_verrou + QStringLiteral(".rmlock"));
    std::error_code ec;
    if (infos == m_verrou)
        return QFile::remove(m_verrou);
    // Removing that very file first: if it is gone, another copy took the
    // lock over already, and the folder now there may be its live lock.
    if (!infos.isEmpty() && !QFile::remove(infos))
        return false;
    std::filesystem::remove(cheminSysteme(m_verrou), ec);
    return !ec;
}
