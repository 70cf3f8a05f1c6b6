/*
 * Turns a pupil's game length into a clock interval, an end test, a progress share and texts. With
 * a clock, a longer game keeps the same number of ticks and only the interval grows; without one,
 * the rows done are counted against rangees. versTexte and depuisTexte convert the setting to its
 * stored text and back, apart from the wording of libelle and annonce.
 */
#include "regles/dureePartie.h"

int DureePartie::intervallePour(int intervalle) const
{
    switch (mode) {
    case Mode::UneEtDemie:
        // Multiplied before dividing, so only the final half is lost: 25 gives 75 / 2 = 37.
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

// Without a clock, 7 rows of 12 give 700 / 12 = 58. The qMax avoids a division by zero when
// rangees is still 0.
PartFaite DureePartie::avancement(int ticsJeu, int rangeesFaites) const
{
    // Whole hundredths, as the gauge draws them.
    const int fait = mode == Mode::SansHorloge ? rangeesFaites * PartFaite::entiere / qMax(1, rangees)
                                               : ticsJeu * PartFaite::entiere / dureePartie::ticsParPartie;
    // Ticks or rows counted past the end still give 100.
    return {qBound(0, fait, PartFaite::entiere)};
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

QString DureePartie::annonce(int intervalleHorloge) const
{
    if (mode == Mode::SansHorloge)
        return QStringLiteral("Durée du jeu : sans horloge : %1 %2.")
            .arg(rangees)
            .arg(rangees > 1 ? QStringLiteral("rangées") : QStringLiteral("rangée"));
    // Adding 500 rounds to the nearest second: an interval of 2004 gives 200900 / 1000 = 200,
    // shown as 3 mn 20 s.
    const int secondes = (dureePartie::ticsParPartie * intervalleHorloge + 500) / 1000;
    const int mn = secondes / 60, s = secondes % 60;
    QString texte = mn > 0 ? QStringLiteral("%1 mn").arg(mn) : QString();
    // Zero seconds are left out after whole minutes, but a length under one second still shows "0
    // s".
    if (s > 0 || mn == 0)
        texte += (texte.isEmpty() ? QString() : QStringLiteral(" ")) + QStringLiteral("%1 s").arg(s);
    return QStringLiteral("Durée du jeu : %1.").arg(texte);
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

// On false, d keeps the value the caller gave it.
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
        // 13 is the length of "sans-horloge " with its space, so the number starts there.
        const int n = t.sliced(13).toInt(&ok);
        if (!ok || n < DureePartie::rangeesMin || n > DureePartie::rangeesMax)
            return false;
        d = {DureePartie::Mode::SansHorloge, n};
    } else
        return false;
    return true;
}

} // namespace dureePartie
