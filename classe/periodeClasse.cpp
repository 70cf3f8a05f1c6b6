#include "classe/periodeClasse.h"

#include "classe/reglagesClasse.h"
#include "commun/erreur.h"
#include "commun/fichierTexte.h"

#include <QDir>

namespace {

const QString cleDebut = QStringLiteral("debut="), cleFin = QStringLiteral("fin=");

QString jour(QDate d) { return d.toString(QStringLiteral("dd/MM/yyyy")); }

} // namespace

namespace periodeClasse {

QString refus(QDate debut, QDate fin)
{
    if (!debut.isValid() || !fin.isValid())
        return QStringLiteral("il manque le premier ou le dernier jour de la période.");
    if (fin < debut)
        return QStringLiteral("le premier jour (%1) vient après le dernier (%2) : la période est à l'envers.")
            .arg(jour(debut), jour(fin));
    return {};
}

} // namespace periodeClasse

PeriodeClasse::PeriodeClasse(const DossierClasse &classe) : m_chemin(classe.interne() + QStringLiteral("periode.ini"))
{
}

PeriodeClasse::Lecture PeriodeClasse::examiner() const
{
    Lecture l;
    l.periode = Periode::classe();
    if (!fichierTexte::fichierExiste(m_chemin))
        return l;
    const std::optional<QStringList> lignes = reglagesClasse::lireReglages(m_chemin);
    const QString fichier = QDir::toNativeSeparators(m_chemin);
    if (!lignes) {
        l.probleme = QStringLiteral("Le fichier de la période de la classe, « %1 », ne peut pas être lu.").arg(fichier);
        return l;
    }
    std::optional<QString> debut, fin;
    for (const QString &ligne : *lignes) {
        if (ligne.startsWith(cleDebut))
            debut = ligne.mid(cleDebut.size()).trimmed();
        else if (ligne.startsWith(cleFin))
            fin = ligne.mid(cleFin.size()).trimmed();
    }
    l.periode.debut = QDate::fromString(debut.value_or(QString()), Qt::ISODate);
    l.periode.fin = QDate::fromString(fin.value_or(QString()), Qt::ISODate);
    const auto abime = [&](const QString &quoi, const std::optional<QString> &texte) {
        return QStringLiteral("La période enregistrée pour la classe est abîmée : %1 %2 (fichier « %3 »).")
            .arg(quoi, texte ? QStringLiteral("« %1 » n'est pas une date").arg(*texte) : QStringLiteral("manque"),
                 fichier);
    };
    if (!l.periode.debut.isValid())
        l.probleme = abime(QStringLiteral("son premier jour"), debut);
    else if (!l.periode.fin.isValid())
        l.probleme = abime(QStringLiteral("son dernier jour"), fin);
    else if (l.periode.fin < l.periode.debut)
        l.probleme = QStringLiteral("La période enregistrée pour la classe est à l'envers : du %1 au %2, le premier "
                                    "jour vient après le dernier.")
                         .arg(jour(l.periode.debut), jour(l.periode.fin));
    return l;
}

void PeriodeClasse::definir(QDate debut, QDate fin)
{
    const QString refus = periodeClasse::refus(debut, fin);
    if (!refus.isEmpty())
        throw ErreurSuites(QStringLiteral("La période n'est pas enregistrée : %1").arg(refus));
    // Under the file's lock, like every setting: two PCs setting the period
    // at once leave one whole file, never a mix.
    reglagesClasse::modifierReglages(m_chemin, [&](QStringList &lignes) {
        lignes = {QStringLiteral("# Cette période : premier et dernier jour (AAAA-MM-JJ)"),
                  cleDebut + debut.toString(Qt::ISODate), cleFin + fin.toString(Qt::ISODate)};
        return true;
    });
}

Periode PeriodeClasse::completer(const Periode &p) const
{
    if (p.genre != Periode::Genre::Classe || p.debut.isValid() || p.fin.isValid())
        return p;
    const Lecture l = examiner();
    if (!l.probleme.isEmpty())
        throw ErreurSuites(l.probleme);
    return l.periode;
}
