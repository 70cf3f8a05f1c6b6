/*
 * Builds the lines of the results log from shared pieces, so that every form ends alike and the
 * individual and closing forms name sequence and operator alike. The caller passes the date as
 * text; dateDuJour makes that text from one replaceable day source. LecteurParties cuts lines at
 * these same arrows, blanks and colons, so a separator changed here must change there too.
 */
#include "regles/ligneResultat.h"

#include <QLocale>

namespace ligneResultat {
namespace {

SourceDate &sourceCourante()
{
    // Empty at first, which means the system clock; being local, it is built on first use.
    static SourceDate s;
    return s;
}

QString fin(int points)
{
    return QStringLiteral(" : ") + QString::number(points) + QStringLiteral(" point(s).");
}

// « Suites croissantes » with a blank on either side.
QString typeSuite(Sens s) { return QLatin1Char(' ') + sens::suites(s) + QLatin1Char(' '); }

// « (+2) » or « (- 2) » with a blank on either side: the increasing form has
// no blank after its sign, the decreasing one has one.
QString libelleOperateur(Sens s, int ecart)
{
    return s == Sens::Croissant ? QStringLiteral(" (+%1) ").arg(ecart) : QStringLiteral(" (- %1) ").arg(ecart);
}

// The two directions may differ: increasing named, decreasing by 2 played, gives « Suites
// croissantes -> (- 2) ».
QString typeEtOperateur(const Suites &s)
{
    return typeSuite(s.nommees) + QStringLiteral("->") + libelleOperateur(s.sens, s.ecart);
}

} // namespace

QString niveau(const QString &date, int niveauJoue, Sens sens, int mini, int maxi, int points)
{
    return date + QStringLiteral(" -> Niveau ") + QString::number(niveauJoue) + QStringLiteral(" (")
           + sens::lettre(sens) + QStringLiteral(") ") + QString::number(mini) + QStringLiteral(" à ")
           + QString::number(maxi) + fin(points);
}

Sens suitesNommees(Sens parametres, Sens rangee)
{
    return parametres == Sens::Croissant || rangee == Sens::Croissant ? Sens::Croissant : Sens::Decroissant;
}

QString individuel(const QString &date, const Suites &suites, const QString &mini, const QString &maxi, int points)
{
    return date + QStringLiteral(" -> ") + typeEtOperateur(suites) + QStringLiteral(" de ") + mini
           + QStringLiteral(" à ") + maxi + fin(points);
}

QString cloture(const QString &date, int niveau, const Suites &suites, const QString &mini, const QString &maxi,
                int points)
{
    return date + QStringLiteral(" -> Niveau ") + QString::number(niveau) + QStringLiteral(" -> ")
           + typeEtOperateur(suites) + QStringLiteral(" de ") + mini + QStringLiteral(" à ") + maxi + fin(points);
}

QString dateDuJour()
{
    // An empty std::function throws when called, hence the test first.
    const QDate jour = sourceCourante() ? sourceCourante()() : QDate::currentDate();
    return QLocale::system().toString(jour, QLocale::ShortFormat);
}

SourceDate remplacerJour(SourceDate source)
{
    // A moved-from function has no specified content, so the next line must assign it at once.
    // Passing the returned source back restores the earlier day.
    SourceDate ancienne = std::move(sourceCourante());
    sourceCourante() = std::move(source);
    return ancienne;
}

} // namespace ligneResultat
