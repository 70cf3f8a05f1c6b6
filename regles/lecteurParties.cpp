#include "regles/lecteurParties.h"

#include "commun/nombres.h"
#include "regles/fichierEleve.h"

#include <QLocale>
#include <QStringView>

#include <optional>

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

namespace {

// A date of figures: day and month (in either order) and the year, two
// figures or four, apart by one same sign.
struct Chiffres
{
    int premier = 0, second = 0, annee = 0;
};

std::optional<Chiffres> chiffres(QStringView t)
{
    t = t.trimmed();
    Chiffres c;
    int *parts[] = {&c.premier, &c.second, &c.annee};
    QChar signe;
    qsizetype i = 0;
    for (int n = 0; n < 3; ++n) {
        const qsizetype debut = i;
        while (i < t.size() && t.at(i) >= QLatin1Char('0') && t.at(i) <= QLatin1Char('9'))
            ++i;
        const qsizetype longueur = i - debut;
        if (longueur < 1 || (n < 2 && longueur > 2) || (n == 2 && longueur != 2 && longueur != 4))
            return std::nullopt;
        *parts[n] = t.sliced(debut, longueur).toInt();
        if (n == 2 && longueur == 2)
            c.annee += 2000; // the program was written this century
        if (n == 2)
            break;
        if (i >= t.size() || !(t.at(i) == QLatin1Char('/') || t.at(i) == QLatin1Char('.') || t.at(i) == QLatin1Char('-')))
            return std::nullopt;
        if (n == 0)
            signe = t.at(i);
        else if (t.at(i) != signe)
            return std::nullopt;
        ++i;
    }
    if (i != t.size())
        return std::nullopt;
    return c;
}

// Where the reading does not decide, the order this PC writes its dates in.
LecteurParties::Ordre ordreSysteme()
{
    const QString format = QLocale::system().dateFormat(QLocale::ShortFormat);
    const qsizetype jour = format.indexOf(QLatin1Char('d'));
    const qsizetype mois = format.indexOf(QLatin1Char('M'));
    return jour >= 0 && mois >= 0 && mois < jour ? LecteurParties::Ordre::MoisJour : LecteurParties::Ordre::JourMois;
}

} // namespace

LecteurParties::Ordre LecteurParties::ordreDates(const QStringList &dates)
{
    QList<Chiffres> lues;
    bool jourDevant = false, moisDevant = false;
    for (const QString &texte : dates) {
        const std::optional<Chiffres> c = chiffres(texte);
        if (!c)
            continue;
        jourDevant = jourDevant || (c->premier > 12 && c->second <= 12);
        moisDevant = moisDevant || (c->second > 12 && c->premier <= 12);
        lues.append(*c);
    }
    if (jourDevant != moisDevant)
        return jourDevant ? Ordre::JourMois : Ordre::MoisJour;
    if (jourDevant)
        return Ordre::Systeme; // written by PCs of both settings: each date as it can
    // Games follow each other in time: the order in which the dates go
    // back the fewest times is the file's.
    int reculsJourMois = 0, reculsMoisJour = 0;
    for (qsizetype i = 1; i < lues.size(); ++i) {
        const Chiffres &a = lues.at(i - 1), &b = lues.at(i);
        const auto cle = [](const Chiffres &c, bool jourMois) {
            return c.annee * 10000 + (jourMois ? c.second * 100 + c.premier : c.premier * 100 + c.second);
        };
        reculsJourMois += cle(b, true) < cle(a, true);
        reculsMoisJour += cle(b, false) < cle(a, false);
    }
    if (reculsJourMois != reculsMoisJour)
        return reculsJourMois < reculsMoisJour ? Ordre::JourMois : Ordre::MoisJour;
    return Ordre::Systeme;
}

QDate LecteurParties::lireDate(const QString &texte, Ordre ordre)
{
    QHash<QString, QDate> &dates = m_dates[int(ordre)];
    const auto deja = dates.constFind(texte);
    if (deja != dates.constEnd())
        return *deja;
    if (const std::optional<Chiffres> c = chiffres(texte)) {
        if (ordre == Ordre::Systeme)
            ordre = c->premier > 12 ? Ordre::JourMois : c->second > 12 ? Ordre::MoisJour : ordreSysteme();
        const QDate d = ordre == Ordre::JourMois ? QDate(c->annee, c->second, c->premier)
                                                 : QDate(c->annee, c->premier, c->second);
        dates.insert(texte, d);
        return d;
    }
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
    dates.insert(texte, d);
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
        m_dernierJour = lireDate(m_derniereDate, m_ordre);
    }
    p.dateTexte = m_derniereDate;
    p.date = m_dernierJour;
    return p;
}

QList<PartieLue> LecteurParties::lireHistorique(const QStringList &historique)
{
    QStringList dates;
    for (const QString &ligne : historique)
        if (const qsizetype f = ligne.indexOf(fleche); f > 0 && (dates.isEmpty() || QStringView(dates.constLast()) != QStringView(ligne).first(f)))
            dates.append(ligne.first(f));
    m_ordre = ordreDates(dates);
    // The day of the line before belongs to another file's order.
    m_derniereDate.clear();
    m_dernierJour = QDate();
    QList<PartieLue> parties;
    parties.reserve(historique.size());
    for (const QString &ligne : historique) {
        if (ligne == fichierEleve::entete || QStringView(ligne).trimmed().isEmpty())
            continue;
        parties.append(lire(ligne));
    }
    m_ordre = Ordre::Systeme;
    m_derniereDate.clear();
    m_dernierJour = QDate();
    return parties;
}
