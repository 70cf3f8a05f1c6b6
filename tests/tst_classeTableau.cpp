// The class at a glance: each pupil's row read from a small class folder, a
// file that cannot be read showing its row with the reason, and the table
// sorted as a French reader expects.

#include "classe/dureesClasse.h"
#include "commun/fichierTexte.h"
#include "classe/bilanClasse.h"
#include "enseignant/colonnesClasse.h"
#include "enseignant/exportClasse.h"
#include "enseignant/modeleClasse.h"
#include "enseignant/triClasse.h"
#include "commun/fichierTexte.h"
#include "outils.h"
#include "regles/fichierParam.h"
#include "regles/ligneResultat.h"
#include "classe/registre.h"

namespace {

const QString eleves = QStringLiteral("Eleves/VORLAN/");
const DossierClasse dossierClasse{eleves};

QString niveau(int n, int points, const QString &date = QStringLiteral("14/12/2024"))
{
    return ligneResultat::niveau(date, n, Sens::Croissant, 0, 99, points);
}

QString individuelle(int points)
{
    return ligneResultat::individuel(QStringLiteral("16/12/2024"), {Sens::Croissant, Sens::Croissant, 2},
                                     QStringLiteral("0"), QStringLiteral("99"), points);
}

void eleve(const QString &nom, const QString &niveauTexte, const QStringList &lignes,
           const QString &mode = QStringLiteral("non"))
{
    ecrireOctets(eleves + nom,
                 octetsLignes(QStringList{QStringLiteral("*_*"), niveauTexte, QStringLiteral("Tes résultats :")}
                              + lignes));
    QStringList p = fichierParam::versLignes(fichierParam::nouvelEleve());
    p[0] = mode;
    ecrireOctets(dossierClasse.parametres(nom), octetsLignes(p));
}

// Five pupils, each showing one thing, and the hidden settings folder.
void classe()
{
    // Passed level 4 six games ago: no longer "recent"; the last five
    // average 4; best 12.
    eleve(QStringLiteral("Zoé"), QStringLiteral("5"),
          {niveau(4, 12), niveau(5, 2), niveau(5, 4), niveau(5, 6), niveau(5, 3),
           niveau(5, 5, QStringLiteral("20/12/2024"))});
    eleve(QStringLiteral("Élodie"), QStringLiteral("10"), {individuelle(14), individuelle(6)}, QStringLiteral("oui"));
    eleve(QStringLiteral("Abel"), QStringLiteral("deux"), {niveau(1, 3)});
    eleve(QStringLiteral("Bruno"), QStringLiteral("1"), {});
    eleve(QStringLiteral("Céline"), QStringLiteral("2"),
          {niveau(1, 4), QStringLiteral("j'ai gagné"), niveau(1, 10), QStringLiteral("14/12 -> Niveau ?")});
    ecrireOctets(eleves + QStringLiteral(".classe/durees.ini"), octetsLignes({QStringLiteral("x2;Zoé")}));
}

const BilanEleve &ligneDe(const QList<BilanEleve> &c, const QString &nom)
{
    for (const BilanEleve &b : c)
        if (b.nom == nom)
            return b;
    qFatal("pas d'élève %s", qPrintable(nom));
}

QStringList colonneTriee(QAbstractItemModel &m, int colonne)
{
    QStringList r;
    for (int i = 0; i < m.rowCount(); ++i)
        r.append(m.index(i, colonne).data().toString());
    return r;
}

} // namespace

class TestClasseTableau : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void bilans_data();
    void bilans();
    void ordreDuChoix();
    void fichierIllisible();
    void modele();
    void tri_data();
    void tri();
    void dureeModifiee();
    void niveauxDeLaPeriode_data();
    void niveauxDeLaPeriode();
    void colonnesDesNiveaux();

private:
    std::unique_ptr<DossierDeTravail> m_dossier;
};

void TestClasseTableau::init()
{
    m_dossier = std::make_unique<DossierDeTravail>();
    classe();
}

void TestClasseTableau::cleanup() { m_dossier.reset(); }

