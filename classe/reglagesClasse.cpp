/*
 * Reads and changes small settings files, as raw lines or as a map from pupil to value. The
 * readers take no lock and turn a failed read into an empty optional or map. Changes go through
 * modifierReglages, which holds the lock from the fresh read to the write.
 */
#include "classe/reglagesClasse.h"

#include "commun/fichierTexte.h"
#include "commun/erreur.h"
#include "commun/verrou.h"


namespace reglagesClasse {
namespace {

QMap<QString, QString> parEleve(const QStringList &lignes)
{
    QMap<QString, QString> valeurs;
    for (const QString &ligne : lignes) {
        // Cut at the first semicolon only: "Arial;Paul;B" gives the value "Arial" to the pupil
        // "Paul;B". If a name comes twice, the later line wins.
        const qsizetype s = ligne.indexOf(QLatin1Char(';'));
        if (s >= 0 && !ligne.startsWith(QLatin1Char('#')))
            valeurs.insert(ligne.sliced(s + 1), ligne.first(s));
    }
    return valeurs;
}

} // namespace

std::optional<QStringList> lireReglages(const QString &chemin)
{
    if (!fichierTexte::fichierExiste(chemin))
        return QStringList();
    try {
        return fichierTexte::lireLignes(chemin);
    } catch (const ErreurSuites &) {
        return std::nullopt;
    }
}

void modifierReglages(const QString &chemin, const std::function<bool(QStringList &lignes)> &changer)
{
    const Verrou verrou(chemin);
    // Read again under the lock: another PC may have written since.
    QStringList lignes;
    // A failed read throws here, before anything is written, so an unreadable file is not mistaken
    // for an empty one.
    if (fichierTexte::fichierExiste(chemin))
        lignes = fichierTexte::lireLignes(chemin);
    if (changer(lignes))
        fichierTexte::ecrireLignes(chemin, lignes);
}

QMap<QString, QString> lireParEleve(const QString &chemin)
{
    return parEleve(lireReglages(chemin).value_or(QStringList()));
}

std::optional<QMap<QString, QString>> lireParEleve(const QString &chemin, QString &commentaire)
{
    const std::optional<QStringList> lignes = lireReglages(chemin);
    if (!lignes)
        return std::nullopt;
    if (!lignes->isEmpty() && lignes->constFirst().startsWith(QLatin1Char('#')))
        commentaire = lignes->constFirst();
    return parEleve(*lignes);
}

QStringList lignesParEleve(const QMap<QString, QString> &valeurs, const QString &commentaire)
{
    QStringList lignes;
    if (!commentaire.isEmpty())
        lignes.append(commentaire);
    for (auto it = valeurs.cbegin(); it != valeurs.cend(); ++it)
        lignes.append(it.value() + QLatin1Char(';') + it.key());
    return lignes;
}

void modifierParEleve(const QString &chemin, const std::function<bool(QMap<QString, QString> &valeurs)> &changer,
                      const QString &commentaire)
{
    modifierReglages(chemin, [&](QStringList &lignes) {
        QMap<QString, QString> valeurs = parEleve(lignes);
        if (!changer(valeurs))
            return false;
        // The lines are rebuilt from the map: old comments and lines without a semicolon go, and
        // only `commentaire` is put back on top.
        lignes = lignesParEleve(valeurs, commentaire);
        return true;
    });
}

} // namespace reglagesClasse
