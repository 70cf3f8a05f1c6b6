/*
 * Turns a pupil's chosen length into the numbers a game needs (clock interval, end test, gauge
 * share) and keeps the choices of a class in one text file. versTexte() and depuisTexte() are the
 * two halves of the file format and have to change together; libelle() gives a separate wording
 * for display, which depuisTexte() does not accept. Each query of DureesClasse reads the file
 * again, and definirDuree() reads all entries, changes one and writes them back.
 */
#include "enseignant/dureePartie.h"

#include "app/plateforme.h"
#include "enseignant/dossierClasse.h"

#include <QDir>

int DureePartie::intervallePour(int intervalle) const
{
    switch (mode) {
    case Mode::UneEtDemie:
        // Multiplies before dividing, since 3 / 2 alone is 1 in whole numbers; the remaining half
        // is dropped: 55 gives 165 / 2 = 82.
        return intervalle * 3 / 2;
    case Mode::Double:
        return intervalle * 2;
    case Mode::Normale:
    case Mode::SansHorloge:
        break;
    }
    return intervalle;
}

bool DureePartie::finie(int ticsJeu, int rangeesFaites) const
{
    if (mode == Mode::SansHorloge)
        return rangeesFaites >= rangees;
    return ticsJeu >= dureePartie::ticsParPartie;
}

// Without clock, 3 rows of 12 give 3 * 100 / 12 = 25. qMax avoids a division by zero when rangees
// is 0, its default, and qBound holds the result to 0..100 when the count runs past the end.
int DureePartie::avancement(int ticsJeu, int rangeesFaites) const
{
    // Whole hundredths, as the gauge draws them: with a clock, exactly its ticks.
    const int fait = mode == Mode::SansHorloge ? rangeesFaites * dureePartie::ticsParPartie / qMax(1, rangees)
                                               : ticsJeu * dureePartie::ticsParPartie / dureePartie::ticsParPartie;
    return qBound(0, fait, dureePartie::ticsParPartie);
}

QString DureePartie::libelle() const
{
    switch (mode) {
    case Mode::UneEtDemie:
        return QStringLiteral("× 1,5");
    case Mode::Double:
        return QStringLiteral("× 2");
    case Mode::SansHorloge:
        return QStringLiteral("Sans horloge, %1 rangée(s)").arg(rangees);
    case Mode::Normale:
        break;
    }
    return QStringLiteral("Normale");
}

namespace dureePartie {

QString versTexte(const DureePartie &d)
{
    switch (d.mode) {
    case DureePartie::Mode::UneEtDemie:
        return QStringLiteral("x1.5");
    case DureePartie::Mode::Double:
        return QStringLiteral("x2");
    case DureePartie::Mode::SansHorloge:
        return QStringLiteral("sans-horloge %1").arg(d.rangees);
    case DureePartie::Mode::Normale:
        break;
    }
    return QStringLiteral("normale");
}

// d is written only when the text is accepted, so a refused line leaves the caller's value as it
// was. Modes other than SansHorloge get rangees 0, the default, because operator== compares that
// field too.
bool depuisTexte(const QString &texte, DureePartie &d)
{
    const QString t = texte.trimmed();
    if (t == QLatin1String("normale"))
        d = {};
    else if (t == QLatin1String("x1.5"))
        d = {DureePartie::Mode::UneEtDemie, 0};
    else if (t == QLatin1String("x2"))
        d = {DureePartie::Mode::Double, 0};
    else if (t.startsWith(QLatin1String("sans-horloge "))) {
        bool ok = false;
        // 13 is the length of "sans-horloge " with its space, so "sans-horloge 12" leaves "12".
        const int n = t.sliced(13).toInt(&ok);
        if (!ok || n < DureePartie::rangeesMin || n > DureePartie::rangeesMax)
            return false;
        d = {DureePartie::Mode::SansHorloge, n};
    } else
        return false;
    return true;
}

} // namespace dureePartie

namespace {

// One line a pupil: the length, then the name (dossierClasse::ecrireParEleve).
const QString enTete = QStringLiteral("# Durée des parties : normale, x1.5, x2 ou sans-horloge N (rangées) ; nom");

} // namespace

DureesClasse::DureesClasse(const QString &dossierEleves)
    : m_chemin(dossierClasse::chemin(dossierEleves) + QStringLiteral("durees.ini"))
{
}

QHash<QString, DureePartie> DureesClasse::toutes() const
{
    QHash<QString, DureePartie> durees;
    // A file that cannot be read, or a line, leaves games at their designed length.
    const QMap<QString, QString> textes = dossierClasse::lireParEleve(m_chemin);
    for (auto it = textes.cbegin(); it != textes.cend(); ++it)
        if (DureePartie d; dureePartie::depuisTexte(it.value(), d))
            durees.insert(it.key(), d);
    return durees;
}

DureePartie DureesClasse::dureePour(const QString &nom) const { return toutes().value(nom); }

void DureesClasse::definirDuree(const QString &nom, const DureePartie &duree)
{
    // The file holds one line a pupil, so a line break in a name would cut its entry in two. Both
    // checks come before the file is read or written.
    if (nom.contains(QLatin1Char('\r')) || nom.contains(QLatin1Char('\n')))
        throw ErreurSuites(QStringLiteral("La durée de « %1 » ne peut pas être enregistrée dans le fichier « %2 » : "
                                          "le nom contient un retour à la ligne. Renommez le fichier de l'élève.")
                               .arg(nom, QDir::toNativeSeparators(m_chemin)));
    if (duree.mode == DureePartie::Mode::SansHorloge
        && (duree.rangees < DureePartie::rangeesMin || duree.rangees > DureePartie::rangeesMax))
        throw ErreurSuites(QStringLiteral("Une partie sans horloge compte de %1 à %2 rangées : choisissez un "
                                          "nombre dans ces limites.")
                               .arg(DureePartie::rangeesMin)
                               .arg(DureePartie::rangeesMax));
    QMap<QString, QString> textes;
    for (const auto &[n, d] : toutes().asKeyValueRange())
        textes.insert(n, dureePartie::versTexte(d));
    // The normal length is stored as no entry at all, which is what dureePour() falls back to.
    if (duree.mode == DureePartie::Mode::Normale)
        textes.remove(nom);
    else
        textes.insert(nom, dureePartie::versTexte(duree));
    dossierClasse::ecrireParEleve(m_chemin, textes, enTete);
}
