// The class at a glance: each pupil's row read from a small class folder, a
// file that cannot be read showing its row with the reason, and the table
// sorted as a French reader expects.

#include "classe/dureesClasse.h"
#include "commun/fichierTexte.h"
#include "classe/bilanClasse.h"
#include "enseignant/colonnesClasse.h"
#include "enseignant/modeleClasse.h"
#include "enseignant/triClasse.h"
#include "commun/fichierTexte.h"
#include "outils.h"
#include "regles/fichierParam.h"
#include "regles/ligneResultat.h"
#include "classe/registre.h"

namespace {

// Relative path, so the files land below whatever the current folder is. The closing slash
// matters: the helpers append the pupil's name straight to it.
const QString eleves = QStringLiteral("Eleves/VORLAN/");
// Built at static initialisation, after eleves, which it needs, and before init() has made any
// folder. The tests share this one object while the files behind it are written anew for each of
// them.
const DossierClasse dossierClasse{eleves};

// Builds the line through the game's own ligneResultat, so the class reader is tested against the
// form the game writes and not against a copy typed here.
QString niveau(int n, int points, const QString &date = QStringLiteral("14/12/2024"))
{
    return ligneResultat::niveau(date, n, Sens::Croissant, 0, 99, points);
}

// An individual game carries its own bounds and directions instead of a level number, so its
// points can never stand for passing a level.
QString individuelle(int points)
{
    return ligneResultat::individuel(QStringLiteral("16/12/2024"), {Sens::Croissant, Sens::Croissant, 2},
                                     QStringLiteral("0"), QStringLiteral("99"), points);
}

// Writes the two files a pupil needs. The result file has three head lines (marker, level,
// heading) and then one line per game. niveauTexte is a string and not an int so that a level that
// is no number can be written too.
void eleve(const QString &nom, const QString &niveauTexte, const QStringList &lignes,
           const QString &mode = QStringLiteral("non"))
{
    ecrireOctets(eleves + nom,
                 octetsLignes(QStringList{QStringLiteral("*_*"), niveauTexte, QStringLiteral("Tes résultats :")}
                              + lignes));
    // Starts from the settings of a new pupil and changes only the first line, "oui" or "non" for
    // individual play. The other lines keep their defaults, so the settings file stays well
    // formed.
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
    // Average (14 + 6) / 2 = 10, best 14, last 6. The "oui" in the settings is what makes the row
    // individual.
    eleve(QStringLiteral("Élodie"), QStringLiteral("10"), {individuelle(14), individuelle(6)}, QStringLiteral("oui"));
    // The result line is good; only the level, a word instead of a number, makes the file
    // unreadable.
    eleve(QStringLiteral("Abel"), QStringLiteral("deux"), {niveau(1, 3)});
    // Head lines without any game: the last, best and average values must stay absent, not become
    // 0.
    eleve(QStringLiteral("Bruno"), QStringLiteral("1"), {});
    // Two readable games, 4 and 10 points, give an average of 7 and a last game of 10. The two
    // other lines count as unreadable and enter neither figure. The 10 points at level 1 are the
    // recent pass.
    eleve(QStringLiteral("Céline"), QStringLiteral("2"),
          {niveau(1, 4), QStringLiteral("j'ai gagné"), niveau(1, 10), QStringLiteral("14/12 -> Niveau ?")});
    // The class's durations sit in a hidden folder among the pupils' files, so whatever lists the
    // pupils has to leave it out.
    ecrireOctets(eleves + QStringLiteral(".classe/durees.ini"), octetsLignes({QStringLiteral("x2;Zoé")}));
}

// Returns a reference into the list, so the caller must keep the list in a variable for as long as
// it uses the row. An unknown name ends the whole program through qFatal, which is why nothing is
// returned after the loop.
const BilanEleve &ligneDe(const QList<BilanEleve> &c, const QString &nom)
{
    for (const BilanEleve &b : c)
        if (b.nom == nom)
            return b;
    qFatal("pas d'élève %s", qPrintable(nom));
}

// Reads the shown text through index(), so a sorting proxy passed here gives its own order and not
// that of the model behind it.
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

private:
    // Held by pointer so that init() can make a new folder and cleanup() drop it around each test
    // and each data row; nothing a test writes reaches the next one.
    std::unique_ptr<DossierDeTravail> m_dossier;
};

