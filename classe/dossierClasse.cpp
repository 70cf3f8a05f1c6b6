#include "classe/dossierClasse.h"

#include "commun/fichierTexte.h"
#include "commun/plateforme.h"

#include <QDir>
#include <QFileInfo>

namespace dossierClasse {

bool estUneClasse(const QString &dossier)
{
    const QString absolu = QDir::cleanPath(QFileInfo(dossier).absoluteFilePath());
    if (!QFileInfo(absolu).isDir())
        return false;
    const QString habituel = QStringLiteral("/Eleves/VORLAN");
    return absolu.endsWith(habituel) || QFileInfo(absolu + QStringLiteral("/Param")).isDir()
        || QFileInfo(chemin(absolu + QLatin1Char('/'))).isDir();
}

std::optional<QStringList> lireReglages(const QString &chemin)
{
    if (!fichierTexte::fichierExiste(chemin))
        return QStringList();
    try {
        return fichierTexte::lireLignes(chemin);
    } catch (const ErreurSuites &) {
        return std::nullopt;
    }
}

QMap<QString, QString> lireParEleve(const QString &chemin)
{
    QMap<QString, QString> valeurs;
    for (const QString &ligne : lireReglages(chemin).value_or(QStringList())) {
        const qsizetype s = ligne.indexOf(QLatin1Char(';'));
        if (s >= 0 && !ligne.startsWith(QLatin1Char('#')))
            valeurs.insert(ligne.sliced(s + 1), ligne.first(s));
    }
    return valeurs;
}

void ecrireParEleve(const QString &chemin, const QMap<QString, QString> &valeurs, const QString &commentaire)
{
    QStringList lignes;
    if (!commentaire.isEmpty())
        lignes.append(commentaire);
    for (auto it = valeurs.cbegin(); it != valeurs.cend(); ++it)
        lignes.append(it.value() + QLatin1Char(';') + it.key());
    fichierTexte::ecrireLignes(chemin, lignes);
}

} // namespace dossierClasse
