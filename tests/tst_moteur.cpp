// Whole games played on the game alone, with no widget and no window: the
// class folder on disk, the pupil's commands as calls, time as ticks.

#include "classe/dureesClasse.h"
#include "commun/fichierTexte.h"
#include "regles/niveaux.h"
#include "partieEssai.h"
#include "dossierDeTravail.h"
#include "outilsParam.h"
#include "classe/classe.h"
#include "regles/ligneResultat.h"

#include <QFile>
#include <QTimer>

Q_DECLARE_METATYPE(DureePartie)

namespace {

const QDate jour(2024, 12, 14);

// The game on a fresh class folder, with what it says recorded.
struct Moteur
{
    Moteur()
    {
        m_jour = ligneResultat::remplacerJour([] { return jour; });
        QObject::connect(&partie, &Partie::message, [this](const QString &t) { messages.append(t); });
        QObject::connect(&partie, &Partie::erreur, [this](const QString &t) { erreurs.append(t); });
        QObject::connect(&partie, &Partie::legendeChangee, [this](const QString &t) { legende = t; });
        essai.fixerHasard(2024);
        partie.demarrer();
    }
    ~Moteur() { ligneResultat::remplacerJour(std::move(m_jour)); }

    // Every box answered with its number, as a pupil who finds the row.
    void rangeeJuste()
    {
        QStringList textes;
        for (int v : std::as_const(essai.etat().valeurs))
            textes.append(QString::number(v));
        partie.verifierRangee(textes);
        for (int i = 0; i < dureePartie::ticsPause; ++i)
            partie.ticPause();
    }
    void finirPartie()
    {
        while (essai.horloge()->isActive())
            partie.ticHorloge();
    }
    QStringList lignes(const QString &nom) { return fichierTexte::lireLignes(classe.dossier().racine() + nom); }

    DossierDeTravail dossier;
    Classe classe;
    Partie partie{classe};
    PartieEssai essai{partie};
    QStringList messages, erreurs;
    QString legende;

private:
    ligneResultat::SourceDate m_jour;
};

QString date() { return QLocale::system().toString(jour, QLocale::ShortFormat); }

} // namespace

class TestMoteur : public QObject
{
    Q_OBJECT

private slots:
    void partieEntiere_data();
    void partieEntiere();
    void commandeDeNiveau_data();
    void commandeDeNiveau();
    void inscriptionPendantLaPartie();
    void rangeeCompteUneFois();
    void sansFichierDeParametres();
    void eleveNommeNull();
    void horlogesPrecises();
    void dureeDeLaPartie_data();
    void dureeDeLaPartie();
    void sansHorlogeNiNiveauNiVitesse_data();
    void sansHorlogeNiNiveauNiVitesse();
    void dureeAnnoncee_data();
    void dureeAnnoncee();
};

void TestMoteur::partieEntiere_data()
{
    QTest::addColumn<int>("points");
    QTest::addColumn<int>("niveauApres");
    QTest::addColumn<int>("cumulApres");
    QTest::newRow("10 points: niveau suivant") << 10 << 2 << 0;
    QTest::newRow("3 points: partie plus lente") << 3 << 1 << 200;
    QTest::newRow("0 point: rien d'écrit") << 0 << 1 << 0;
}

// Registered, chosen, played to the last tick: the line in the file, the
// level to play next and the clock of the next game.
void TestMoteur::partieEntiere()
{
    QFETCH(int, points);
    QFETCH(int, niveauApres);
    QFETCH(int, cumulApres);
    Moteur m;
    m.partie.inscrire(QStringLiteral("Zoé"));
    m.partie.choisirEleve(QStringLiteral("Zoé"));
    QVERIFY(m.essai.jouerPermis());
    m.partie.jouer();
    QVERIFY(!m.partie.estMontre(Partie::Element::Depart));
    QVERIFY(m.partie.estMontre(Partie::Element::Commencer));
    m.partie.commencer();
    QVERIFY(m.essai.horloge()->isActive());
    QCOMPARE(m.essai.horloge()->interval(), ligneNiveau(1)->intervalle);
    for (int i = 0; i < points; ++i)
        m.rangeeJuste();
    QCOMPARE(m.essai.etat().points, points);
    m.finirPartie();

    QCOMPARE(m.essai.etat().horloge.ticsJeu, 100);
    QCOMPARE(m.messages, QStringList{QStringLiteral("C'est fini pour cette fois.")});
    QVERIFY(m.partie.estMontre(Partie::Element::Fin));
    QVERIFY(m.erreurs.isEmpty());
    QCOMPARE(m.essai.etat().eleve.niveau, niveauApres);
    QCOMPARE(m.essai.etat().horloge.cumul, cumulApres);
    QStringList attendu{QStringLiteral("*_*"), QString::number(niveauApres), QStringLiteral("Tes résultats :")};
    if (points)
        attendu.append(date() + QStringLiteral(" -> Niveau 1 (C) 0 à 99 : %1 point(s).").arg(points));
    QCOMPARE(m.lignes(QStringLiteral("Zoé")), attendu);

    // "Continuer": the next game on the level reached, slower after a weak one.
    m.partie.continuer();
    QVERIFY(!m.partie.estMontre(Partie::Element::Fin));
    QCOMPARE(m.essai.horloge()->interval(), ligneNiveau(niveauApres)->intervalle + cumulApres);
}

