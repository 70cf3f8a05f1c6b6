#include "regles/lecteurParties.h"

#include "commun/nombres.h"
#include "regles/fichierEleve.h"

#include <QLocale>
#include <QStringView>

namespace {

const QString finPoints = QStringLiteral(" point(s).");
const QString avantPoints = QStringLiteral(" : ");
const QString fleche = QStringLiteral(" -> ");
const QString motNiveau = QStringLiteral("Niveau ");
// Shared strings for the words the program writes, so that a long history
// makes no string per line for them.
const QString croissantes = sens::suites(Sens::Croissant);
const QString decroissantes = sens::suites(Sens::Decroissant);
const QString lettreCroissant = sens::lettre(Sens::Croissant);
const QString lettreDecroissant = sens::lettre(Sens::Decroissant);

// Where a bound stands in the line it was cut from.
void borne(QStringView ligne, QStringView b, qsizetype &debut, qsizetype &longueur)
{
    debut = b.data() - ligne.data();
    longueur = b.size();
}

// A whole number as the program writes it: digits, a minus sign when negative.
bool entier(QStringView t, int &valeur)
{
    if (t.isEmpty() || t.size() > nombres::chiffresEntierMax)
        return false;
    qsizetype i = t.front() == QLatin1Char('-') ? 1 : 0;
    if (i == t.size())
        return false;
    for (qsizetype j = i; j < t.size(); ++j)
        if (t.at(j) < QLatin1Char('0') || t.at(j) > QLatin1Char('9'))
            return false;
    bool ok = false;
    valeur = t.toInt(&ok);
    return ok;
}

// What follows the date of an individual line, or the level of a closing one:
// typeSuite "->" libelleOperateur " de " bas " à " haut. typeSuite and
// libelleOperateur bring their own outer blanks.
bool corpsIndividuel(QStringView ligne, QStringView t, PartieLue &p)
{
    const qsizetype f = t.indexOf(QLatin1String("->"));
    if (f < 0)
        return false;
    const QStringView suite = t.first(f).trimmed();
    p.sens = sens::depuisSuites(suite);
    if (!p.sens)
        return false;
    p.suiteTexte = *p.sens == Sens::Croissant ? croissantes : decroissantes;

    const QStringView reste = t.sliced(f + 2);
    const qsizetype de = reste.indexOf(QLatin1String(" de "));
    if (de < 0)
        return false;
    const QStringView operateur = reste.first(de).trimmed();
    if (!operateur.startsWith(QLatin1Char('(')) || !operateur.endsWith(QLatin1Char(')')))
        return false;
    const QStringView bornes = reste.sliced(de + 4);
    const qsizetype a = bornes.indexOf(QStringLiteral(" à "));
    if (a < 0)
        return false;
    borne(ligne, bornes.first(a), p.debutMini, p.longueurMini);
    borne(ligne, bornes.sliced(a + 3), p.debutMaxi, p.longueurMaxi);
    return true;
}

// Niveau N " (" sens ") " mini " à " maxi, after the level number.
bool corpsNiveaux(QStringView ligne, QStringView t, PartieLue &p)
{
    if (!t.startsWith(QLatin1String(" (")))
        return false;
    const qsizetype fin = t.indexOf(QLatin1String(") "), 2);
    if (fin < 0)
        return false;
    const QStringView lettre = t.sliced(2, fin - 2);
    p.sens = sens::depuisLettre(lettre);
    p.suiteTexte = !p.sens                        ? lettre.toString()
                   : *p.sens == Sens::Croissant ? lettreCroissant
                                                : lettreDecroissant;
    const QStringView bornes = t.sliced(fin + 2);
    const qsizetype a = bornes.indexOf(QStringLiteral(" à "));
    int mini = 0, maxi = 0;
    if (a < 0 || !entier(bornes.first(a), mini) || !entier(bornes.sliced(a + 3), maxi))
        return false;
    borne(ligne, bornes.first(a), p.debutMini, p.longueurMini);
    borne(ligne, bornes.sliced(a + 3), p.debutMaxi, p.longueurMaxi);
    return true;
}

bool analyser(const QString &ligne, PartieLue &p, QStringView &dateTexte)
{
    QStringView t(ligne);
    if (!t.endsWith(finPoints))
        return false;
    t.chop(finPoints.size());
    const qsizetype deuxPoints = t.lastIndexOf(avantPoints);
    if (deuxPoints < 0 || !entier(t.sliced(deuxPoints + avantPoints.size()), p.points))
        return false;
    t.truncate(deuxPoints);

    const qsizetype f = t.indexOf(fleche);
    if (f < 0)
        return false;
    dateTexte = t.first(f);
    t = t.sliced(f + fleche.size());

    if (!t.startsWith(motNiveau)) {
        p.forme = PartieLue::Forme::Individuelle;
        return corpsIndividuel(ligne, t, p);
    }
    t = t.sliced(motNiveau.size());
    qsizetype n = 0;
    while (n < t.size() && (t.at(n).isDigit() || (n == 0 && t.at(n) == QLatin1Char('-'))))
        ++n;
    if (!entier(t.first(n), p.niveau))
        return false;
    t = t.sliced(n);
    if (t.startsWith(fleche)) {
        p.forme = PartieLue::Forme::Cloture;
        return corpsIndividuel(ligne, t.sliced(fleche.size()), p);
    }
    p.forme = PartieLue::Forme::Niveaux;
    return corpsNiveaux(ligne, t, p);
}

} // namespace

LecteurParties::LecteurParties()
{
    m_formats << QLocale::system().dateFormat(QLocale::ShortFormat) << QStringLiteral("dd/MM/yyyy")
              << QStringLiteral("dd/MM/yy") << QStringLiteral("yyyy-MM-dd") << QStringLiteral("M/d/yy");
}

QDate LecteurParties::lireDate(const QString &texte)
{
    const auto deja = m_dates.constFind(texte);
    if (deja != m_dates.constEnd())
        return *deja;
    const QLocale systeme = QLocale::system();
    QDate d;
    for (const QString &format : std::as_const(m_formats)) {
        d = systeme.toDate(texte, format);
        if (!d.isValid())
            continue;
        // Two-digit years are read as 19xx; the program was written this century.
        if (!format.contains(QLatin1String("yyyy")) && d.year() < 2000)
            d = d.addYears(100);
        break;
    }
    m_dates.insert(texte, d);
    return d;
}

PartieLue LecteurParties::lire(const QString &ligne)
{
    PartieLue p;
    QStringView dateTexte;
    if (!analyser(ligne, p, dateTexte)) {
        p = PartieLue();
        p.texte = ligne;
        return p;
    }
    p.texte = ligne;
    // Lines follow each other day by day: most share the date of the one
    // before, and then share its string too.
    if (dateTexte != m_derniereDate) {
        m_derniereDate = dateTexte.toString();
        m_dernierJour = lireDate(m_derniereDate);
    }
    p.dateTexte = m_derniereDate;
    p.date = m_dernierJour;
    return p;
}

QList<PartieLue> LecteurParties::lireHistorique(const QStringList &historique)
{
    QList<PartieLue> parties;
    parties.reserve(historique.size());
    for (const QString &ligne : historique) {
        if (ligne == fichierEleve::entete || QStringView(ligne).trimmed().isEmpty())
            continue;
        parties.append(lire(ligne));
    }
    return parties;
}
