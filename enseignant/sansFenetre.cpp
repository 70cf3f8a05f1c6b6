#include "enseignant/sansFenetre.h"

#include "classe/dureesClasse.h"
#include "classe/periodeClasse.h"
#include "commun/erreur.h"
#include "enseignant/exportClasse.h"
#include "enseignant/rapportClasse.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QTextStream>

namespace sansFenetre {
namespace {

QString affiche(const QString &chemin) { return QDir::toNativeSeparators(chemin); }

} // namespace

QString horsDeLaClasse(const DossierClasse &classe, const QString &fichierCsv)
{
    const QFileInfo eleves(classe.racine());
    const QFileInfo csv(fichierCsv);
    // A folder the teacher named is taken at its word (and refused there).
    const bool nomSeul = !QDir::fromNativeSeparators(fichierCsv).contains(QLatin1Char('/'));
    if (!nomSeul || !eleves.exists() || QFileInfo(csv.absolutePath()) != eleves)
        return fichierCsv;
    return QDir::cleanPath(eleves.absoluteFilePath() + QStringLiteral("/../") + csv.fileName());
}

int executer(const DossierClasse &classe, const Periode &periode, const QString &fichier, QTextStream &erreurs,
             const Ecriture &ecrire)
{
    if (!QFileInfo(classe.racine()).isDir()) {
        erreurs << QStringLiteral("Le dossier de la classe « %1 » n'existe pas : lancez la commande dans le "
                                  "dossier de la classe (%2) ou dans le dossier qui contient Eleves, ou "
                                  "indiquez-le : suites --classe DOSSIER.")
                       .arg(affiche(QFileInfo(classe.racine()).absoluteFilePath()), DossierClasse::definition())
                << Qt::endl;
        return sortieEchec;
    }
    Periode p;
    try {
        p = PeriodeClasse(classe).completer(periode);
    } catch (const ErreurSuites &e) {
        // Never a file of zeros for a period that cannot be read.
        erreurs << e.texte() << QStringLiteral(" Rien n'est écrit : choisissez de nouveau les dates de « Cette "
                                               "période » dans le tableau de la classe, ou donnez-les : --periode "
                                               "JJ/MM/AAAA:JJ/MM/AAAA.")
                << Qt::endl;
        return sortieEchec;
    }
    try {
        exportClasse::verifierDestination(classe, fichier);
        Parties parties;
        ecrire(bilanClasse::noms(classe), DureesClasse(classe).toutes(), p, parties);
        // A period of last year (no new one set at the new school year) reads
        // no game at all: the file is written, and the teacher told why it is empty.
        if (p.genre != Periode::Genre::Tout && parties.vues == 0 && parties.enTout > 0)
            erreurs << QStringLiteral("Attention : aucune partie de la classe n'a été jouée pendant la période "
                                      "choisie, %1.")
                           .arg(p.libelle())
                    << Qt::endl;
    } catch (const ErreurSuites &e) {
        erreurs << e.texte() << Qt::endl;
        return sortieEchec;
    }
    return sortieReussie;
}

int exporter(const DossierClasse &classe, const QString &fichierCsv, QTextStream &erreurs, const Periode &periode)
{
    const QString demande = exportClasse::avecExtension(fichierCsv, QStringLiteral(".csv"));
    // Typed inside the class folder, a bare file name would land among the
    // pupils: the files go beside the folder, and the teacher is told where.
    const QString fichier = horsDeLaClasse(classe, demande);
    const int code = executer(
        classe, periode, fichier, erreurs,
        [&](const QStringList &noms, const QHash<QString, DureePartie> &durees, const Periode &p, Parties &parties) {
            // Row by row as each pupil is read: the memory of one pupil,
            // whatever the size of the class.
            exportClasse::exporterPar(
                fichier, {classe.nom(), QString(), p, QDate::currentDate()}, noms.size(),
                [&](const std::function<void(const BilanEleve &)> &chacun) {
                    bilanClasse::parcourir(classe, noms, p, [&](BilanEleve &b, int enTout) {
                        parties.vues += b.nbParties;
                        parties.enTout += enTout;
                        chacun(b);
                    });
                },
                durees);
        });
    if (code == sortieReussie && fichier != demande)
        erreurs << QStringLiteral("Dans le dossier de la classe, « %1 » serait pris pour un élève : le tableau "
                                  "est écrit à côté, dans « %2 » et « %3 ».")
                       .arg(affiche(demande), affiche(fichier), affiche(exportClasse::cheminParties(fichier)))
                << Qt::endl;
    return code;
}

int rapport(const DossierClasse &classe, const QString &fichierPdf, QTextStream &erreurs, const Periode &periode)
{
    const QString fichier = exportClasse::avecExtension(fichierPdf, QStringLiteral(".pdf"));
    return executer(classe, periode, fichier, erreurs,
                    [&](const QStringList &noms, const QHash<QString, DureePartie> &durees, const Periode &p,
                        Parties &parties) {
                        // The summary first (each pupil's figures, not his
                        // games), then each pupil read again for his page:
                        // one pupil's games in memory at a time.
                        QList<BilanEleve> eleves;
                        eleves.reserve(noms.size());
                        bilanClasse::parcourir(classe, noms, p, [&](BilanEleve &b, int enTout) {
                            parties.vues += b.nbParties;
                            parties.enTout += enTout;
                            b.parties = {};
                            eleves.append(std::move(b));
                        });
                        LecteurParties lecteur;
                        rapportClasse::Contenu contenu{classe.nom(), p, QDate::currentDate(), eleves, durees};
                        contenu.partiesDe = [&](qsizetype i) {
                            BilanEleve b = bilanClasse::bilanEleve(classe, noms.at(i), lecteur);
                            bilanClasse::restreindre(b, p);
                            return b.parties;
                        };
                        rapportClasse::enregistrerPdf(contenu, fichier);
                    });
}

} // namespace sansFenetre
