/*
 * Carries out a change of several class files by writing each step to a journal before doing it,
 * so that the steps can be undone from that list alone. A live change adds entries to m_entrees,
 * rewrites the journal, touches the disk, and ends either in valider or in the destructor's undo.
 * reprendre rebuilds the same entries from a journal left behind and hands them to the same
 * annuler and nettoyer. Both ways depend on the position of an entry in the list, because it names
 * the file set aside for that entry. Rewriting the journal with the valid state is the turning
 * point: before it a change is undone, after it only the leftovers are removed.
 */
#include "classe/transaction.h"

#include "commun/fichierTexte.h"
#include "commun/erreur.h"
#include "commun/plateforme.h"
#include "commun/verrou.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <filesystem>

namespace {

// The first line of a journal. reprendre passes over a file that begins otherwise, so changing
// this text would leave journals already on disk unread.
const QString enTete = QStringLiteral("# Suites : changement en cours du dossier de la classe");
const QString enCours = QStringLiteral("en cours");
// The second line of a journal. Only this exact word makes reprendre finish a change; whatever
// else stands there leads to an undo.
const QString valide = QStringLiteral("valide");
// Starts the line that names the other class folder. Entries start with "C;" or "E;", so the
// letter alone tells the lines apart.
const QString autreClasse = QStringLiteral("A;");

// The test hook, shared by the whole program and empty unless remplacerEtape set one.
Transaction::Etape &etapeCourante()
{
    static Transaction::Etape e;
    return e;
}

QString dossierJournaux(const DossierClasse &classe) { return classe.interne() + QStringLiteral("journal/"); }

// The mark a change leaves in the other class of a move.
QString marqueDans(const QString &racine, const QString &identifiant)
{
    return racine + QStringLiteral("/.classe/journal/autres/") + identifiant;
}

// A rename that replaces nothing the caller has not set aside first, on the
// disk before the next step, as a save's is: both folders are synced.
bool renommer(const QString &de, const QString &vers, std::error_code &ec)
{
    // A rename like this takes the place of an existing file without a word, so callers move or
    // check the target first. The paths go through UTF-16 so that accented names do not depend on
    // the system's encoding.
    std::filesystem::rename(std::filesystem::path(de.toStdU16String()), std::filesystem::path(vers.toStdU16String()),
                            ec);
    if (ec)
        return false;
    const QString dossierDe = QFileInfo(de).absolutePath();
    const QString dossierVers = QFileInfo(vers).absolutePath();
    // The folder that gains the name is synced before the one that loses it; when both are the
    // same, one sync is enough.
    plateforme::synchroniserDossier(dossierVers);
    if (dossierDe != dossierVers)
        plateforme::synchroniserDossier(dossierDe);
    return true;
}

// In hexadecimal, so that the hash fits in a text line of the journal and holds no ';'.
QByteArray empreinteDe(const QByteArray &contenu)
{
    return QCryptographicHash::hash(contenu, QCryptographicHash::Sha256).toHex();
}

// The path below the folder (absolute, cleaned), empty when it is not below it.
QString relatifA(const QString &racine, const QString &chemin)
{
    const QString absolu = QDir::cleanPath(QFileInfo(chemin).absoluteFilePath());
    // The slash ends the comparison at a whole folder name: with "/c/6A" as the folder,
    // "/c/6A/x.txt" gives "x.txt" but "/c/6AB/x.txt" gives nothing. The folder itself gives
    // nothing either.
    const QString prefixe = racine.endsWith(QLatin1Char('/')) ? racine : racine + QLatin1Char('/');
    return absolu.startsWith(prefixe) && absolu.size() > prefixe.size() ? absolu.sliced(prefixe.size()) : QString();
}

// A path of a journal that stays below its folder as written: not absolute,
// no drive, no `..`, nothing to clean.
bool relatifSur(const QString &relatif)
{
    // Comparing with the cleaned path refuses "a//b", "a/./b" and a trailing slash. The colon
    // catches forms such as "C:x", which names a drive without being an absolute path.
    if (relatif.isEmpty() || QDir::isAbsolutePath(relatif) || relatif.startsWith(QLatin1Char('\\'))
        || relatif.contains(QLatin1Char(':')) || QDir::cleanPath(relatif) != relatif)
        return false;
    // Cleaning leaves a leading ".." as it is, so "../x" passes the test above and has to be
    // caught here. Backslashes split too, because they separate folders on Windows.
    const QStringList morceaux = relatif.split(QRegularExpression(QStringLiteral("[/\\\\]")));
    return !morceaux.contains(QStringLiteral("..")) && !morceaux.contains(QStringLiteral("."));
}

// The path stays below the folder once links are followed: its nearest
// folder that exists is the folder or below it.
bool resteDans(const QString &racine, const QString &chemin)
{
    // Empty when the folder does not exist, in which case nothing can be said to lie below it.
    const QString canonique = QFileInfo(racine).canonicalFilePath();
    if (canonique.isEmpty())
        return false;
    QString dossier = QFileInfo(chemin).absolutePath();
    // The file's folder may be gone, so the search climbs until a folder exists. At the top a
    // folder is its own parent, which ends the loop.
    while (!QFileInfo::exists(dossier)) {
        const QString parent = QFileInfo(dossier).absolutePath();
        if (parent == dossier)
            return false;
        dossier = parent;
    }
    // Only the folder is resolved here, not the file itself; annuler looks separately at whether
    // the file is a link.
    const QString reel = QFileInfo(dossier).canonicalFilePath();
    return reel == canonique || reel.startsWith(canonique + QLatin1Char('/'));
}

// The file holds, byte for byte, what the change wrote there.
bool commeEcrit(const QString &chemin, qint64 taille, const QByteArray &empreinte)
{
    // An entry without a recorded size keeps -1 and never matches, so annuler keeps its file
    // instead of removing it.
    if (taille < 0)
        return false;
    plateforme::rafraichir(chemin);
    QFile f(chemin);
    if (f.size() != taille || !f.open(QIODevice::ReadOnly))
        return false;
    QCryptographicHash h(QCryptographicHash::Sha256);
    if (!h.addData(&f))
        return false;
    return h.result().toHex() == empreinte;
}

// Something is at this path, a broken link included.
bool present(const QString &chemin)
{
    const QFileInfo i(chemin);
    // exists() follows links and answers false for a broken one, hence the second test.
    return i.exists() || i.isSymLink();
}

// The reason is put in the middle of the message, so it has to be a full sentence with its own
// full stop. The text promises that nothing was touched: use it only before annuler or nettoyer
// has run.
QString refusJournal(const QString &journal, const QString &raison)
{
    return QStringLiteral("Un changement du dossier de la classe a été interrompu, mais son journal « %1 » ne peut "
                          "pas être suivi : %2 Rien n'a été touché et ce journal reste en place. Vérifiez les "
                          "élèves de la classe, puis supprimez ce journal.")
        .arg(fichierTexte::nomAffiche(journal), raison);
}

} // namespace