void TestClasseTableau::bilans_data()
{
    QTest::addColumn<QString>("nom");
    QTest::addColumn<int>("niveau");
    QTest::addColumn<bool>("individuel");
    QTest::addColumn<int>("parties");
    QTest::addColumn<int>("illisibles");
    QTest::addColumn<int>("dernier");
    QTest::addColumn<int>("meilleur");
    QTest::addColumn<double>("moyenne");
    QTest::addColumn<bool>("passage");

    QTest::newRow("passage trop ancien, moyenne des cinq dernières seulement")
        << "Zoé" << 5 << false << 6 << 0 << 5 << 12 << 4.0 << false;
    QTest::newRow("individuelle à 14 points : pas un passage de niveau")
        << "Élodie" << 10 << true << 2 << 0 << 6 << 14 << 10.0 << false;
    QTest::newRow("lignes illisibles comptées à part, passage récent")
        << "Céline" << 2 << false << 2 << 2 << 10 << 10 << 7.0 << true;
}

void TestClasseTableau::bilans()
{
    QFETCH(QString, nom);
    const QList<BilanEleve> c = bilanClasse::chargerClasse(dossierClasse);
    const BilanEleve &b = ligneDe(c, nom);
    QVERIFY2(b.erreur.isEmpty(), qPrintable(b.erreur));
    QTEST(b.niveau, "niveau");
    QTEST(b.individuel, "individuel");
    QTEST(b.nbParties, "parties");
    QTEST(b.nbIllisibles, "illisibles");
    QVERIFY(b.derniere && b.meilleur && b.moyenneCinq);
    QTEST(b.derniere->points, "dernier");
    QTEST(*b.meilleur, "meilleur");
    QTEST(*b.moyenneCinq, "moyenne");
    QTEST(b.passageRecent, "passage");
}

// One row per pupil, in the chooser's order; the settings folder is no pupil.
void TestClasseTableau::ordreDuChoix()
{
    const QList<BilanEleve> c = bilanClasse::chargerClasse(dossierClasse);
    QStringList noms;
    for (const BilanEleve &b : c)
        noms.append(b.nom);
    QCOMPARE(noms, registre::listerEleves(dossierClasse));
    QCOMPARE(noms.size(), 5);

    const BilanEleve &bruno = ligneDe(c, QStringLiteral("Bruno"));
    QCOMPARE(bruno.nbParties, 0);
    QVERIFY(!bruno.derniere && !bruno.meilleur && !bruno.moyenneCinq);
}

// The game's reader refuses Abel's file; his row says why and names the file,
// and the pupils after him are read all the same.
void TestClasseTableau::fichierIllisible()
{
    const QList<BilanEleve> c = bilanClasse::chargerClasse(dossierClasse);
    const BilanEleve &abel = ligneDe(c, QStringLiteral("Abel"));
    QVERIFY(abel.erreur.contains(QStringLiteral("Abel")));
    QVERIFY(abel.erreur.contains(QStringLiteral("deux")));
    QVERIFY(abel.parties.isEmpty());
    QCOMPARE(colonnesClasse::texte(abel, {}, colonnesClasse::Niveau), QString());
    QCOMPARE(colonnesClasse::texte(abel, {}, colonnesClasse::Erreur), abel.erreur);
    for (const BilanEleve &b : c)
        if (b.nom != QLatin1String("Abel"))
            QVERIFY2(b.erreur.isEmpty(), qPrintable(b.nom));
}

