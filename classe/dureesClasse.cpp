/*
 * Keeps the pupils' game lengths as text in durees.ini, in the class's hidden folder, keyed by
 * name. Reading turns each text into a DureePartie; definirDuree checks the name and the length
 * before it touches the file, then changes that pupil's entry alone. A normal length is stored as
 * no entry at all.
 */
#include "classe/dureesClasse.h"

#include "classe/reglagesClasse.h"
#include "commun/erreur.h"

#include <QDir>

namespace {

// One line a pupil: the length, then the name (reglagesClasse::modifierParEleve).
const QString enTete = QStringLiteral("# Durée des parties : normale, x1.5, x2 ou sans-horloge N (rangées) ; nom");

} // namespace

DureesClasse::DureesClasse(const DossierClasse &classe) : m_chemin(classe.interne() + QStringLiteral("durees.ini"))
{
}

QHash<QString, DureePartie> DureesClasse::toutes() const
{
    QHash<QString, DureePartie> durees;
    // A file that cannot be read, or a line, leaves games at their designed length.
    const QMap<QString, QString> textes = reglagesClasse::lireParEleve(m_chemin);
    // d is made anew for each entry, and one that depuisTexte refuses is left out of the result.
    for (auto it = textes.cbegin(); it != textes.cend(); ++it)
        if (DureePartie d; dureePartie::depuisTexte(it.value(), d))
            durees.insert(it.key(), d);
    return durees;
}

// Reads the file again at each call, so for many pupils call toutes once. A pupil without an entry
// gets a default DureePartie.
DureePartie DureesClasse::dureePour(const QString &nom) const { return toutes().value(nom); }

void DureesClasse::definirDuree(const QString &nom, const DureePartie &duree)
{
    // Each pupil has one line, so a line break in the name would cut his entry in two.
    if (nom.contains(QLatin1Char('\r')) || nom.contains(QLatin1Char('\n')))
        throw ErreurSuites(QStringLiteral("La durée de « %1 » ne peut pas être enregistrée dans le fichier « %2 » : "
                                          "le nom contient un retour à la ligne. Renommez le fichier de l'élève.")
                               .arg(nom, QDir::toNativeSeparators(m_chemin)));
    // The number of rows is checked only for games without a clock, with both limits allowed.
    if (duree.mode == DureePartie::Mode::SansHorloge
        && (duree.rangees < DureePartie::rangeesMin || duree.rangees > DureePartie::rangeesMax))
        throw ErreurSuites(QStringLiteral("Une partie sans horloge compte de %1 à %2 rangées : choisissez un "
                                          "nombre dans ces limites.")
                               .arg(DureePartie::rangeesMin)
                               .arg(DureePartie::rangeesMax));
    // The other pupils' lines are kept as they are, even one this version
    // cannot read.
    reglagesClasse::modifierParEleve(
        m_chemin,
        [&](QMap<QString, QString> &textes) {
            // The function returns whether it changed the map: putting back a normal length for a
            // pupil who has no entry gives false.
            if (duree.mode == DureePartie::Mode::Normale)
                return textes.remove(nom) > 0;
            const QString texte = dureePartie::versTexte(duree);
            if (textes.value(nom) == texte)
                return false;
            textes.insert(nom, texte);
            return true;
        },
        enTete);
}