// The locks are popped one by one because a vector does not promise to destroy its elements from
// last to first.
VerrousEnOrdre::~VerrousEnOrdre()
{
    while (!m_verrous.empty())
        m_verrous.pop_back();
}

void VerrousEnOrdre::prendre(QStringList chemins)
{
    // Made absolute first, so that one file named in two ways sorts and compares as one. Given b,
    // a, b, the locks taken are a, then b.
    for (QString &c : chemins)
        c = QFileInfo(c).absoluteFilePath();
    std::sort(chemins.begin(), chemins.end());
    chemins.erase(std::unique(chemins.begin(), chemins.end()), chemins.end());
    // Sorting covers one call only and further calls add to the locks held, so the order between
    // groups of files is up to the caller.
    for (const QString &c : std::as_const(chemins))
        m_verrous.push_back(std::make_unique<Verrou>(c));
}

Transaction::Etape Transaction::remplacerEtape(Etape etape) { return std::exchange(etapeCourante(), std::move(etape)); }

// Takes the journal's lock before anything is written, then leaves the mark in the other class.
// The journal itself appears with the first entry.
Transaction::Transaction(const DossierClasse &classe, const std::optional<DossierClasse> &autre) : m_classe(classe)
{
    // Tells apart two changes begun by the same process within the same millisecond.
    static std::atomic<int> compteur{0};
    m_identifiant = QStringLiteral("%1-%2-%3")
                        .arg(QDateTime::currentMSecsSinceEpoch())
                        .arg(QCoreApplication::applicationPid())
                        .arg(compteur++);
    m_journal = dossierJournaux(classe) + m_identifiant;
    // Removed pupils and archives are inside the class: one folder is enough.
    if (autre && !autre->memeDossier(classe) && relatifA(classe.absolu(), autre->absolu()).isEmpty())
        m_autre = autre;
    // Held until the object is gone, the destructor's undo included, since members are destroyed
    // after its body.
    m_verrou = std::make_unique<Verrou>(m_journal);
    if (m_autre) {
        m_marque = marqueDans(m_autre->absolu(), m_identifiant);
        fichierTexte::ecrireLignes(m_marque, {classe.absolu()});
    }
}

