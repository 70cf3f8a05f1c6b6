/*
 * Keeps sel, iterations and empreinte as key=value lines of reglages.ini, the two byte values in
 * hexadecimal. lire and modifier both parse with depuisLignes, so they judge the content alike and
 * report damage through lisible rather than an exception. modifier rewrites these lines under the
 * file's lock and carries the others over.
 */
#include "classe/reglagesCode.h"

#include "classe/reglagesClasse.h"

namespace reglagesCode {
namespace {

const QString section = QStringLiteral("[code]");
const QString cleSel = QStringLiteral("sel");
const QString cleIterations = QStringLiteral("iterations");
const QString cleEmpreinte = QStringLiteral("empreinte");

QString cle(const QString &ligne)
{
    const qsizetype egal = ligne.indexOf(QLatin1Char('='));
    return egal < 0 ? QString() : ligne.first(egal).trimmed();
}

Reglages depuisLignes(const QStringList &lignes)
{
    Reglages r;
    bool empreinteVue = false;
    // Starts true because toInt runs only when the line is there; without it, the default of
    // iterations faces the range test below.
    bool iterationsLues = true;
    for (const QString &ligne : lignes) {
        const QString c = cle(ligne);
        if (c.isEmpty())
            continue;
        const QByteArray valeur = ligne.sliced(ligne.indexOf(QLatin1Char('=')) + 1).trimmed().toLatin1();
        if (c == cleSel)
            r.sel = QByteArray::fromHex(valeur);
        else if (c == cleIterations)
            r.iterations = valeur.toInt(&iterationsLues);
        else if (c == cleEmpreinte) {
            r.empreinte = QByteArray::fromHex(valeur);
            // Judged on the raw text, because fromHex skips characters that are not hexadecimal:
            // "empreinte=zz" decodes to no bytes, yet still has to pass the size test.
            empreinteVue = !valeur.isEmpty();
        }
    }
    // Without an empreinte the other two values go unchecked, and lisible keeps its default.
    if (empreinteVue
        && (r.sel.size() != tailleSel || r.empreinte.size() != tailleEmpreinte || !iterationsLues
            || r.iterations < iterationsMin || r.iterations > iterationsMax))
        r.lisible = false;
    return r;
}

} // namespace

QString chemin(const DossierClasse &classe) { return classe.interne() + QStringLiteral("reglages.ini"); }

Reglages lire(const QString &chemin)
{
    const std::optional<QStringList> lignes = reglagesClasse::lireReglages(chemin);
    if (!lignes) {
        Reglages r;
        r.lisible = false;
        return r;
    }
    return depuisLignes(*lignes);
}

void modifier(const QString &chemin, const std::function<bool(Reglages &r)> &changer)
{
    reglagesClasse::modifierReglages(chemin, [&](QStringList &lignes) {
        Reglages r = depuisLignes(lignes);
        if (!changer(r))
            return false;
        QStringList autres;
        for (const QString &l : std::as_const(lignes)) {
            const QString c = cle(l);
            if (l.trimmed() != section && c != cleSel && c != cleIterations && c != cleEmpreinte)
                autres.append(l);
        }
        // An empty empreinte leaves all three keys out, which erases them from the file; the other
        // lines follow in their old order.
        lignes = QStringList{section};
        if (!r.empreinte.isEmpty())
            lignes << cleSel + QLatin1Char('=') + QString::fromLatin1(r.sel.toHex())
                   << cleIterations + QLatin1Char('=') + QString::number(r.iterations)
                   << cleEmpreinte + QLatin1Char('=') + QString::fromLatin1(r.empreinte.toHex());
        lignes += autres;
        return true;
    });
}

} // namespace reglagesCode
