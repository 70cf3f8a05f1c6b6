/*
 * Reads a settings file into lines, keeping a missing file (an empty list) apart from an
 * unreadable one (std::nullopt).
 */
#include "enseignant/dossierClasse.h"

#include "app/fichierTexte.h"
#include "app/plateforme.h"

namespace dossierClasse {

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

} // namespace dossierClasse