void TestMoteur::commandeDeNiveau_data()
{
    QTest::addColumn<bool>("suivant");
    QTest::addColumn<int>("niveau");
    QTest::addColumn<int>("niveauApres");
    QTest::newRow("suivant") << true << 4 << 5;
    QTest::newRow("précédent") << false << 4 << 3;
    QTest::newRow("précédent au niveau 1") << false << 1 << 1;
}

// A level command during a game records it under the new level and prepares
// that level; at the bottom of the ladder nothing happens.
void TestMoteur::commandeDeNiveau()
{
    QFETCH(bool, suivant);
    QFETCH(int, niveau);
    QFETCH(int, niveauApres);
    Moteur m;
    m.partie.inscrire(QStringLiteral("Paul"));
    fichierTexte::ecrireLignes(m.classe.dossier().racine() + QStringLiteral("Paul"),
                               {QStringLiteral("*_*"), QString::number(niveau), QStringLiteral("Tes résultats :")});
    m.partie.choisirEleve(QStringLiteral("Paul"));
    m.partie.jouer();
    m.partie.commencer();
    m.rangeeJuste();
    m.rangeeJuste();
    suivant ? m.partie.niveauSuivant() : m.partie.niveauPrecedent();

    QCOMPARE(m.essai.etat().eleve.niveau, niveauApres);
    const QStringList lignes = m.lignes(QStringLiteral("Paul"));
    if (niveauApres == niveau) {
        QCOMPARE(lignes.size(), 3);
        QVERIFY(m.essai.horloge()->isActive());
        return;
    }
    QCOMPARE(lignes.size(), 4);
    QVERIFY2(lignes.constLast().contains(QStringLiteral("Niveau %1 ").arg(niveauApres)), qPrintable(lignes.constLast()));
    QVERIFY(lignes.constLast().endsWith(QStringLiteral(": 2 point(s).")));
    // The new level waits for "Commencer".
    QVERIFY(!m.essai.horloge()->isActive());
    QVERIFY(m.partie.estMontre(Partie::Element::Commencer));
    QCOMPARE(m.essai.etat().rangee.nbCases, ligneNiveau(niveauApres)->nbCases);
}

// A pupil registered while another plays leaves the one in play recording
// every later game in his own file.
void TestMoteur::inscriptionPendantLaPartie()
{
    Moteur m;
    QStringList listes;
    QObject::connect(&m.partie, &Partie::elevesListes, [&](const QStringList &l) { listes = l; });
    m.partie.inscrire(QStringLiteral("Paul"));
    m.partie.choisirEleve(QStringLiteral("Paul"));
    m.partie.jouer();
    m.partie.inscrire(QStringLiteral("Zoé"));
    QCOMPARE(listes.size(), 2);
    for (int partie = 1; partie <= 2; ++partie) {
        m.partie.commencer();
        m.rangeeJuste();
        m.finirPartie();
        m.partie.continuer();
        QCOMPARE(m.essai.etat().eleve.nom, QStringLiteral("Paul"));
        QCOMPARE(m.lignes(QStringLiteral("Paul")).size(), 3 + partie);
    }
    QCOMPARE(m.lignes(QStringLiteral("Zoé")).size(), 3);
    QCOMPARE(m.legende, QStringLiteral(" Compléter des suites de nombres. Tu es Paul et tu joues au niveau 1."));
    QCOMPARE(m.classe.listerEleves().size(), 2);
}

