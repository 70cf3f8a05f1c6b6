#include "classe/periodeClasse.h"

#include "classe/dossierClasse.h"
#include "commun/fichierTexte.h"

namespace {

const QString cleDebut = QStringLiteral("debut="), cleFin = QStringLiteral("fin=");

} // namespace

PeriodeClasse::PeriodeClasse(const QString &dossierEleves)
    : m_chemin(dossierClasse::chemin(dossierEleves) + QStringLiteral("periode.ini"))
{
}

Periode PeriodeClasse::lire() const
{
    QDate debut, fin;
    for (const QString &ligne : dossierClasse::lireReglages(m_chemin).value_or(QStringList())) {
        if (ligne.startsWith(cleDebut))
            debut = QDate::fromString(ligne.mid(cleDebut.size()), Qt::ISODate);
        else if (ligne.startsWith(cleFin))
            fin = QDate::fromString(ligne.mid(cleFin.size()), Qt::ISODate);
    }
    return Periode::classe(debut, fin);
}

void PeriodeClasse::definir(QDate debut, QDate fin)
{
    fichierTexte::ecrireLignes(m_chemin, {QStringLiteral("# Cette période : premier et dernier jour (AAAA-MM-JJ)"),
                                          cleDebut + debut.toString(Qt::ISODate),
                                          cleFin + fin.toString(Qt::ISODate)});
}

Periode PeriodeClasse::completer(const Periode &p) const
{
    if (p.genre != Periode::Genre::Classe || p.debut.isValid() || p.fin.isValid())
        return p;
    return lire();
}
