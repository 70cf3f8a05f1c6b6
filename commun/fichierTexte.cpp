#include "commun/fichierTexte.h"

#include "commun/erreur.h"
#include "commun/plateforme.h"
#include "commun/reessai.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstring>

#include <filesystem>
#include <system_error>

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
    return f.flush() && plateforme::versDisque(f.handle());
}

// A new file of a short fixed form (the prefix and six letters), so the
// temporary file fits wherever the target fits; made only if no file has that
// name.
bool ouvrirTemporaire(QFile &f, const QString &travail, QLatin1String prefixe = QLatin1String("s."))
{
    static const char lettres[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    for (int essai = 0; essai < 20; ++essai) {
        QString nom = travail + QLatin1Char('/') + prefixe;
        for (int i = 0; i < 6; ++i)
            nom += QLatin1Char(lettres[QRandomGenerator::global()->bounded(int(sizeof lettres) - 1)]);
        f.setFileName(nom);
        if (f.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return true;
        if (QFileInfo::exists(nom))
            continue;
        return false;
    }
    return false;
}

} // namespace

// Through smbnetfs the refusal of a rename over a file open elsewhere comes
// as EEXIST, which a rename over a file never gives otherwise, or as EBUSY;
// that of a folder made while another PC removes that name, as EIO.
// Under Windows, a file another program has open (a reader on another PC, an
// antivirus, a backup) refuses its replacement with a sharing violation, and
// a file being removed refuses with "access denied" for a moment.
bool occupe(const std::error_code &ec)
{
    if (plateforme::refusPassager(ec))
        return true;
    const int e = plateforme::numeroErreur(ec);
    return e == EBUSY || e == ETXTBSY || e == EEXIST || e == EIO;
}

namespace {

// A file another PC is reading at that moment cannot be replaced on an SMB
// share or under Windows: the rename is tried again for a while, as a read
// takes milliseconds (but a FUSE client lets go of the file a little after
// the reader closed it). Well within the wait for a lock (Verrou), so the
// copies waiting for this one do not give up meanwhile.
std::error_code renommer(const QString &depuis, const QString &vers)
{
    std::error_code ec;
    reessai::jusquA(reessai::pourUneSauvegarde, [&] {
        ec = plateforme::remplacerFichier(depuis, vers);
        return !ec || !occupe(ec);
    });
    return ec;
}

// A temporary file that failed is removed; a FUSE client may refuse for a
// moment to remove a file it has just closed, and the file would then stay
// behind in the working folder until it is old enough to be cleaned up.
void oterTemporaire(const QString &chemin)
{
    const std::filesystem::path p(chemin.toStdU16String());
    reessai::jusquA(reessai::pourUneSauvegarde, [&] {
        std::error_code ec;
        return std::filesystem::remove(p, ec) || !ec;
    });
}

// Through some SMB clients (smbnetfs, libsmbclient) a rename over a file is
// a removal then a rename: for a moment the file is missing, or a read begun
// just then fails, while another PC saves it. Read again a few times before
// it is said to be missing or unreadable. False with errno set on failure.
bool lireOctets(QFile &f, qint64 tailleMax, QByteArray &octets, qint64 &taille)
{
    constexpr int essais = 25;
    bool lu = false;
    int erreur = 0;
    reessai::auPlus(essais, [&] {
        // Another PC may have replaced the file a moment ago.
        plateforme::rafraichir(f.fileName());
        f.unsetError();
        plateforme::erreurEffacee();
        if (f.open(QIODevice::ReadOnly)) {
            taille = f.size();
            // Never more than the bound, even if the file grows meanwhile; the
            // buffer is the file's size, not the bound's, for the usual small file.
            if (taille > tailleMax) {
                octets.clear();
            } else {
                octets = f.read(taille + 1);
                if (octets.size() > taille && f.error() == QFileDevice::NoError)
                    octets += f.read(tailleMax + 1 - octets.size());
            }
            lu = f.error() == QFileDevice::NoError;
            if (lu)
                return true;
            f.close();
        }
        const std::error_code ec = plateforme::derniereErreur();
        erreur = ec ? plateforme::numeroErreur(ec) : 0;
        // Under Windows a file another program is replacing or reading right
        // then refuses for a moment, as a file missing between two names does
        // on a share.
        return erreur != ENOENT && erreur != EIO && !plateforme::refusPassager(ec);
    });
    errno = erreur;
    return lu;
}

} // namespace

QString lienEnChemin(const QString &chemin)
{
    const QFileInfo cible(chemin);
    if (cible.isSymLink())
        return chemin;
    const QString dossier = cible.absolutePath();
    const QFileInfo travail(dossier + QLatin1Char('/') + QLatin1String(dossierTravail));
    if (travail.isSymLink())
        return travail.filePath();
    if (const QFileInfo verrous(travail.filePath() + QStringLiteral("/verrous")); verrous.isSymLink())
        return verrous.filePath();
    // Our hidden folders (.classe) are ours alone: one that leads elsewhere,
    // or any folder below one (.classe/archives, .classe/retires/…), would
    // have the program write outside the class folder. A folder above the
    // hidden one may be a link: the class folder itself on a share.
    QStringList dessous;
    for (QFileInfo d(dossier); !d.isRoot(); d = QFileInfo(d.absolutePath())) {
        dessous.append(d.absoluteFilePath());
        if (d.fileName().startsWith(QLatin1Char('.'))) {
            for (const QString &c : std::as_const(dessous))
                if (QFileInfo(c).isSymLink())
                    return c;
            break;
        }
    }
    return {};
}

QString raisonLien(const QString &lien)
{
    return QStringLiteral("« %1 » est un lien vers un autre emplacement, et le programme n'écrit jamais à travers "
                          "un lien. Remplacez ce lien par le vrai fichier ou dossier, puis recommencez.")
        .arg(nomAffiche(lien));
}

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
    case EBUSY:
    case ETXTBSY:
    case EEXIST:
        return QStringLiteral("le fichier est ouvert en ce moment par un autre programme ou un autre ordinateur. "
                              "Fermez-le là-bas, puis recommencez.");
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
    return raison(plateforme::numeroErreur(erreur));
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

QStringList lireLignes(const QString &chemin) { return lireLignes(chemin, Bornes{}); }

QStringList lireLignes(const QString &chemin, const Bornes &bornes)
{
    const auto refus = [&chemin](const QString &pourquoi) {
        return ErreurSuites(QStringLiteral("Le fichier « %1 » n'est pas un fichier du programme : %2 Retirez-le "
                                           "du dossier de la classe (ou remettez le bon fichier à sa place), puis "
                                           "recommencez.")
                                .arg(nomAffiche(chemin), pourquoi));
    };
    const QFileInfo info(chemin);
    if (bornes.lienRefuse && info.isSymLink())
        throw refus(QStringLiteral("c'est un lien vers un autre fichier."));
    // A named pipe or a device would make the read wait for ever.
    if (info.exists() && !info.isFile() && !info.isDir())
        throw refus(QStringLiteral("ce n'est pas un fichier ordinaire."));
    QFile f(chemin);
    const qint64 tailleMax = bornes.tailleMax > 0 ? bornes.tailleMax : tailleMaxGenerale;
    QByteArray octets;
    qint64 taille = 0;
    if (!lireOctets(f, tailleMax, octets, taille))
        echecLecture(chemin, raisonFichier(f, errno));
    if (taille > tailleMax)
        throw refus(QStringLiteral("il est bien trop gros (%1 Mo, quand un tel fichier tient en moins de %2 Mo).")
                        .arg(qMax<qint64>(1, taille / (1024 * 1024)))
                        .arg(tailleMax / (1024 * 1024)));
    if (octets.size() > tailleMax)
        throw refus(QStringLiteral("il est bien trop gros."));
    const char *const debut = octets.constData();
    const char *const fin = debut + octets.size();
    // Every byte is looked at: blocks of a fixed size with no branch inside,
    // which the compiler turns into vector instructions, then the rest.
    if (bornes.controlesRefuses) {
        const auto controle = [](unsigned char u) {
            return static_cast<unsigned char>(((u < 0x20) & (u != '\t') & (u != '\r') & (u != '\n')) | (u == 0x7f));
        };
        constexpr qsizetype bloc = 64;
        unsigned char trouve = 0;
        const char *p = debut;
        for (; fin - p >= bloc && !trouve; p += bloc)
            for (qsizetype i = 0; i < bloc; ++i)
                trouve |= controle(static_cast<unsigned char>(p[i]));
        for (; p < fin; ++p)
            trouve |= controle(static_cast<unsigned char>(*p));
        if (trouve)
            throw refus(QStringLiteral("il contient des caractères de contrôle (c'est un fichier binaire)."));
    }
    // Lines end at LF (memchr finds it fast); a piece longer than the bound
    // is looked at again for the CRs that may end lines within it.
    if (bornes.ligneMax > 0) {
        for (const char *p = debut; p < fin;) {
            const auto *lf = static_cast<const char *>(std::memchr(p, '\n', size_t(fin - p)));
            const char *finLigne = lf ? lf : fin;
            if (finLigne - p > bornes.ligneMax) {
                qsizetype longueur = 0;
                for (const char *q = p; q < finLigne; ++q)
                    if (*q == '\r')
                        longueur = 0;
                    else if (++longueur > bornes.ligneMax)
                        throw refus(QStringLiteral("une de ses lignes est bien trop longue."));
            }
            p = finLigne + 1;
        }
    }
    return decouper(QString::fromUtf8(octets));
}

QByteArray octetsDesLignes(const QStringList &lignes)
{
    QByteArray contenu;
    for (const QString &l : lignes) {
        contenu += l.toUtf8();
        contenu += "\r\n";
    }
    return contenu;
}

void ecrireLignes(const QString &chemin, const QStringList &lignes)
{
    const QByteArray contenu = octetsDesLignes(lignes);

    QFileInfo cible(chemin);
    const QString dossier = cible.absolutePath();
    const QString travail = dossier + QLatin1Char('/') + QLatin1String(dossierTravail);
    if (const QString lien = lienEnChemin(chemin); !lien.isEmpty())
        echecEcriture(chemin, raisonLien(lien));
    errno = 0;
    if (!cible.isDir() && !creerDossier(travail))
        echecEcriture(chemin, raison(errno != 0 ? errno : EACCES));
    // Looked at after the working folder exists: the target may be that folder.
    cible.refresh();
    if (cible.isDir())
        echecEcriture(chemin, raison(EISDIR));
    // A file made read-only is refused, as opening it for writing would be;
    // the rename alone would replace it.
    const bool remplace = cible.exists();
    if (remplace && !cible.isWritable()) {
        // Its owner may write it, but this account is not its owner: the
        // class is shared by accounts whose group cannot write it.
        if (cible.permission(QFileDevice::WriteOwner) && plateforme::aUnAutreCompte(chemin))
            echecEcriture(chemin, QStringLiteral("ce compte n'a pas le droit de le modifier : il a été écrit par "
                                                 "un autre compte de cet ordinateur (%1). Faites donner aux comptes "
                                                 "qui se servent de la classe un groupe commun qui puisse écrire "
                                                 "dans son dossier, puis recommencez.")
                                      .arg(cible.owner()));
        echecEcriture(chemin, QStringLiteral("le fichier est en lecture seule. Retirez cette protection "
                                             "(propriétés du fichier), puis recommencez."));
    }

    EcritureEntiere ecriture(chemin, travail, QStringLiteral("Impossible d'enregistrer le fichier « %1 » : %2"));
    ecriture.ecrire(contenu);
    ecriture.valider();
}

EcritureEntiere::EcritureEntiere(const QString &chemin, const QString &dossierTemporaire, const QString &modele)
    : m_chemin(chemin), m_modele(modele), m_temporaire(std::make_unique<QFile>())
{
    m_remplace = QFileInfo::exists(chemin);
    // A file of our own rather than QTemporaryFile, which keeps its handle
    // after close(): SMB servers and Windows refuse to rename a file still
    // open, so every handle is closed before the rename.
    errno = 0;
    if (!ouvrirTemporaire(*m_temporaire, dossierTemporaire))
        echec(raisonFichier(*m_temporaire, errno));
}

EcritureEntiere::~EcritureEntiere()
{
    if (m_fini || m_temporaire->fileName().isEmpty() || !m_temporaire->isOpen())
        return;
    m_temporaire->close();
    oterTemporaire(m_temporaire->fileName());
}

void EcritureEntiere::echec(const QString &pourquoi)
{
    if (m_temporaire->isOpen()) {
        m_temporaire->close();
        oterTemporaire(m_temporaire->fileName());
    }
    m_fini = true;
    throw ErreurSuites(m_modele.arg(nomAffiche(m_chemin), pourquoi));
}

void EcritureEntiere::ecrire(const QByteArray &octets)
{
    errno = 0;
    if (m_temporaire->write(octets) != octets.size())
        echec(raisonFichier(*m_temporaire, errno));
}

QIODevice &EcritureEntiere::appareil() { return *m_temporaire; }

void EcritureEntiere::valider()
{
    QFile &temporaire = *m_temporaire;
    errno = 0;
    if (!versDisque(temporaire) || temporaire.error() != QFileDevice::NoError)
        echec(raisonFichier(temporaire, errno));
    const QFileInfo cible(m_chemin);
    const QString dossier = cible.absolutePath();
    if (!m_remplace)
        temporaire.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                                  | QFileDevice::ReadOther);
    temporaire.close();
    m_fini = true;
    plateforme::partagerComme(temporaire.fileName(), m_remplace ? cible.absoluteFilePath() : dossier);

    std::error_code ec = renommer(temporaire.fileName(), cible.absoluteFilePath());
    // Some SMB clients replace a file by removing it, then renaming: when
    // only the second step was refused, the file is gone and the new one
    // must still take its place, or the pupil would lose everything.
    if (ec && m_remplace && !QFileInfo::exists(cible.absoluteFilePath()))
        ec = renommer(temporaire.fileName(), cible.absoluteFilePath());
    if (ec) {
        oterTemporaire(temporaire.fileName());
        throw ErreurSuites(m_modele.arg(nomAffiche(m_chemin), raison(ec)));
    }
    // The new name must reach the disk too, or a power cut could bring the
    // old file back.
    plateforme::synchroniserDossier(dossier);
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
    // as it lies in the working folder. Closed before it is looked at and
    // removed, as a share may not report an open file's date.
    QFile sonde;
    if (!ouvrirTemporaire(sonde, QDir(dossier).path(), QLatin1String("h.")))
        return {};
    const bool ecrite = sonde.write("h", 1) == 1 && sonde.flush();
    sonde.close();
    const QDateTime date = QFileInfo(sonde.fileName()).lastModified().toUTC();
    QFile::remove(sonde.fileName());
    return ecrite ? date : QDateTime();
}

bool creerDossier(const QString &chemin)
{
    const QString absolu = QDir::cleanPath(QFileInfo(chemin).absoluteFilePath());
    // Never a folder made through a link of our hidden folders.
    if (!lienEnChemin(absolu).isEmpty()) {
        errno = ELOOP;
        return false;
    }
    QStringList manquants;
    for (QString d = absolu; !QFileInfo(d).exists(); d = QFileInfo(d).absolutePath()) {
        if (QFileInfo(d).absolutePath() == d)
            break;
        manquants.prepend(d);
    }
    if (!QDir().mkpath(absolu))
        return false;
    for (const QString &d : std::as_const(manquants))
        plateforme::partagerComme(d, QFileInfo(d).absolutePath());
    return true;
}

bool fichierExiste(const QString &chemin)
{
    const QFileInfo info(chemin);
    return info.exists() && info.isFile();
}

} // namespace fichierTexte