// The folder comes first, since classe() writes through relative paths.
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
    // The streamed values must have exactly the column's type, hence 4.0 and not 4 in the rows.
    QTest::addColumn<double>("moyenne");
    QTest::addColumn<bool>("passage");

    // The last five games give (2 + 4 + 6 + 3 + 5) / 5 = 4. With the older 12 the average would be
    // 32 / 6, so the row tells both ways of counting apart. The 12 still counts for the best
    // score.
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
    // The list is kept in c because b refers into it.
    const QList<BilanEleve> c = bilanClasse::chargerClasse(dossierClasse);
    const BilanEleve &b = ligneDe(c, nom);
    QVERIFY2(b.erreur.isEmpty(), qPrintable(b.erreur));
    QTEST(b.niveau, "niveau");
    QTEST(b.individuel, "individuel");
    QTEST(b.nbParties, "parties");
    QTEST(b.nbIllisibles, "illisibles");
    // The three values are optional. A failed QVERIFY leaves the function, so they are not
    // dereferenced below when one is missing.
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
    // Compared with the chooser's own list and not with names typed here, so the two cannot drift
    // apart. The count after it is still needed: it fails if both lists were empty or both took
    // the settings folder for a pupil.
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
    // An unreadable row leaves its level blank. The sort test counts on this empty text to find
    // Abel first.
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
    // The row is looked up by name; -1 means not found and is checked before any cell is read.
    int zoe = -1;
    for (int i = 0; i < m.rowCount(); ++i)
        if (m.eleve(i).nom == QStringLiteral("Zoé"))
            zoe = i;
    QVERIFY(zoe >= 0);
    const auto texte = [&](int c) { return m.index(zoe, c).data().toString(); };
    QCOMPARE(texte(colonnesClasse::Niveau), QStringLiteral("5"));
    // The date of the last game, not the 14/12/2024 of the five before it.
    QCOMPARE(texte(colonnesClasse::DerniereDate), QStringLiteral("20/12/2024"));
    QCOMPARE(texte(colonnesClasse::Moyenne), QStringLiteral("4"));
    // Comes from the "x2;Zoé" line in durees.ini, so the model must join the class settings to the
    // pupil's row.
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
    // The model is declared before the proxy and so destroyed after it; the proxy never outlives
    // its source.
    ModeleClasse m{dossierClasse};
    TriClasse t;
    t.setSourceModel(&m);
    t.sort(colonne, Qt::AscendingOrder);
    QTEST(colonneTriee(t, colonne), "attendu");
}

void TestClasseTableau::dureeModifiee()
{
    ModeleClasse m{dossierClasse};
    // The row in the chooser's list serves as the model's row, which holds because both follow the
    // order that ordreDuChoix() checks.
    const int bruno = int(registre::listerEleves(dossierClasse).indexOf(QStringLiteral("Bruno")));
    // The spy has to be in place before the change, or the signal would be missed.
    QSignalSpy change(&m, &QAbstractItemModel::dataChanged);
    m.definirDuree(bruno, {DureePartie::Mode::SansHorloge, 12});
    QCOMPARE(change.size(), 1);
    QCOMPARE(m.index(bruno, colonnesClasse::Duree).data().toString(), QStringLiteral("Sans horloge, 12 rangée(s)"));
    // Asks a second DureesClasse built from the folder, so the new duration has to be stored and
    // not just held by the model.
    QCOMPARE(DureesClasse(dossierClasse).dureePour(QStringLiteral("Bruno")),
             (DureePartie{DureePartie::Mode::SansHorloge, 12}));
    // The pupil files and the parameter files keep their form.
    QCOMPARE(fichierTexte::lireLignes(dossierClasse.parametres(QStringLiteral("Bruno"))).size(), 9);
    // Saving the duration must not add a file that passes for a sixth pupil.
    QCOMPARE(registre::listerEleves(dossierClasse).size(), 5);
}

// QTEST_MAIN creates the application object before the tests run. The .moc include is needed
// because the Q_OBJECT class is declared in this .cpp and not in a header.
QTEST_MAIN(TestClasseTableau)
#include "tst_classeTableau.moc"
