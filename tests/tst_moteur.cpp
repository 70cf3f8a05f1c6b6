// Whole games played on the game alone, with no widget and no window: the
// class folder on disk, the pupil's commands as calls, time as ticks.

#include "classe/dureesClasse.h"
#include "commun/fichierTexte.h"
#include "regles/niveaux.h"
#include "commun/plateforme.h"
#include "partieEssai.h"
#include "outils.h"
#include "classe/classe.h"
#include "regles/ligneResultat.h"

#include <QFile>
#include <QTimer>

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
        essai.hasard().fixer(2024);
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
            essai.ticPause();
    }
    void finirPartie()
    {
        while (essai.horloge()->isActive())
            essai.ticHorloge();
    }
    QStringList lignes(const QString &nom) { return fichierTexte::lireLignes(classe.dossierEleves() + nom); }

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

    QCOMPARE(m.essai.etat().ticsJeu, 100);
    QCOMPARE(m.messages, QStringList{QStringLiteral("C'est fini pour cette fois.")});
    QVERIFY(m.partie.estMontre(Partie::Element::Fin));
    QVERIFY(m.erreurs.isEmpty());
    QCOMPARE(m.essai.etat().niveau, niveauApres);
    QCOMPARE(m.essai.etat().cumul, cumulApres);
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
    fichierTexte::ecrireLignes(m.classe.dossierEleves() + QStringLiteral("Paul"),
                               {QStringLiteral("*_*"), QString::number(niveau), QStringLiteral("Tes résultats :")});
    m.partie.choisirEleve(QStringLiteral("Paul"));
    m.partie.jouer();
    m.partie.commencer();
    m.rangeeJuste();
    m.rangeeJuste();
    suivant ? m.partie.niveauSuivant() : m.partie.niveauPrecedent();

    QCOMPARE(m.essai.etat().niveau, niveauApres);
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
    QCOMPARE(m.essai.etat().nbCases, ligneNiveau(niveauApres)->nbCases);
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
        QCOMPARE(m.essai.etat().joueur, QStringLiteral("Paul"));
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
    m.partie.choisirEleve(QStringLiteral("Paul"));
    poserLigne(m.essai.etat().parametres, 0, QStringLiteral("oui"));
    poserLigne(m.essai.etat().parametres, 4, QStringLiteral("8"));
    QVERIFY(QFile::remove(m.classe.dossierParam() + QStringLiteral("Zoé.param")));
    m.partie.choisirEleve(QStringLiteral("Zoé"));
    QCOMPARE(lignesDuJeu(m.essai.etat().parametres).at(0), QStringLiteral("non"));
    QCOMPARE(lignesDuJeu(m.essai.etat().parametres).at(5), QStringLiteral("40"));
    QCOMPARE(fichierTexte::lireLignes(m.classe.dossierParam() + QStringLiteral("Zoé.param")).size(), 9);
}

// "null" is a name like any other: no pupil is no name at all.
void TestMoteur::eleveNommeNull()
{
    Moteur m;
    QVERIFY(m.essai.etat().joueur.isEmpty());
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
    DureesClasse(m.classe.dossierEleves()).definirDuree(QStringLiteral("Zoé"), duree);
    QList<int> jauge;
    QObject::connect(&m.partie, &Partie::jaugeChangee, [&](int avancement, int, const QColor &) { jauge.append(avancement); });
    m.partie.choisirEleve(QStringLiteral("Zoé"));
    m.partie.jouer();
    m.partie.commencer();
    QCOMPARE(m.essai.horloge()->interval(), intervalle);
    if (duree.mode != DureePartie::Mode::SansHorloge) {
        m.finirPartie();
        QCOMPARE(m.essai.etat().ticsJeu, 100);
        QCOMPARE(jauge.constLast(), 100);
        return;
    }
    for (int i = 0; i < 300; ++i)
        m.essai.ticHorloge();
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

QTEST_GUILESS_MAIN(TestMoteur)
#include "tst_moteur.moc"
