// The other copy of the program in the tests of the class folder: a separate
// process that saves for one pupil, registers pupils or holds a lock, so that
// it can be killed at any moment or compete with the test for a file.
//
//   sauveur parties <dossierEleves> <nom> <etiquette> <debut> <fin|-1>
//       records the games debut, debut + 1, ... (each won, its line
//       "<etiquette> <k>"), reporting each number once it is saved; -1: no end
//   sauveur inscrire <dossierEleves> <prefixe> <debut>
//       registers <prefixe><k> for k from debut on, reporting each one
//   sauveur tenir <fichier>
//       holds the lock of the file until its standard input closes
//   sauveur gerer <arret> <commande> <dossierEleves> <autreDossier> <jour>
//       runs a teacher's command (see tst_gestionEleves) and dies, as if
//       killed, right after step <arret> of its change (0: never)
//   sauveur inscrireNoms <dossierEleves> <nom>...
//       registers each name through the program's own registration (its
//       checks included); a refused name stops it, saying why
//   sauveur reglages <dossierEleves> <prefixe> <debut> <fin>
//       for k from debut to fin - 1, gives pupil <prefixe><k> the face
//       "Police <k>" and a game without clock of 5 + k % 20 rows, reporting
//       each k once both are written
//   sauveur lire <fichier>
//       reads a pupil's file as the program does, says its level or why it
//       is refused (to time the refusal of a foreign file)

#include "commun/erreur.h"
#include "classe/dossierClasse.h"
#include "classe/fichiersEleve.h"
#include "commun/verrou.h"
#include "classe/classe.h"
#include "classe/dureesClasse.h"
#include "classe/enregistrement.h"
#include "commandesEleves.h"
#include "classe/transaction.h"
#include "classe/policesEleves.h"
#include "regles/fichierEleve.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

void rapporter(long long k)
{
    std::printf("%lld\n", k);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList a = app.arguments();
    try {
        if (a.size() == 7 && a.at(1) == QLatin1String("parties")) {
            const long long fin = a.at(6).toLongLong();
            for (long long k = a.at(5).toLongLong(); fin < 0 || k < fin; ++k) {
                enregistrement::enregistrerPartie(DossierClasse(a.at(2)), a.at(3), a.at(4) + QLatin1Char(' ') + QString::number(k),
                                                  true);
                rapporter(k);
            }
            return 0;
        }
        if (a.size() == 5 && a.at(1) == QLatin1String("inscrire")) {
            for (long long k = a.at(4).toLongLong();; ++k) {
                enregistrement::inscrire(DossierClasse(a.at(2)), a.at(3) + QString::number(k));
                rapporter(k);
            }
        }
        if (a.size() == 7 && a.at(1) == QLatin1String("gerer")) {
            const int arret = a.at(2).toInt();
            Transaction::remplacerEtape([arret](int etape) {
                if (etape == arret)
                    std::_Exit(9);
            });
            return lancerCommande(a.at(3), a.at(4), a.at(5), QDate::fromString(a.at(6), Qt::ISODate)) ? 0 : 2;
        }
        if (a.size() >= 4 && a.at(1) == QLatin1String("inscrireNoms")) {
            const Classe classe{DossierClasse(a.at(2))};
            for (const QString &nom : a.mid(3))
                if (const registre::Refus r = classe.inscrire(nom); r.refuse) {
                    std::fprintf(stderr, "%s refusé : %s\n", nom.toUtf8().constData(), r.message.toUtf8().constData());
                    return 1;
                }
            return 0;
        }
        if (a.size() == 6 && a.at(1) == QLatin1String("reglages")) {
            const PolicesEleves polices{DossierClasse(a.at(2))};
            DureesClasse durees{DossierClasse(a.at(2))};
            for (long long k = a.at(4).toLongLong(); k < a.at(5).toLongLong(); ++k) {
                const QString nom = a.at(3) + QString::number(k);
                polices.retenir(nom, QStringLiteral("Police %1").arg(k));
                durees.definirDuree(nom, {DureePartie::Mode::SansHorloge, int(5 + k % 20)});
                rapporter(k);
            }
            return 0;
        }
        if (a.size() == 3 && a.at(1) == QLatin1String("lire")) {
            std::printf("niveau %d\n", fichiersEleve::lireEleve(a.at(2)).niveau);
            return 0;
        }
        if (a.size() == 3 && a.at(1) == QLatin1String("tenir")) {
            const Verrou verrou(a.at(2));
            std::puts("pris");
            std::fflush(stdout);
            char ligne[16];
            while (std::fgets(ligne, sizeof ligne, stdin)) {
            }
            return 0;
        }
    } catch (const ErreurSuites &e) {
        std::fprintf(stderr, "%s\n", e.texte().toUtf8().constData());
        return 1;
    }
    std::fprintf(stderr, "usage: voir tests/sauveur.cpp\n");
    return 2;
}
