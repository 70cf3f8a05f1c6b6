/*
 * Swaps plain spaces for non-breaking ones by fixed replacements, and joins numbers to the
 * singular or plural word.
 */
#include "commun/typographie.h"

#include <QRegularExpression>

namespace typographie {

QString insecables(const QString &texte)
{
    QString t = texte;
    t.replace(QStringLiteral("« "), QStringLiteral("«") + insecable);
    t.replace(QStringLiteral(" »"), insecable + QStringLiteral("»"));
    t.replace(QStringLiteral(" :"), insecable + QStringLiteral(":"));
    for (const QChar signe : {QLatin1Char(';'), QLatin1Char('!'), QLatin1Char('?')})
        t.replace(QString(QLatin1Char(' ')) + signe, QString(fineInsecable) + signe);
    static const QRegularExpression chiffreMot(QStringLiteral("(\\d) (?=\\p{L})"));
    // The lookahead leaves the letter unconsumed: in "10 points" only "0 " is matched and
    // rewritten.
    t.replace(chiffreMot, QStringLiteral("\\1") + insecable);
    return t;
}

QString nombre(double valeur, const QString &chiffres, const QString &singulier, const QString &pluriel)
{
    // valeur only picks the word: 1.5 and -1 take the singular, 2 the plural.
    return chiffres + insecable + (qAbs(valeur) < 2 ? singulier : pluriel);
}

QString nombre(int valeur, const QString &singulier, const QString &pluriel)
{
    return nombre(double(valeur), QString::number(valeur), singulier, pluriel);
}

} // namespace typographie
