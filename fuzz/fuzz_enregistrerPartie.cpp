// The writer of a game, on a real file: whatever a pupil's file holds, a game
// is either refused with a message, the file untouched, or added after every
// line the file held, with a level that a won game takes from the ladder
// (never beyond 53, however large the level read) and that any other game
// leaves as read. UBSan stops the run on any overflow.

#include "classe/enregistrement.h"
#include "classe/dossierClasse.h"
#include "classe/fichiersEleve.h"
#include "commun/fichierTexte.h"
#include "commun/erreur.h"
#include "entree.h"
#include "regles/fichierEleve.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstring>
#include <optional>

namespace {

// In memory where there is such a disk: each input is written and synced.
QString dossier().racine()
{
    static QTemporaryDir dossier(QDir(QStringLiteral("/dev/shm")).exists()
                                     ? QStringLiteral("/dev/shm/suites-fuzz-XXXXXX")
                                     : QDir::tempPath() + QStringLiteral("/suites-fuzz-XXXXXX"));
    return dossier.path() + QLatin1Char('/');
}

} // namespace

// First byte: bit 0 the game was won, bit 1 a level was chosen with the menu
// (the next four bytes); the rest is the file.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *octets, size_t taille)
{
    if (taille < 5)
        return 0;
    const bool gagne = octets[0] & 1;
    std::optional<int> choisi;
    if (octets[0] & 2) {
        int n = 0;
        std::memcpy(&n, octets + 1, sizeof n);
        choisi = n;
    }
    const QByteArray avant(reinterpret_cast<const char *>(octets + 5), qsizetype(taille - 5));
    const QString eleves = dossier().racine();
    const QString chemin = DossierClasse(eleves).eleve(QStringLiteral("Paul"));
    {
        QFile f(chemin);
        EXIGER(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        EXIGER(f.write(avant) == avant.size());
    }
    const QStringList lignes = fichierTexte::decouper(QString::fromUtf8(avant));
    const QString ligne = QStringLiteral("14/12/2024 -> Niveau 7 (C) 0 à 99 : 12 point(s).");
    try {
        const fichierEleve::Contenu c = enregistrement::enregistrerPartie(DossierClasse(eleves), QStringLiteral("Paul"), ligne,
                                                                          gagne, choisi);
        const int lu = fichierEleve::depuisLignes(chemin, lignes).niveau;
        if (gagne)
            EXIGER(c.niveau >= 2 && c.niveau <= 53);
        else
            EXIGER(c.niveau == choisi.value_or(lu));
        QStringList attendues = lignes;
        attendues[1] = QString::number(c.niveau);
        attendues.append(ligne);
        EXIGER(fichierTexte::lireLignes(chemin) == attendues);
        EXIGER(fichiersEleve::lireEleve(chemin).niveau == c.niveau);
    } catch (const ErreurSuites &e) {
        EXIGER(!e.texte().isEmpty());
        QFile f(chemin);
        EXIGER(f.open(QIODevice::ReadOnly));
        EXIGER(f.readAll() == avant);
    }
    return 0;
}