// Also the way out when a step or valider throws. The journal goes only if every step was undone
// and no file had to be kept.
Transaction::~Transaction()
{
    if (m_valide)
        return;
    // Undone here when it can be; otherwise the journal stays for the next start.
    QStringList gardes;
    if (annuler(m_identifiant, {m_classe.absolu(), m_autre ? m_autre->absolu() : QString()}, m_entrees, gardes)
        && gardes.isEmpty())
        finir();
}

void Transaction::finir()
{
    // The journal goes before the mark. In the other order, a stop between the two would leave a
    // journal whose mark is missing, which reprendre refuses.
    QFile::remove(m_journal);
    if (!m_marque.isEmpty())
        QFile::remove(m_marque);
}

// Rewrites the whole journal from m_entrees. A created file gives "C;0;5;<hash>;a.txt" (class,
// size, hash, path) and one set aside gives "E;0;a.txt"; the 0 becomes 1 in the other class. The
// path comes last because it may itself hold a ';'.
void Transaction::ecrireJournal(bool estValide)
{
    QStringList lignes{enTete, estValide ? valide : enCours};
    // Has to come before the entries: reprendre reads from top to bottom and refuses a "1;" entry
    // when no other class has been named yet.
    if (m_autre)
        lignes.append(autreClasse + m_autre->absolu());
    for (const Entree &e : std::as_const(m_entrees)) {
        const QString racine = e.autre ? QStringLiteral("1;") : QStringLiteral("0;");
        lignes.append(e.cree ? QStringLiteral("C;") + racine + QString::number(e.taille) + QLatin1Char(';')
                                   + QString::fromLatin1(e.empreinte) + QLatin1Char(';') + e.relatif
                             : QStringLiteral("E;") + racine + e.relatif);
    }
    fichierTexte::ecrireLignes(m_journal, lignes);
}

// Finds which of the two folders holds the file, then records the step. The new entry's index
// becomes the number aCote uses, so entries must never be reordered.
void Transaction::ajouter(bool cree, const QString &chemin, const QByteArray *contenu)
{
    Entree e{cree, false, relatifA(m_classe.absolu(), chemin)};
    if (e.relatif.isEmpty() && m_autre) {
        e.autre = true;
        e.relatif = relatifA(m_autre->absolu(), chemin);
    }
    if (e.relatif.isEmpty())
        throw ErreurSuites(QStringLiteral("Impossible de changer le fichier « %1 » : il n'est pas dans le dossier "
                                          "de la classe. Rien n'a été changé.")
                               .arg(fichierTexte::nomAffiche(chemin)));
    if (contenu) {
        e.taille = contenu->size();
        e.empreinte = empreinteDe(*contenu);
    }
    // Written down before it is done: a kill after this line finds it in the journal.
    m_entrees.append(e);
    try {
        ecrireJournal(false);
    } catch (const ErreurSuites &) {
        // A step that could not be recorded will not be done, so its entry is dropped, which also
        // keeps the numbering right for the next one.
        m_entrees.removeLast();
        throw;
    }
}

// Counts finished disk steps, not calls: replacing an existing file makes three (new file written,
// old one set aside, rename), a missing one two, and the validation adds one more.
void Transaction::etapeFaite()
{
    ++m_etapes;
    if (etapeCourante())
        etapeCourante()(m_etapes);
}

QString Transaction::cheminDe(const Racines &racines, const Entree &e)
{
    return (e.autre ? racines.autre : racines.classe) + QLatin1Char('/') + e.relatif;
}

QString Transaction::absolu(const Entree &e) const
{
    return cheminDe({m_classe.absolu(), m_autre ? m_autre->absolu() : QString()}, e);
}

// Where the file waits while set aside: beside it, so that setting it aside
// is a rename on the same disk, in a hidden folder the pupil listing passes over.
QString Transaction::aCote(const QString &identifiant, int numero, const QString &chemin)
{
    // For "/c/a.txt", identifier "17-4-0" and entry 2, this gives "/c/.reprise/17-4-0.2". The
    // journal does not store this path; it is worked out again from the file name of the journal
    // and the entry's rank.
    return QFileInfo(chemin).absolutePath() + QStringLiteral("/.reprise/") + identifiant + QLatin1Char('.')
           + QString::number(numero);
}