// The check of a right row during its pause counts nothing more.
void TestMoteur::rangeeCompteUneFois()
{
    Moteur m;
    m.partie.inscrire(QStringLiteral("Paul"));
    m.partie.choisirEleve(QStringLiteral("Paul"));
    m.partie.jouer();
    m.partie.commencer();
    QStringList textes;
    for (int v : std::as_const(m.essai.etat().valeurs))
        textes.append(QString::number(v));
    m.partie.verifierRangee(textes);
    m.partie.verifierRangee(textes);
    QCOMPARE(m.essai.etat().points, 1);
    QVERIFY(m.essai.pause()->isActive());
}

// A pupil whose parameter file went missing plays the levels with a new
// pupil's set, never the set of the pupil chosen before, and gets his file back.
void TestMoteur::sansFichierDeParametres()
{
    Moteur m;
    m.partie.inscrire(QStringLiteral("Paul"));
    m.partie.inscrire(QStringLiteral("Zoé"));
    // Paul plays his own set of 8 boxes.
    ParametresIndividuels propres = fichierParam::nouvelEleve();
    poserLigne(propres, 0, QStringLiteral("oui"));
    poserLigne(propres, 4, QStringLiteral("8"));
    m.classe.sauverParametres(QStringLiteral("Paul"), propres);
    m.partie.choisirEleve(QStringLiteral("Paul"));
    QCOMPARE(m.essai.etat().eleve.parametres, propres);
    QVERIFY(QFile::remove(m.classe.dossier().parametres(QStringLiteral("Zoé"))));
    m.partie.choisirEleve(QStringLiteral("Zoé"));
    QCOMPARE(lignesDuJeu(m.essai.etat().eleve.parametres).at(0), QStringLiteral("non"));
    QCOMPARE(lignesDuJeu(m.essai.etat().eleve.parametres).at(5), QStringLiteral("40"));
    QCOMPARE(fichierTexte::lireLignes(m.classe.dossier().parametres(QStringLiteral("Zoé"))).size(), 9);
}

// "null" is a name like any other: no pupil is no name at all.
void TestMoteur::eleveNommeNull()
{
    Moteur m;
    QVERIFY(m.essai.etat().eleve.nom.isEmpty());
    m.partie.inscrire(QStringLiteral("null"));
    m.partie.choisirEleve(QStringLiteral("null"));
    m.partie.jouer();
    m.partie.commencer();
    m.rangeeJuste();
    m.finirPartie();
    QCOMPARE(m.lignes(QStringLiteral("null")).size(), 4);
}

// Game time is counted in ticks: the timers must not run early.
void TestMoteur::horlogesPrecises()
{
    Moteur m;
    QCOMPARE(m.essai.horloge()->timerType(), Qt::PreciseTimer);
    QCOMPARE(m.essai.pause()->timerType(), Qt::PreciseTimer);
}

void TestMoteur::dureeDeLaPartie_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("intervalle");
    QTest::newRow("normale") << int(DureePartie::Mode::Normale) << 2000;
    QTest::newRow("× 1,5") << int(DureePartie::Mode::UneEtDemie) << 3000;
    QTest::newRow("× 2") << int(DureePartie::Mode::Double) << 4000;
    QTest::newRow("sans horloge, 3 rangées") << int(DureePartie::Mode::SansHorloge) << 2000;
}

