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
    try {
        exportClasse::verifierDestination(classe, fichier);
        const Periode p = PeriodeClasse(classe).completer(periode);
        ecrire(bilanClasse::restreindre(bilanClasse::chargerClasse(classe), p), DureesClasse(classe).toutes(), p);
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
    const int code = executer(classe, periode, fichier, erreurs,
                              [&fichier](const QList<BilanEleve> &eleves, const QHash<QString, DureePartie> &durees,
                                         const Periode &) { exportClasse::exporterClasse(eleves, durees, fichier); });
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
                    [&](const QList<BilanEleve> &eleves, const QHash<QString, DureePartie> &durees, const Periode &p) {
                        rapportClasse::enregistrerPdf({classe.nom(), p, QDate::currentDate(), eleves, durees},
                                                      fichier);
                    });
}

} // namespace sansFenetre
