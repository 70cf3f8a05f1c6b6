/*
 * Keeps a list of games in a text file of the user's local data folder, one file per class and
 * running program, and takes over files left by programs that no longer run. garder rewrites the
 * whole file from the caller's list. reprendre claims the other files by a rename, reads them,
 * saves the joined list through garder and only then deletes them.
 */
#include "classe/partiesEnAttente.h"

#include "commun/erreur.h"
#include "commun/fichierTexte.h"
#include "commun/plateforme.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>

namespace {

constexpr QLatin1String extension(".attente");

// Compact JSON escapes line breaks inside strings, so one game is one line; it starts with a brace
// and cannot pass for a « # » line.
QString enLigne(const PartieEnAttente &p)
{
    QJsonObject o{{QStringLiteral("eleve"), p.nom},
                  {QStringLiteral("ligne"), p.ligne},
                  {QStringLiteral("gagne"), p.niveauGagne},
                  {QStringLiteral("lu"), p.niveauLu}};
    if (p.niveauChoisi)
        o.insert(QStringLiteral("choisi"), *p.niveauChoisi);
    return QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact));
}

std::optional<PartieEnAttente> depuisLigne(const QString &ligne)
{
    const QJsonObject o = QJsonDocument::fromJson(ligne.toUtf8()).object();
    const auto nom = o.value(QStringLiteral("eleve"));
    const auto texte = o.value(QStringLiteral("ligne"));
    const auto lu = o.value(QStringLiteral("lu"));
    // Text that is not JSON gives an empty object and is refused here too; a missing « gagne » is
    // let through as false.
    if (!nom.isString() || nom.toString().isEmpty() || !texte.isString() || !lu.isDouble())
        return std::nullopt;
    PartieEnAttente p{nom.toString(), texte.toString(), o.value(QStringLiteral("gagne")).toBool(), std::nullopt,
                      lu.toInt()};
    if (const auto choisi = o.value(QStringLiteral("choisi")); choisi.isDouble())
        p.niveauChoisi = choisi.toInt();
    return p;
}

} // namespace

// The prefix is 16 hex digits whatever the path's length or characters: it holds no dot or hyphen,
// which the cutting of names in reprendre relies on.
PartiesEnAttente::PartiesEnAttente(const DossierClasse &classe)
    : m_prefixe(QString::fromLatin1(
          QCryptographicHash::hash(classe.absolu().toUtf8(), QCryptographicHash::Sha256).toHex().left(16)))
    , m_classe(classe.absolu())
    , m_programme(QCoreApplication::applicationPid())
{
}

QString PartiesEnAttente::dossier()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QStringLiteral("/attente");
}

QString PartiesEnAttente::fichierDe(qint64 programme) const
{
    return dossier() + QLatin1Char('/') + m_prefixe + QLatin1Char('-') + QString::number(programme) + extension;
}

bool PartiesEnAttente::garder(const QList<PartieEnAttente> &parties) const
{
    const QString chemin = fichier();
    // With nothing left to keep the file goes; one already absent counts as success.
    if (parties.isEmpty())
        return !QFileInfo::exists(chemin) || QFile::remove(chemin);
    // The first line names the class, for whoever opens the file.
    QStringList lignes{QStringLiteral("# ") + m_classe};
    for (const PartieEnAttente &p : parties)
        lignes.append(enLigne(p));
    try {
        if (!fichierTexte::creerDossier(dossier()))
            return false;
        fichierTexte::ecrireLignes(chemin, lignes);
    } catch (const ErreurSuites &) {
        return false;
    }
    return true;
}

QList<PartieEnAttente> PartiesEnAttente::reprendre(const QList<PartieEnAttente> &parties) const
{
    QList<PartieEnAttente> toutes = parties;
    QStringList repris;
    const QDir d(dossier());
    int numero = 0;
    for (const QFileInfo &f : d.entryInfoList({m_prefixe + QStringLiteral("-*") + extension}, QDir::Files)) {
        // « prefixe-programme[.n].attente »: a file taken over keeps the
        // number of the program that took it, until its games are kept.
        bool nombre = false;
        // baseName stops at the first dot: after the 16-digit prefix and its hyphen, «
        // -4120.2.attente » gives 4120, the same as « -4120.attente ».
        const qint64 programme = f.baseName().mid(m_prefixe.size() + 1).toLongLong(&nombre);
        if (!nombre || programme == m_programme || plateforme::processusVivant(programme))
            continue;
        // Taken by a rename: of two programs started at once, one only gets it.
        const QString pris = dossier() + QLatin1Char('/') + m_prefixe + QLatin1Char('-')
                             + QString::number(m_programme) + QLatin1Char('.') + QString::number(++numero) + extension;
        if (!QFile::rename(f.absoluteFilePath(), pris))
            continue;
        QList<PartieEnAttente> siennes;
        bool lisible = true;
        try {
            for (const QString &ligne : fichierTexte::lireLignes(pris)) {
                if (ligne.startsWith(QLatin1Char('#')) || ligne.isEmpty())
                    continue;
                const auto p = depuisLigne(ligne);
                lisible = lisible && p.has_value();
                if (p)
                    siennes.append(*p);
            }
        } catch (const ErreurSuites &) {
            lisible = false;
        }
        if (!lisible) {
            // Put back whole under its former number, so that a later start can try it again; its
            // readable games are not taken either, or they would exist twice.
            QFile::rename(pris, f.absoluteFilePath());
            continue;
        }
        toutes += siennes;
        // Only noted here, since deletion waits for garder. Should that fail, the claimed file
        // stays under this program's number, for another start to take over once this program has
        // ended.
        repris.append(pris);
    }
    // Theirs are kept in this program's file before their own files go:
    // a game is never in no file, and the other files are taken only once.
    if (repris.isEmpty() || !garder(toutes))
        return parties;
    for (const QString &chemin : std::as_const(repris))
        QFile::remove(chemin);
    return toutes;
}