// A longer game ticks more slowly; a game without clock ends after its rows,
// whatever time passes, its gauge showing the rows done.
void TestMoteur::dureeDeLaPartie()
{
    QFETCH(int, mode);
    QFETCH(int, intervalle);
    Moteur m;
    m.partie.inscrire(QStringLiteral("Zoé"));
    DureePartie duree;
    duree.mode = DureePartie::Mode(mode);
    duree.rangees = 3;
    DureesClasse(m.classe.dossier()).definirDuree(QStringLiteral("Zoé"), duree);
    QList<int> jauge;
    QObject::connect(&m.partie, &Partie::jaugeChangee, [&](PartFaite faite, int) { jauge.append(faite.centiemes); });
    m.partie.choisirEleve(QStringLiteral("Zoé"));
    m.partie.jouer();
    m.partie.commencer();
    QCOMPARE(m.essai.horloge()->interval(), intervalle);
    if (duree.mode != DureePartie::Mode::SansHorloge) {
        m.finirPartie();
        QCOMPARE(m.essai.etat().horloge.ticsJeu, 100);
        QCOMPARE(jauge.constLast(), 100);
        return;
    }
    for (int i = 0; i < 300; ++i)
        m.partie.ticHorloge();
    QVERIFY(m.messages.isEmpty());
    m.rangeeJuste();
    m.rangeeJuste();
    QCOMPARE(jauge.constLast(), 66);
    QVERIFY(!m.partie.estMontre(Partie::Element::Fin));
    m.rangeeJuste();
    QCOMPARE(jauge.constLast(), 100);
    QCOMPARE(m.messages, QStringList{QStringLiteral("C'est fini pour cette fois.")});
    QVERIFY(m.partie.estMontre(Partie::Element::Fin));
    QVERIFY(!m.essai.horloge()->isActive());
    const QStringList lignes = m.lignes(QStringLiteral("Zoé"));
    QCOMPARE(lignes.constLast(), date() + QStringLiteral(" -> Niveau 1 (C) 0 à 99 : 3 point(s)."));
    QCOMPARE(lignes.size(), 4);
}

void TestMoteur::sansHorlogeNiNiveauNiVitesse_data()
{
    QTest::addColumn<int>("rangees");
    QTest::newRow("3 rangées") << 3;
    QTest::newRow("10 rangées, le nombre qui fait passer un niveau") << 10;
    QTest::newRow("12 rangées") << 12;
}

// A game without clock is recorded, but its points say nothing of speed: the
// level stays, and the next game's clock is neither slower nor reset.
void TestMoteur::sansHorlogeNiNiveauNiVitesse()
{
    QFETCH(int, rangees);
    Moteur m;
    m.partie.inscrire(QStringLiteral("Zoé"));
    DureesClasse(m.classe.dossier()).definirDuree(QStringLiteral("Zoé"), {DureePartie::Mode::SansHorloge, rangees});
    m.partie.choisirEleve(QStringLiteral("Zoé"));
    m.partie.jouer();
    m.partie.commencer();
    for (int i = 0; i < rangees; ++i)
        m.rangeeJuste();
    QVERIFY(m.partie.estMontre(Partie::Element::Fin));
    const QStringList lignes = m.lignes(QStringLiteral("Zoé"));
    QCOMPARE(lignes.size(), 4);
    QCOMPARE(lignes.at(1), QStringLiteral("1"));
    QCOMPARE(lignes.constLast(),
             date() + QStringLiteral(" -> Niveau 1 (C) 0 à 99 : %1 point(s).").arg(rangees));
    QCOMPARE(m.essai.etat().horloge.cumul, 0);
    m.partie.continuer();
    QCOMPARE(m.essai.etat().eleve.niveau, 1);
    QCOMPARE(m.essai.horloge()->interval(), 2000);
}

void TestMoteur::dureeAnnoncee_data()
{
    QTest::addColumn<DureePartie>("duree");
    QTest::addColumn<QString>("texte");
    QTest::newRow("normale, 2 000 ms") << DureePartie() << QStringLiteral("Durée du jeu : 3 mn 20 s.");
    QTest::newRow("× 1,5") << DureePartie{DureePartie::Mode::UneEtDemie, 0} << QStringLiteral("Durée du jeu : 5 mn.");
    QTest::newRow("× 2") << DureePartie{DureePartie::Mode::Double, 0} << QStringLiteral("Durée du jeu : 6 mn 40 s.");
    QTest::newRow("sans horloge") << DureePartie{DureePartie::Mode::SansHorloge, 12}
                                  << QStringLiteral("Durée du jeu : sans horloge : 12 rangées.");
}

// The game says how long it lasts when it is prepared, from the clock it
// really has: the level's tick and the pupil's length.
void TestMoteur::dureeAnnoncee()
{
    QFETCH(DureePartie, duree);
    QFETCH(QString, texte);
    Moteur m;
    QString annonce;
    QObject::connect(&m.partie, &Partie::dureeAnnoncee, [&](const QString &t) { annonce = t; });
    m.partie.inscrire(QStringLiteral("Zoé"));
    DureesClasse(m.classe.dossier()).definirDuree(QStringLiteral("Zoé"), duree);
    m.partie.choisirEleve(QStringLiteral("Zoé"));
    m.partie.jouer();
    QCOMPARE(annonce, texte);
}

QTEST_GUILESS_MAIN(TestMoteur)
#include "tst_moteur.moc"
