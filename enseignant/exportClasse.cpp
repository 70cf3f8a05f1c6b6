#include "enseignant/exportClasse.h"

#include "classe/dossierClasse.h"
#include "classe/dureesClasse.h"
#include "commun/plateforme.h"
#include "enseignant/colonnesClasse.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QTextStream>

namespace exportClasse {
namespace {

QString affiche(const QString &chemin) { return QDir::toNativeSeparators(chemin); }

QString forme(PartieLue::Forme f)
{
    switch (f) {
    case PartieLue::Forme::Niveaux:
        return QStringLiteral("niveaux");
    case PartieLue::Forme::Individuelle:
        return QStringLiteral("paramètres individuels");
    case PartieLue::Forme::Cloture:
        return QStringLiteral("fermeture");
    case PartieLue::Forme::Illisible:
        break;
    }
    return QStringLiteral("illisible");
}

// QSaveFile: the file appears whole under its name, or the old one stays.
void ecrireEntier(const QString &chemin, const QByteArray &octets)
{
    QSaveFile f(chemin);
    const auto echec = [&chemin](const QString &raison) {
        return ErreurSuites(QStringLiteral("Impossible d'écrire le fichier « %1 » : %2 Choisissez un autre "
                                           "dossier ou fermez le fichier s'il est ouvert dans un tableur.")
                                .arg(affiche(chemin), raison));
    };
    if (!f.open(QIODevice::WriteOnly))
        throw echec(f.errorString() + QLatin1Char('.'));
    if (f.write(octets) != octets.size()) {
        const QString raison = f.errorString();
        f.cancelWriting();
        throw echec(raison + QLatin1Char('.'));
    }
    if (!f.commit())
        throw echec(f.errorString() + QLatin1Char('.'));
}

} // namespace

QString champ(const QString &texte)
{
    const bool guillemets = texte.contains(QLatin1Char(';')) || texte.contains(QLatin1Char('"'))
                            || texte.contains(QLatin1Char('\r')) || texte.contains(QLatin1Char('\n'))
                            || (!texte.isEmpty() && (texte.front().isSpace() || texte.back().isSpace()));
    if (!guillemets)
        return texte;
    QString t = texte;
    t.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + t + QLatin1Char('"');
}

QByteArray csv(const QList<QStringList> &rangees)
{
    QByteArray o("\xEF\xBB\xBF");
    for (const QStringList &r : rangees) {
        QStringList champs;
        champs.reserve(r.size());
        for (const QString &c : r)
            champs.append(champ(c));
        o += champs.join(QLatin1Char(';')).toUtf8();
        o += "\r\n";
    }
    return o;
}

QByteArray csvClasse(const QList<BilanEleve> &classe, const QHash<QString, DureePartie> &durees)
{
    QList<QStringList> rangees;
    QStringList entete;
    for (int c = 0; c < colonnesClasse::Nombre; ++c)
        entete.append(colonnesClasse::titre(c));
    rangees.append(entete);
    for (const BilanEleve &b : classe) {
        QStringList r;
        for (int c = 0; c < colonnesClasse::Nombre; ++c)
            r.append(colonnesClasse::texte(b, durees.value(b.nom), c));
        rangees.append(r);
    }
    return csv(rangees);
}

QByteArray csvParties(const QList<BilanEleve> &classe)
{
    QList<QStringList> rangees{{QStringLiteral("Élève"), QStringLiteral("Date"), QStringLiteral("Forme"),
                                QStringLiteral("Niveau"), QStringLiteral("Suite"), QStringLiteral("De"),
                                QStringLiteral("À"), QStringLiteral("Points"), QStringLiteral("Ligne illisible")}};
    for (const BilanEleve &b : classe) {
        if (!b.erreur.isEmpty())
            rangees.append({b.nom, {}, QStringLiteral("illisible"), {}, {}, {}, {}, {}, b.erreur});
        for (const PartieLue &p : b.parties) {
            if (!p.lisible()) {
                rangees.append({b.nom, {}, forme(p.forme), {}, {}, {}, {}, {}, p.texte});
                continue;
            }
            rangees.append({b.nom, colonnesClasse::date(p), forme(p.forme),
                            p.aNiveau() ? QString::number(p.niveau) : QString(), libelleSens(p), p.mini(), p.maxi(),
                            QString::number(p.points), {}});
        }
    }
    return csv(rangees);
}

QString cheminParties(const QString &fichierCsv)
{
    QString base = fichierCsv;
    if (base.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive))
        base.chop(4);
    return base + QStringLiteral("-parties.csv");
}

void verifierDestination(const QString &dossierEleves, const QString &fichierCsv)
{
    const QFileInfo eleves(dossierEleves);
    const QString dossierCsv = QFileInfo(fichierCsv).absolutePath();
    if (eleves.exists() && QFileInfo(dossierCsv) == eleves)
        throw ErreurSuites(QStringLiteral("Le fichier « %1 » serait pris pour un élève dans le dossier de la "
                                          "classe « %2 » : choisissez un autre dossier.")
                               .arg(affiche(fichierCsv), affiche(dossierEleves)));
}

void exporterClasse(const QList<BilanEleve> &classe, const QHash<QString, DureePartie> &durees,
                    const QString &fichierCsv)
{
    ecrireEntier(fichierCsv, csvClasse(classe, durees));
    ecrireEntier(cheminParties(fichierCsv), csvParties(classe));
}

QString horsDeLaClasse(const QString &dossierEleves, const QString &fichierCsv)
{
    const QFileInfo eleves(dossierEleves);
    const QFileInfo csv(fichierCsv);
    // A folder the teacher named is taken at its word (and refused there).
    const bool nomSeul = !QDir::fromNativeSeparators(fichierCsv).contains(QLatin1Char('/'));
    if (!nomSeul || !eleves.exists() || QFileInfo(csv.absolutePath()) != eleves)
        return fichierCsv;
    return QDir::cleanPath(eleves.absoluteFilePath() + QStringLiteral("/../") + csv.fileName());
}

int exporterEnLigneDeCommande(const QString &dossierEleves, const QString &dossierParam,
                              const QString &fichierCsv, QTextStream &erreurs)
{
    if (!QFileInfo(dossierEleves).isDir()) {
        erreurs << QStringLiteral("Le dossier de la classe « %1 » n'existe pas : lancez la commande dans le "
                                  "dossier de la classe (%2) ou dans le dossier qui contient Eleves, ou "
                                  "indiquez-le : suites --classe DOSSIER --exporter FICHIER.csv.")
                       .arg(affiche(QFileInfo(dossierEleves).absoluteFilePath()), dossierClasse::definition())
                << Qt::endl;
        return 1;
    }
    // Typed inside the class folder, a bare file name would land among the
    // pupils: the files go beside the folder, and the teacher is told where.
    const QString destination = horsDeLaClasse(dossierEleves, fichierCsv);
    try {
        verifierDestination(dossierEleves, destination);
        exporterClasse(bilanClasse::chargerClasse(dossierEleves, dossierParam),
                       DureesClasse(dossierEleves).toutes(), destination);
    } catch (const ErreurSuites &e) {
        erreurs << e.texte() << Qt::endl;
        return 1;
    }
    if (destination != fichierCsv)
        erreurs << QStringLiteral("Dans le dossier de la classe, « %1 » serait pris pour un élève : le tableau "
                                  "est écrit à côté, dans « %2 » et « %3 ».")
                       .arg(affiche(fichierCsv), affiche(destination), affiche(cheminParties(destination)))
                << Qt::endl;
    return 0;
}

} // namespace exportClasse