void Transaction::creer(const QString &chemin, const QStringList &lignes)
{
    if (present(chemin))
        throw ErreurSuites(QStringLiteral("Impossible d'enregistrer le fichier « %1 » : un fichier de ce nom existe "
                                          "déjà. Rien n'a été changé.")
                               .arg(fichierTexte::nomAffiche(chemin)));
    // The size and hash are worked out before the file exists, so the journal can hold them first.
    // These bytes must be exactly those ecrireLignes writes, or an undo would take the file for a
    // changed one and keep it.
    const QByteArray contenu = fichierTexte::octetsDesLignes(lignes);
    ajouter(true, chemin, &contenu);
    fichierTexte::ecrireLignes(chemin, lignes);
    etapeFaite();
}

void Transaction::retirer(const QString &chemin)
{
    // A missing file adds no entry and counts as no step.
    if (!fichierTexte::fichierExiste(chemin))
        return;
    ajouter(false, chemin);
    // The entry has just been added, so its index is the size less one.
    const QString cote = aCote(m_identifiant, int(m_entrees.size()) - 1, absolu(m_entrees.constLast()));
    // Cleared so that an older error is not reported as the reason; EACCES stands in when the
    // failure sets none.
    errno = 0;
    std::error_code ec;
    if (!fichierTexte::creerDossier(QFileInfo(cote).absolutePath()))
        ec = std::error_code(errno != 0 ? errno : EACCES, std::generic_category());
    else
        renommer(chemin, cote, ec);
    // The entry stays in the journal although the file did not move; annuler finds nothing set
    // aside for it and passes on.
    if (ec)
        throw ErreurSuites(QStringLiteral("Impossible de changer le fichier « %1 » : %2")
                               .arg(fichierTexte::nomAffiche(chemin), fichierTexte::raison(ec)));
    etapeFaite();
}

// Starting from an empty list, this records entry 0 (the ".nouveau" file made), entry 1 (the old
// file set aside) and entry 2 (the file made under its final name). Undone from last to first,
// that removes the new file, brings the old one back, then removes ".nouveau" if it is still
// there.
void Transaction::remplacer(const QString &chemin, const QStringList &lignes)
{
    // The new file is written whole first, then takes the old one's place by
    // a rename: readers never see the file missing for longer than that.
    const QString nouveau = aCote(m_identifiant, int(m_entrees.size()), chemin) + QStringLiteral(".nouveau");
    fichierTexte::creerDossier(QFileInfo(nouveau).absolutePath());
    creer(nouveau, lignes);
    retirer(chemin);
    const QByteArray contenu = fichierTexte::octetsDesLignes(lignes);
    // Recorded under the final name before the rename. If the program stops in between, annuler
    // finds no file there, skips this entry and puts the old one back.
    ajouter(true, chemin, &contenu);
    std::error_code ec;
    if (!renommer(nouveau, QFileInfo(chemin).absoluteFilePath(), ec))
        throw ErreurSuites(QStringLiteral("Impossible d'enregistrer le fichier « %1 » : %2")
                               .arg(fichierTexte::nomAffiche(chemin), fichierTexte::raison(ec)));
    etapeFaite();
}

void Transaction::faire(const QList<Pas> &pas)
{
    for (const Pas &p : pas) {
        switch (p.genre) {
        case Pas::Genre::Creer:
            creer(p.chemin, p.lignes);
            break;
        case Pas::Genre::Remplacer:
            remplacer(p.chemin, p.lignes);
            break;
        case Pas::Genre::Retirer:
            retirer(p.chemin);
            break;
        }
    }
}

void Transaction::faireTout(const DossierClasse &classe, const QList<Pas> &pas,
                            const std::optional<DossierClasse> &autre)
{
    // When a step throws, t is destroyed without being validated, and its destructor undoes the
    // steps already done.
    Transaction t(classe, autre);
    t.faire(pas);
    t.valider();
}

void Transaction::valider()
{
    ecrireJournal(true);
    // Set as soon as the journal says so and before the hook runs: an exception from here on must
    // not undo a change already declared whole. The journal then stays for reprendre to finish.
    m_valide = true;
    etapeFaite();
    nettoyer(m_identifiant, {m_classe.absolu(), m_autre ? m_autre->absolu() : QString()}, m_entrees);
    finir();
}

