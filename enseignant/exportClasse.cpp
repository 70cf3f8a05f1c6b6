#include "enseignant/exportClasse.h"

#include "classe/dossierClasse.h"
#include "commun/fichierTexte.h"
#include "commun/erreur.h"
#include "enseignant/colonnesClasse.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

#include <cerrno>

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

// A whole or decimal number (French comma) or a dd/MM/yyyy date: what the
// program writes. A bound of an individual line is written as the parameter
// file says, and may be any text: it is then a text.
bool nombreOuDateEcrits(const QString &texte)
{
    static const QRegularExpression forme(QStringLiteral("^(-?[0-9]{1,15}(,[0-9]+)?|[0-9]{2}/[0-9]{2}/[0-9]{4})$"));
    return texte.isEmpty() || forme.match(texte).hasMatch();
}

// The columns the program fills with its own numbers and dates; every other
// cell may hold what a pupil typed or a file says, and is a text.
bool nombreOuDate(const BilanEleve &b, int colonne)
{
    switch (colonne) {
    case colonnesClasse::Niveau:
    case colonnesClasse::Parties:
    case colonnesClasse::DernierPoints:
    case colonnesClasse::Meilleur:
    case colonnesClasse::Moyenne:
    case colonnesClasse::Illisibles:
        return true;
    case colonnesClasse::DerniereDate:
        return b.derniere && b.derniere->date.isValid();
    default:
        return false;
    }
}

} // namespace

void ecrireEntier(const QString &chemin, const QByteArray &octets)
{
    // QSaveFile: the file appears whole under its name, or the old one stays.
    QSaveFile f(chemin);
    const auto echec = [&chemin, &f] {
        // The system's reason in French, never Qt's English errorString().
        const QString raison = fichierTexte::raisonFichier(f, errno);
        return ErreurSuites(QStringLiteral("Impossible d'écrire le fichier « %1 » : %2 Choisissez un autre "
                                           "dossier ou fermez le fichier s'il est ouvert dans un autre programme.")
                                .arg(affiche(chemin), raison));
    };
    errno = 0;
    if (!f.open(QIODevice::WriteOnly))
        throw echec();
    if (f.write(octets) != octets.size()) {
        const ErreurSuites e = echec();
        f.cancelWriting();
        throw e;
    }
    if (!f.commit())
        throw echec();
}

QString avecExtension(const QString &chemin, const QString &extension)
{
    return chemin.endsWith(extension, Qt::CaseInsensitive) ? chemin : chemin + extension;
}

QString champ(const QString &texte)
{
    static const QString debutsDeFormule = QStringLiteral("=+-@\t\r");
    const bool formule = !texte.isEmpty() && debutsDeFormule.contains(texte.front());
    const bool guillemets = formule || texte.contains(QLatin1Char(';')) || texte.contains(QLatin1Char('"'))
                            || texte.contains(QLatin1Char('\r')) || texte.contains(QLatin1Char('\n'))
                            || (!texte.isEmpty() && (texte.front().isSpace() || texte.back().isSpace()));
    if (!guillemets)
        return texte;
    QString t = texte;
    t.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + (formule ? QStringLiteral("'") : QString()) + t + QLatin1Char('"');
}

QByteArray csv(const QList<QList<Cellule>> &rangees)
{
    QByteArray o("\xEF\xBB\xBF");
    for (const QList<Cellule> &r : rangees) {
        QStringList champs;
        champs.reserve(r.size());
        for (const Cellule &c : r)
            champs.append(c.estNombre && nombreOuDateEcrits(c.texte) ? c.texte : champ(c.texte));
        o += champs.join(QLatin1Char(';')).toUtf8();
        o += "\r\n";
    }
    return o;
}

QByteArray csvClasse(const QList<BilanEleve> &classe, const QHash<QString, DureePartie> &durees)
{
    QList<QList<Cellule>> rangees;
    QList<Cellule> entete;
    for (int c = 0; c < colonnesClasse::Nombre; ++c)
        entete.append(colonnesClasse::titre(c));
    rangees.append(entete);
    for (const BilanEleve &b : classe) {
        QList<Cellule> r;
        for (int c = 0; c < colonnesClasse::Nombre; ++c) {
            Cellule cellule(colonnesClasse::texte(b, durees.value(b.nom), c));
            cellule.estNombre = nombreOuDate(b, c);
            r.append(cellule);
        }
        rangees.append(r);
    }
    return csv(rangees);
}

QByteArray csvParties(const QList<BilanEleve> &classe)
{
    QList<QList<Cellule>> rangees{{QStringLiteral("Élève"), QStringLiteral("Date"), QStringLiteral("Forme"),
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
            rangees.append({b.nom, p.date.isValid() ? Cellule::nombre(colonnesClasse::date(p)) : Cellule(p.dateTexte),
                            forme(p.forme), Cellule::nombre(p.aNiveau() ? QString::number(p.niveau) : QString()),
                            libelleSens(p), Cellule::nombre(p.mini()), Cellule::nombre(p.maxi()),
                            Cellule::nombre(QString::number(p.points)), {}});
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

void verifierDestination(const DossierClasse &classe, const QString &fichierCsv)
{
    const QFileInfo eleves(classe.racine());
    const QString dossierCsv = QFileInfo(fichierCsv).absolutePath();
    if (eleves.exists() && QFileInfo(dossierCsv) == eleves)
        throw ErreurSuites(QStringLiteral("Le fichier « %1 » serait pris pour un élève dans le dossier de la "
                                          "classe « %2 » : choisissez un autre dossier.")
                               .arg(affiche(fichierCsv), affiche(classe.racine())));
}

void exporterClasse(const QList<BilanEleve> &classe, const QHash<QString, DureePartie> &durees,
                    const QString &fichierCsv)
{
    ecrireEntier(fichierCsv, csvClasse(classe, durees));
    ecrireEntier(cheminParties(fichierCsv), csvParties(classe));
}

} // namespace exportClasse
