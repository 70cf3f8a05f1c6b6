/*
 * Turns a pupil's parameter set into nine lines of text and back, each value known by its position
 * alone. Mode, direction and operator become typed values; a word that is not recognised is also
 * kept in autrement, and versLignes writes that text in preference to the typed value. The other
 * six stay plain texts, passed through unchecked.
 */
#include "regles/fichierParam.h"

namespace fichierParam {
namespace {

const QString oui = QStringLiteral("oui");
const QString non = QStringLiteral("non");

// The word the program writes for a value, or the text a hand-edited file held.
QString ecrit(const std::optional<QString> &autrement, const QString &mot) { return autrement ? *autrement : mot; }

} // namespace

ParametresIndividuels nouvelEleve()
{
    ParametresIndividuels p;
    p.pourcentVides = QStringLiteral("40");
    return p;
}

ParametresIndividuels depuisLignes(const QStringList &lignes)
{
    const auto ligne = [&lignes](int i) { return i < lignes.size() ? lignes.at(i) : QString(); };
    ParametresIndividuels p;
    const QString mode = ligne(0);
    p.mode = mode == non   ? ParametresIndividuels::Mode::Niveaux
             : mode == oui ? ParametresIndividuels::Mode::Individuels
                           : ParametresIndividuels::Mode::Autre;
    if (mode != non && mode != oui)
        p.autrement.mode = mode;
    p.ligne2 = ligne(1);
    const QString sens = ligne(2);
    const std::optional<Sens> lu = sens::depuisLettre(sens);
    // An unknown letter counts as decreasing, so p.sens alone cannot tell it from a real one; only
    // autrement.sens can.
    p.sens = lu.value_or(Sens::Decroissant);
    if (!lu)
        p.autrement.sens = sens;
    p.ecart = ligne(3);
    p.nbCases = ligne(4);
    p.pourcentVides = ligne(5);
    p.mini = ligne(6);
    p.maxi = ligne(7);
    const QString operateur = ligne(8);
    p.operateur = operateur == oui;
    if (operateur != oui && operateur != non)
        p.autrement.operateur = operateur;
    return p;
}

QStringList versLignes(const ParametresIndividuels &p)
{
    // Mode Autre has no word of its own and falls to oui here, but the text depuisLignes kept for
    // it is what gets written.
    const QString mode = p.mode == ParametresIndividuels::Mode::Niveaux ? non : oui;
    return {
        ecrit(p.autrement.mode, mode),
        p.ligne2,
        ecrit(p.autrement.sens, sens::lettre(p.sens)),
        p.ecart,
        p.nbCases,
        p.pourcentVides,
        p.mini,
        p.maxi,
        ecrit(p.autrement.operateur, p.operateur ? oui : non),
    };
}

} // namespace fichierParam