// Can be run again after a partial undo, since entries already undone are found absent and
// skipped. Returns false when a removal or a rename failed; files kept on purpose are reported in
// gardes instead.
bool Transaction::annuler(const QString &identifiant, const Racines &racines, const QList<Entree> &entrees,
                          QStringList &gardes)
{
    bool fait = true;
    // Last step first: a new file has to leave its place before the old one can come back to it.
    for (qsizetype i = entrees.size() - 1; i >= 0; --i) {
        const Entree &e = entrees.at(i);
        const QString chemin = cheminDe(racines, e);
        if (e.cree) {
            if (!present(chemin))
                continue;
            // Only what the change wrote goes: a game saved there since stays.
            if (QFileInfo(chemin).isSymLink() || !commeEcrit(chemin, e.taille, e.empreinte))
                gardes.append(QStringLiteral("« %1 »").arg(fichierTexte::nomAffiche(chemin)));
            else if (!QFile::remove(chemin))
                fait = false;
            continue;
        }
        const QString cote = aCote(identifiant, int(i), chemin);
        // The step was recorded but never done, or the file is already back in its place.
        if (!present(cote))
            continue;
        // Its place taken since (the file kept above, a pupil registered
        // meanwhile): both stay, the old one where it was set aside.
        std::error_code ec;
        if (present(chemin) || QFileInfo(cote).isSymLink()) {
            const QString nom = QStringLiteral("« %1 »").arg(fichierTexte::nomAffiche(chemin));
            // When a file was replaced, the entry for its new content comes up first and may have
            // listed this name already; the fuller message takes its place.
            gardes.removeAll(nom);
            gardes.append(nom + QStringLiteral(" (l'ancien fichier est gardé dans « %1 »)")
                                    .arg(fichierTexte::nomAffiche(cote)));
        } else if (!renommer(cote, chemin, ec))
            fait = false;
    }
    return fait;
}

// Only files set aside are removed; created ones now belong to the class. Harmless to repeat if
// the program stops partway.
void Transaction::nettoyer(const QString &identifiant, const Racines &racines, const QList<Entree> &entrees)
{
    for (qsizetype i = 0; i < entrees.size(); ++i)
        if (!entrees.at(i).cree)
            QFile::remove(aCote(identifiant, int(i), cheminDe(racines, entrees.at(i))));
}