void TestClasseTableau::modele()
{
    ModeleClasse m{dossierClasse};
    QCOMPARE(m.rowCount(), 5);
    QCOMPARE(m.columnCount(), int(colonnesClasse::Nombre));
    QCOMPARE(m.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Élève"));
    int zoe = -1;
    for (int i = 0; i < m.rowCount(); ++i)
        if (m.eleve(i).nom == QStringLiteral("Zoé"))
            zoe = i;
    QVERIFY(zoe >= 0);
    const auto texte = [&](int c) { return m.index(zoe, c).data().toString(); };
    QCOMPARE(texte(colonnesClasse::Niveau), QStringLiteral("5"));
    QCOMPARE(texte(colonnesClasse::DerniereDate), QStringLiteral("20/12/2024"));
    QCOMPARE(texte(colonnesClasse::Moyenne), QStringLiteral("4"));
    QCOMPARE(texte(colonnesClasse::Duree), QStringLiteral("× 2"));
    QCOMPARE(texte(colonnesClasse::Passage), QStringLiteral("non"));
}

void TestClasseTableau::tri_data()
{
    QTest::addColumn<int>("colonne");
    QTest::addColumn<QStringList>("attendu");
    // French order: É with the E, not after Z.
    QTest::newRow("noms, collation française")
        << int(colonnesClasse::Eleve)
        << QStringList{"Abel", "Bruno", "Céline", "Élodie", "Zoé"};
    // Abel's file cannot be read: no level, first; 10 after 5, as a number.
    QTest::newRow("niveaux en nombres") << int(colonnesClasse::Niveau)
                                        << QStringList{"", "1", "2", "5", "10"};
}

void TestClasseTableau::tri()
{
    QFETCH(int, colonne);
    ModeleClasse m{dossierClasse};
    TriClasse t;
    t.setSourceModel(&m);
    t.sort(colonne, Qt::AscendingOrder);
    QTEST(colonneTriee(t, colonne), "attendu");
}

void TestClasseTableau::dureeModifiee()
{
    ModeleClasse m{dossierClasse};
    const int bruno = int(registre::listerEleves(dossierClasse).indexOf(QStringLiteral("Bruno")));
    QSignalSpy change(&m, &QAbstractItemModel::dataChanged);
    m.definirDuree(bruno, {DureePartie::Mode::SansHorloge, 12});
    QCOMPARE(change.size(), 1);
    QCOMPARE(m.index(bruno, colonnesClasse::Duree).data().toString(), QStringLiteral("Sans horloge, 12 rangées"));
    QCOMPARE(DureesClasse(dossierClasse).dureePour(QStringLiteral("Bruno")),
             (DureePartie{DureePartie::Mode::SansHorloge, 12}));
    // The pupil files and the parameter files keep their form.
    QCOMPARE(fichierTexte::lireLignes(dossierClasse.parametres(QStringLiteral("Bruno"))).size(), 9);
    QCOMPARE(registre::listerEleves(dossierClasse).size(), 5);
}

// The level at the start and at the end of a period, read from the games'
// lines: the level each game began at, the file's level after the last one.
void TestClasseTableau::niveauxDeLaPeriode_data()
{
    QTest::addColumn<QStringList>("lignes");
    QTest::addColumn<int>("niveauFichier");
    QTest::addColumn<Periode>("periode");
    QTest::addColumn<int>("debut"); // -1: none
    QTest::addColumn<int>("fin");
    const Periode octobre = Periode::classe(QDate(2026, 10, 1), QDate(2026, 10, 31));
    const auto n = [](int rang, int points, const char *jour) { return niveau(rang, points, QString::fromLatin1(jour)); };
    QTest::newRow("la fin est le niveau de la partie d'après")
        << QStringList{n(5, 12, "01/10/2026"), n(6, 4, "05/10/2026"), n(6, 11, "10/11/2026")} << 7 << octobre << 5 << 6;
    QTest::newRow("sans partie après : le niveau du fichier")
        << QStringList{n(5, 12, "01/10/2026"), n(6, 11, "05/10/2026")} << 7 << octobre << 5 << 7;
    // Ten points without clock move no level: counting points would say 2.
    QTest::newRow("parties sans horloge")
        << QStringList{n(5, 12, "01/10/2026"), n(5, 13, "02/10/2026"), n(5, 3, "03/11/2026")} << 5 << octobre << 5 << 5;
    QTest::newRow("absent pendant la période")
        << QStringList{n(3, 10, "20/09/2026"), n(4, 2, "03/11/2026")} << 4 << octobre << 4 << 4;
    QTest::newRow("arrivé après la période") << QStringList{n(2, 2, "03/11/2026")} << 2 << octobre << -1 << -1;
    QTest::newRow("niveau baissé par l'enseignant")
        << QStringList{n(8, 4, "02/10/2026"), n(8, 6, "20/10/2026"), n(6, 3, "04/11/2026")} << 6 << octobre << 8 << 6;
    QTest::newRow("seulement des paramètres individuels")
        << QStringList{individuelle(14), individuelle(6)} << 9 << Periode::tout() << -1 << -1;
    QTest::newRow("toutes les parties") << QStringList{n(2, 11, "01/09/2026"), n(3, 12, "03/11/2026")} << 4
                                        << Periode::tout() << 2 << 4;
    // An undated line stands with the line before it, as the count of games does.
    QTest::newRow("ligne sans date après la fin")
        << QStringList{n(5, 12, "30/10/2026"), QStringLiteral("?? -> Niveau 9 (C) 0 à 99 : 4 point(s)."),
                       n(6, 2, "02/11/2026")}
        << 6 << octobre << 5 << 6;
}

void TestClasseTableau::niveauxDeLaPeriode()
{
    QFETCH(QStringList, lignes);
    QFETCH(int, niveauFichier);
    QFETCH(Periode, periode);
    QFETCH(int, debut);
    QFETCH(int, fin);
    eleve(QStringLiteral("Léa"), QString::number(niveauFichier), lignes);
    const QList<BilanEleve> vue = bilanClasse::restreindre(bilanClasse::chargerClasse(dossierClasse), periode);
    const BilanEleve &lea = ligneDe(vue, QStringLiteral("Léa"));
    QCOMPARE(lea.niveauDebut.value_or(-1), debut);
    QCOMPARE(lea.niveauFin.value_or(-1), fin);
    QCOMPARE(lea.niveauxGagnes().value_or(-1000), debut < 0 ? -1000 : fin - debut);
}

// The table shows the period's levels beside the level now; the export keeps
// the columns it had, the new ones last.
void TestClasseTableau::colonnesDesNiveaux()
{
    eleve(QStringLiteral("Léa"), QStringLiteral("7"),
          {niveau(5, 12, QStringLiteral("01/10/2026")), niveau(6, 11, QStringLiteral("05/10/2026"))});
    const QList<int> &ordre = colonnesClasse::ordreAffiche();
    QCOMPARE(ordre.size(), int(colonnesClasse::Nombre));
    QCOMPARE(ordre.mid(0, 5), (QList<int>{colonnesClasse::Eleve, colonnesClasse::Niveau, colonnesClasse::NiveauDebut,
                                           colonnesClasse::NiveauFin, colonnesClasse::NiveauxGagnes}));
    ModeleClasse m{dossierClasse};
    m.definirPeriode(Periode::classe(QDate(2026, 10, 1), QDate(2026, 10, 31)));
    const int lea = int(registre::listerEleves(dossierClasse).indexOf(QStringLiteral("Léa")));
    QCOMPARE(m.index(lea, colonnesClasse::NiveauDebut).data().toString(), QStringLiteral("5"));
    QCOMPARE(m.index(lea, colonnesClasse::NiveauFin).data().toString(), QStringLiteral("7"));
    QCOMPARE(m.index(lea, colonnesClasse::NiveauxGagnes).data().toString(), QStringLiteral("2"));
    QVERIFY(m.index(lea, colonnesClasse::NiveauFin).data(Qt::ToolTipRole).toString().startsWith(QStringLiteral("Niveau 7 :")));
    const QStringList entete = QString::fromUtf8(exportClasse::csvClasse(m.classe(), {})).split(QStringLiteral("\r\n")).first().split(QLatin1Char(';'));
    QCOMPARE(entete.mid(0, 3), (QStringList{QStringLiteral("Élève"), QStringLiteral("Niveau"), QStringLiteral("Parties")}));
    QCOMPARE(entete.indexOf(QStringLiteral("Niveau au début de la période")), int(colonnesClasse::NiveauDebut));
    QCOMPARE(entete.indexOf(QStringLiteral("Problème")), int(colonnesClasse::Erreur));
}

QTEST_MAIN(TestClasseTableau)
#include "tst_classeTableau.moc"
