/*
 * Keeps one font family per pupil name in polices.ini, as "family;name" lines. Nothing is cached:
 * policeDe and retenir both read the file again through lire, and retenir then writes the whole
 * map back.
 */
#include "pupils/policesEleves.h"

#include "app/fichierTexte.h"
#include "app/plateforme.h"
#include "enseignant/dossierClasse.h"

#include <QDir>
#include <QMap>

namespace {

// The name comes last because a name may hold a semicolon; a family never does.
constexpr QLatin1Char separateur(';');

QMap<QString, QString> lire(const QString &chemin)
{
    QMap<QString, QString> polices;
    for (const QString &ligne : dossierClasse::lireReglages(chemin).value_or(QStringList())) {
        // The first semicolon splits the line, so "Arial;Li;Lo" gives the name "Li;Lo". A line
        // with nothing before it is skipped, and a later line for the same name wins.
        const qsizetype s = ligne.indexOf(separateur);
        if (s > 0 && !ligne.startsWith(QLatin1Char('#')))
            polices.insert(ligne.sliced(s + 1), ligne.first(s));
    }
    return polices;
}

} // namespace

PolicesEleves::PolicesEleves(const QString &dossierEleves)
    : m_chemin(dossierClasse::chemin(dossierEleves) + QStringLiteral("polices.ini"))
{
}

QString PolicesEleves::policeDe(const QString &nom) const { return lire(m_chemin).value(nom); }

void PolicesEleves::retenir(const QString &nom, const QString &famille) const
{
    if (nom.contains(QLatin1Char('\r')) || nom.contains(QLatin1Char('\n')) || famille.contains(separateur))
        throw ErreurSuites(QStringLiteral("La police de « %1 » ne peut pas être retenue dans le fichier « %2 » : "
                                          "le nom ou la police contient un caractère interdit. "
                                          "Choisissez une autre police.")
                               .arg(nom, QDir::toNativeSeparators(m_chemin)));
    QMap<QString, QString> polices = lire(m_chemin);
    // An unknown name reads as an empty family, so an empty choice for it writes nothing.
    if (polices.value(nom) == famille)
        return;
    polices.insert(nom, famille);
    // Rebuilt from the map alone: lines that lire skipped are not carried over.
    QStringList lignes;
    for (auto it = polices.cbegin(); it != polices.cend(); ++it)
        lignes.append(it.value() + separateur + it.key());
    fichierTexte::ecrireLignes(m_chemin, lignes);
}