// Treats each journal apart: lock it, check all its lines, lock the files it names, and only then
// act. A busy or failed one is left without a message for the next start; a refused one, or one
// with files kept, gives a message.
QStringList Transaction::reprendre(const DossierClasse &classe)
{
    QStringList messages;
    const QDir journaux(dossierJournaux(classe));
    if (!journaux.exists())
        return messages;
    // Only files are listed, which leaves out the "autres" folder where the marks of other
    // classes' changes lie.
    for (const QFileInfo &journal : journaux.entryInfoList(QDir::Files)) {
        std::unique_ptr<Verrou> verrou;
        QStringList lignes;
        try {
            verrou = std::make_unique<Verrou>(journal.absoluteFilePath());
            lignes = fichierTexte::lireLignes(journal.absoluteFilePath());
        } catch (const ErreurSuites &) {
            // Still being written by a live program, or unreadable for now: the next start sees it again.
            continue;
        }
        if (lignes.size() < 2 || lignes.constFirst() != enTete)
            continue;
        // The name of the journal is the identifier from which the mark and the files set aside
        // are found, so a renamed journal would lose them.
        const QString identifiant = journal.fileName();
        const QString chemin = journal.absoluteFilePath();
        Racines racines{classe.absolu(), {}};
        QList<Entree> entrees;
        QString refus;
        // All lines are read before anything is touched, so one bad line stops the whole journal.
        for (const QString &l : lignes.mid(2)) {
            if (l.startsWith(autreClasse)) {
                const QString autre = l.sliced(autreClasse.size());
                const QString marque = marqueDans(autre, identifiant);
                // The path was written by the PC that made the change and may lead elsewhere on
                // this one. The mark bearing the same identifier shows that this is the folder the
                // change wrote to.
                if (!QDir::isAbsolutePath(autre) || QDir::cleanPath(autre) != autre
                    || !DossierClasse::estUneClasse(autre) || !QFileInfo(marque).isFile()
                    || QFileInfo(marque).isSymLink())
                    refus = QStringLiteral("il concerne aussi la classe « %1 », introuvable depuis ce poste ; "
                                           "ouvrez la classe depuis le poste où ce changement a été fait.")
                                .arg(QDir::toNativeSeparators(autre));
                else
                    racines.autre = autre;
                continue;
            }
            // Bounded because sliced must not start past the end; an empty line gives an empty
            // rest and is refused below as unreadable.
            const QString reste = l.sliced(qMin<qsizetype>(2, l.size()));
            const bool genreConnu = l.startsWith(QLatin1String("C;")) || l.startsWith(QLatin1String("E;"));
            Entree e{l.startsWith(QLatin1Char('C')), false, {}};
            if (genreConnu && (reste.startsWith(QLatin1String("0;")) || reste.startsWith(QLatin1String("1;")))) {
                e.autre = reste.startsWith(QLatin1Char('1'));
                if (e.cree) {
                    e.taille = reste.section(QLatin1Char(';'), 1, 1).toLongLong();
                    e.empreinte = reste.section(QLatin1Char(';'), 2, 2).toLatin1();
                    // Takes everything from the third ';' on: "0;5;ab;x;y.txt" gives size 5, hash
                    // "ab" and path "x;y.txt".
                    e.relatif = reste.section(QLatin1Char(';'), 3);
                } else {
                    e.relatif = reste.sliced(2);
                }
            } else if (genreConnu && QDir::isAbsolutePath(reste)) {
                // Written by an older version: an absolute path, kept only
                // when it lies in this class folder as it is found here.
                e.relatif = relatifA(racines.classe, reste);
                if (e.relatif.isEmpty()) {
                    refus = QStringLiteral("il nomme « %1 », hors du dossier de la classe.")
                                .arg(QDir::toNativeSeparators(reste));
                    continue;
                }
            } else {
                refus = QStringLiteral("une de ses lignes est illisible.");
                continue;
            }
            // Empty for an entry of the other class when that class was refused above; the check
            // on disk is then left out, as there is no folder to compare with.
            const QString racine = e.autre ? racines.autre : racines.classe;
            if (e.autre && racines.autre.isEmpty() && refus.isEmpty())
                refus = QStringLiteral("une de ses lignes est illisible.");
            else if (!relatifSur(e.relatif) || (!racine.isEmpty() && !resteDans(racine, cheminDe(racines, e))))
                refus = QStringLiteral("il nomme « %1 », hors du dossier de la classe.")
                            .arg(QDir::toNativeSeparators(e.relatif));
            entrees.append(e);
        }
        if (!refus.isEmpty()) {
            messages.append(refusJournal(chemin, refus));
            continue;
        }
        // The locks the command held, so that no save lands in the middle;
        // one held by a save under way: the next start sees the journal again.
        QStringList eleves, parametres, autres;
        for (const Entree &e : std::as_const(entrees)) {
            const QString f = cheminDe(racines, e);
            const QString dossier = QFileInfo(f).absolutePath();
            // In ".reprise" the entries name only the ".nouveau" files of remplacer, which bear
            // this change's identifier, so the journal's lock covers them.
            if (dossier.endsWith(QLatin1String("/.reprise")) || !QFileInfo(dossier).isDir())
                continue;
            const QString racine = e.autre ? racines.autre : racines.classe;
            (dossier == racine ? eleves : dossier == racine + QStringLiteral("/Param") ? parametres : autres).append(f);
        }
        // Lives until the end of this turn of the loop, so the files stay locked until the journal
        // is gone; an early continue releases those already taken.
        VerrousEnOrdre verrous;
        try {
            verrous.prendre(eleves);
            verrous.prendre(parametres);
            verrous.prendre(autres);
        } catch (const ErreurSuites &) {
            continue;
        }
        if (lignes.at(1) == valide) {
            nettoyer(identifiant, racines, entrees);
        } else {
            QStringList gardes;
            const bool fait = annuler(identifiant, racines, entrees, gardes);
            if (!gardes.isEmpty()) {
                messages.append(
                    QStringLiteral("Un changement du dossier de la classe a été interrompu et n'a pas pu être annulé "
                                   "entièrement : ces fichiers ont changé depuis (une partie enregistrée entre-temps, "
                                   "peut-être) et ont été gardés : %1. Vérifiez les élèves de la classe ; le journal "
                                   "« %2 » reste en place jusqu'à ce que vous le supprimiez.")
                        .arg(gardes.join(QStringLiteral(", ")), fichierTexte::nomAffiche(chemin)));
                continue;
            }
            // A removal or rename failed: the journal stays, and the next start tries again what
            // is left.
            if (!fait)
                continue;
        }
        // Journal first, then the mark, for the same reason as in finir.
        QFile::remove(chemin);
        if (!racines.autre.isEmpty())
            QFile::remove(marqueDans(racines.autre, identifiant));
    }
    return messages;
}
