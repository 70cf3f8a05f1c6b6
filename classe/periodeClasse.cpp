/*
 * Keeps the two dates of a class's period as ISO text in periode.ini, leaving file access and
 * locking to reglagesClasse.
 */
#include "classe/periodeClasse.h"

#include "classe/reglagesClasse.h"

namespace {

const QString cleDebut = QStringLiteral("debut="), cleFin = QStringLiteral("fin=");

} // namespace

PeriodeClasse::PeriodeClasse(const DossierClasse &classe) : m_chemin(classe.interne() + QStringLiteral("periode.ini"))
{
}

Periode PeriodeClasse::lire() const
{
    QDate debut, fin;
    // An unreadable file counts as an empty one, so both dates stay invalid.
    for (const QString &ligne : reglagesClasse::lireReglages(m_chemin).value_or(QStringList())) {
        if (ligne.startsWith(cleDebut))
            debut = QDate::fromString(ligne.mid(cleDebut.size()), Qt::ISODate);
        else if (ligne.startsWith(cleFin))
            fin = QDate::fromString(ligne.mid(cleFin.size()), Qt::ISODate);
    }
    return Periode::classe(debut, fin);
}

void PeriodeClasse::definir(QDate debut, QDate fin)
{
    // Under the file's lock, like every setting: two PCs setting the period
    // at once leave one whole file, never a mix.
    reglagesClasse::modifierReglages(m_chemin, [&](QStringList &lignes) {
        // The whole content is replaced; an invalid date is written as an empty value, which lire
        // reads back as invalid.
        lignes = {QStringLiteral("# Cette période : premier et dernier jour (AAAA-MM-JJ)"),
                  cleDebut + debut.toString(Qt::ISODate), cleFin + fin.toString(Qt::ISODate)};
        return true;
    });
}

Periode PeriodeClasse::completer(const Periode &p) const
{
    // One valid date is enough for the period to be kept as given, without reading the file.
    if (p.genre != Periode::Genre::Classe || p.debut.isValid() || p.fin.isValid())
        return p;
    return lire();
}
