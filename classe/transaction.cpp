#include "classe/transaction.h"

#include "commun/fichierTexte.h"
#include "commun/erreur.h"
#include "commun/verrou.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <atomic>
#include <cerrno>
#include <filesystem>

namespace {

const QString enTete = QStringLiteral("# Suites : changement en cours du dossier de la classe");
const QString enCours = QStringLiteral("en cours");
const QString valide = QStringLiteral("valide");

Transaction::Etape &etapeCourante()
{
    static Transaction::Etape e;
    return e;
}

QString dossierJournaux(const DossierClasse &classe) { return classe.interne() + QStringLiteral("journal/"); }

// Where the file waits while set aside: beside it, so that setting it aside
// is a rename on the same disk, in a hidden folder the pupil listing passes over.
QString aCoteDe(const QString &identifiant, int numero, const QString &chemin)
{
    return QFileInfo(chemin).absolutePath() + QStringLiteral("/.reprise/") + identifiant + QLatin1Char('.')
           + QString::number(numero);
}

// A rename that replaces nothing the caller has not set aside first.
bool renommer(const QString &de, const QString &vers, std::error_code &ec)
{
    std::filesystem::rename(std::filesystem::path(de.toStdU16String()), std::filesystem::path(vers.toStdU16String()),
                            ec);
    return !ec;
}

} // namespace

Transaction::Etape Transaction::remplacerEtape(Etape etape) { return std::exchange(etapeCourante(), std::move(etape)); }

Transaction::Transaction(const DossierClasse &classe)
{
    static std::atomic<int> compteur{0};
    m_identifiant = QStringLiteral("%1-%2-%3")
                        .arg(QDateTime::currentMSecsSinceEpoch())
                        .arg(QCoreApplication::applicationPid())
                        .arg(compteur++);
    m_journal = dossierJournaux(classe) + m_identifiant;
    m_verrou = std::make_unique<Verrou>(m_journal);
}

Transaction::~Transaction()
{
    if (m_valide || m_entrees.isEmpty())
        return;
    // Undone here when it can be; otherwise the journal stays for the next start.
    if (annuler(m_identifiant, m_entrees))
        QFile::remove(m_journal);
}

void Transaction::ecrireJournal(bool estValide)
{
    QStringList lignes{enTete, estValide ? valide : enCours};
    for (const Entree &e : std::as_const(m_entrees))
        lignes.append((e.cree ? QStringLiteral("C;") : QStringLiteral("E;")) + e.chemin);
    fichierTexte::ecrireLignes(m_journal, lignes);
}

void Transaction::ajouter(bool cree, const QString &chemin)
{
    // Written down before it is done: a kill after this line finds it in the journal.
    m_entrees.append({cree, QFileInfo(chemin).absoluteFilePath()});
    try {
        ecrireJournal(false);
    } catch (const ErreurSuites &) {
        m_entrees.removeLast();
        throw;
    }
}

void Transaction::etapeFaite()
{
    ++m_etapes;
    if (etapeCourante())
        etapeCourante()(m_etapes);
}

QString Transaction::aCote(int numero, const QString &chemin) const { return aCoteDe(m_identifiant, numero, chemin); }

void Transaction::creer(const QString &chemin, const QStringList &lignes)
{
    if (QFileInfo::exists(chemin))
        throw ErreurSuites(QStringLiteral("Impossible d'enregistrer le fichier « %1 » : un fichier de ce nom existe "
                                          "déjà. Rien n'a été changé.")
                               .arg(fichierTexte::nomAffiche(chemin)));
    ajouter(true, chemin);
    fichierTexte::ecrireLignes(chemin, lignes);
    etapeFaite();
}

void Transaction::retirer(const QString &chemin)
{
    if (!fichierTexte::fichierExiste(chemin))
        return;
    ajouter(false, chemin);
    const QString cote = aCote(int(m_entrees.size()) - 1, chemin);
    errno = 0;
    std::error_code ec;
    if (!QDir().mkpath(QFileInfo(cote).absolutePath()))
        ec = std::error_code(errno != 0 ? errno : EACCES, std::generic_category());
    else
        renommer(chemin, cote, ec);
    if (ec)
        throw ErreurSuites(QStringLiteral("Impossible de changer le fichier « %1 » : %2")
                               .arg(fichierTexte::nomAffiche(chemin), fichierTexte::raison(ec)));
    etapeFaite();
}

void Transaction::remplacer(const QString &chemin, const QStringList &lignes)
{
    // The new file is written whole first, then takes the old one's place by
    // a rename: readers never see the file missing for longer than that.
    const QString nouveau = aCote(int(m_entrees.size()), chemin) + QStringLiteral(".nouveau");
    QDir().mkpath(QFileInfo(nouveau).absolutePath());
    creer(nouveau, lignes);
    retirer(chemin);
    ajouter(true, chemin);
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

void Transaction::valider()
{
    ecrireJournal(true);
    m_valide = true;
    etapeFaite();
    nettoyer(m_identifiant, m_entrees);
    QFile::remove(m_journal);
}

bool Transaction::annuler(const QString &identifiant, const QList<Entree> &entrees)
{
    bool fait = true;
    for (qsizetype i = entrees.size() - 1; i >= 0; --i) {
        const Entree &e = entrees.at(i);
        if (e.cree) {
            if (QFileInfo(e.chemin).isFile() && !QFile::remove(e.chemin))
                fait = false;
            continue;
        }
        const QString cote = aCoteDe(identifiant, int(i), e.chemin);
        std::error_code ec;
        if (QFileInfo::exists(cote) && !renommer(cote, e.chemin, ec))
            fait = false;
    }
    return fait;
}

void Transaction::nettoyer(const QString &identifiant, const QList<Entree> &entrees)
{
    for (qsizetype i = 0; i < entrees.size(); ++i)
        if (!entrees.at(i).cree)
            QFile::remove(aCoteDe(identifiant, int(i), entrees.at(i).chemin));
}

void Transaction::reprendre(const DossierClasse &classe)
{
    const QDir journaux(dossierJournaux(classe));
    if (!journaux.exists())
        return;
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
        QList<Entree> entrees;
        for (const QString &l : lignes.mid(2))
            if (l.size() > 2)
                entrees.append({l.startsWith(QLatin1Char('C')), l.sliced(2)});
        const QString identifiant = journal.fileName();
        if (lignes.at(1) == valide)
            nettoyer(identifiant, entrees);
        else if (!annuler(identifiant, entrees))
            continue;
        QFile::remove(journal.absoluteFilePath());
    }
}
