#pragma once
// Plain text files of the program: UTF-8, CR LF after every line, always
// written whole. A save goes to a temporary file in a hidden working folder
// beside the target and is renamed over it only once every byte is on disk, so
// a failed save leaves the previous file exactly as it was.

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <memory>
#include <system_error>

class QFile;
class QFileDevice;
class QIODevice;

namespace fichierTexte {

// Name of the hidden working folder of a save, inside the target's folder. The
// pupil listing passes over folders, so an interrupted save never shows there.
inline constexpr const char *dossierTravail = ".ecriture";

// Lines without their ends; CR LF, LF alone and CR alone all end a line, and a
// final line end does not make an empty last line. Throws ErreurSuites. A file
// larger than tailleMax is refused before a byte of it is read.
QStringList lireLignes(const QString &chemin);

// What a file must be to be one of ours, checked before it is read whole or
// shown: a file of another kind (a video, a program, a file a link leads to)
// is refused at once with a short message naming it, never quoting it.
struct Bornes
{
    qint64 tailleMax = 0;     // bytes; 0: the general bound below
    qsizetype ligneMax = 0;   // bytes of one line; 0: any
    bool controlesRefuses = false; // NUL and the control characters other than tab
    bool lienRefuse = false;  // a symbolic link (or Windows shortcut) in place of the file
};
QStringList lireLignes(const QString &chemin, const Bornes &bornes);

// Far more than any file of the program holds; what is larger is no file of
// ours and is never read into memory.
inline constexpr qint64 tailleMaxGenerale = 16 * 1024 * 1024;

// The bytes of a file of these lines, each followed by CR LF, as written.
QByteArray octetsDesLignes(const QStringList &lignes);

// A file written whole as it is made, piece by piece (a whole class
// exported, a report): a temporary file in `dossierTemporaire`, synced, then
// renamed over the file by valider(), the folder synced after it; until then
// the file stays as it was, and a writer dropped without valider() (a
// cancelled export, a failure) removes its temporary file. Failures throw
// ErreurSuites made of `modele`, %1 the file as the teacher finds it and %2
// the reason in French. The checks of what the path leads to are the caller's.
class EcritureEntiere
{
public:
    EcritureEntiere(const QString &chemin, const QString &dossierTemporaire, const QString &modele);
    ~EcritureEntiere();
    EcritureEntiere(const EcritureEntiere &) = delete;
    EcritureEntiere &operator=(const EcritureEntiere &) = delete;

    void ecrire(const QByteArray &octets);
    // For a writer of its own (a PDF): what it writes must be checked by valider().
    QIODevice &appareil();
    void valider();

private:
    [[noreturn]] void echec(const QString &pourquoi);

    QString m_chemin, m_modele;
    std::unique_ptr<QFile> m_temporaire;
    bool m_remplace = false, m_fini = false;
};

// Replaces the file by these lines, each followed by CR LF. Throws ErreurSuites
// naming the file; the previous file is then untouched. Never writes through
// a symbolic link (the file, its working folder or a hidden folder holding
// it): that is refused, and what the link leads to is left as it is.
void ecrireLignes(const QString &chemin, const QStringList &lignes);

// The symbolic link a save of this file would go through (the file itself,
// its working folder or the lock folder in it, a hidden folder holding it or
// any folder between that one and the file),
// empty when there is none. The class folder itself may be a link: it is the
// teacher's choice of a folder.
QString lienEnChemin(const QString &chemin);
// Why nothing is written through that link, and what to do.
QString raisonLien(const QString &lien);

// The refusal is one a share gives for a moment only, while another PC has
// the file open or removes the name: worth trying again shortly.
bool occupe(const std::error_code &ec);

// Splits a text into lines as lireLignes does.
QStringList decouper(const QString &texte);

// Removes what saves interrupted long ago (a crash, a power cut) left in the
// working folder of this folder. A younger file may be the save of another
// copy of the program on a shared folder and is left alone. Ages are judged
// by the clock of the disk that holds the folder (a file server may not agree
// with this PC), and the locks of saves are never touched.
void nettoyerTravail(const QString &dossier, int ageSecondes);

// The time of the clock of the disk that holds this folder (a working folder:
// the file is briefly there), read as the date
// of a small file written there and removed at once; an invalid date when
// nothing can be written there.
QDateTime heureDisque(const QString &dossier);

// Why a file operation failed and what to do, in French, from the error the
// system gave (an errno value, or an error code mapped to one).
QString raison(int numeroErreur);
QString raison(const std::error_code &erreur);
// The system's own error when there is one; Qt's code of the file otherwise
// (on Windows the file calls leave errno alone). Never Qt's English text.
QString raisonFichier(const QFileDevice &f, int numeroErreur);

// The path of a file as the teacher finds it: absolute, with the system's
// separators.
QString nomAffiche(const QString &chemin);

// A regular file (not a folder) at this path.
bool fichierExiste(const QString &chemin);

// Makes the folder and those missing above it, each shared as the folder
// it is made in (plateforme::partagerComme). False when it cannot be made,
// or would be made through a link (lienEnChemin; errno ELOOP).
bool creerDossier(const QString &chemin);

} // namespace fichierTexte
