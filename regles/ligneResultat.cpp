#include "regles/ligneResultat.h"

#include <QLocale>

namespace ligneResultat {
namespace {

SourceDate &sourceCourante()
{
    static SourceDate s;
    return s;
}

QString fin(int points)
{
    return QStringLiteral(" : ") + QString::number(points) + QStringLiteral(" point(s).");
}

} // namespace

QString niveau(const QString &date, int niveauJoue, const QString &sens, int mini, int maxi, int points)
{
    return date + QStringLiteral(" -> Niveau ") + QString::number(niveauJoue) + QStringLiteral(" (") + sens
           + QStringLiteral(") ") + QString::number(mini) + QStringLiteral(" à ") + QString::number(maxi)
           + fin(points);
}

QString individuel(const QString &date, const QString &typeSuite, const QString &libelleOperateur,
                   const QString &mini, const QString &maxi, int points)
{
    return date + QStringLiteral(" -> ") + typeSuite + QStringLiteral("->") + libelleOperateur
           + QStringLiteral(" de ") + mini + QStringLiteral(" à ") + maxi + fin(points);
}

QString cloture(const QString &date, int niveau, const QString &typeSuite, const QString &libelleOperateur,
                const QString &mini, const QString &maxi, int points)
{
    return date + QStringLiteral(" -> Niveau ") + QString::number(niveau) + QStringLiteral(" -> ")
           + typeSuite + QStringLiteral("->") + libelleOperateur + QStringLiteral(" de ") + mini
           + QStringLiteral(" à ") + maxi + fin(points);
}

QString dateDuJour()
{
    const QDate jour = sourceCourante() ? sourceCourante()() : QDate::currentDate();
    return QLocale::system().toString(jour, QLocale::ShortFormat);
}

SourceDate remplacerJour(SourceDate source)
{
    SourceDate ancienne = std::move(sourceCourante());
    sourceCourante() = std::move(source);
    return ancienne;
}

} // namespace ligneResultat
