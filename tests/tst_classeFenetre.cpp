// The class table window on a class of 30 pupils: every pupil listed with
// level and last game, sorting by a header, the chosen pupil's chart, the
// CSV export and the game length set from the window. Saves the pictures of
// the teacher's guide (ecrans/classe.png, ecrans/progression.png).

#include "classe/dureesClasse.h"
#include "enseignant/choixFichier.h"
#include "enseignant/codeEnseignant.h"
#include "enseignant/colonnesClasse.h"
#include "enseignant/exportClasse.h"
#include "enseignant/fenetreClasse.h"
#include "enseignant/graphiqueProgression.h"
#include "enseignant/modeleClasse.h"
#include "enseignant/dessinProgression.h"
#include "enseignant/panneauProgression.h"
#include "outils.h"
#include "regles/fichierParam.h"
#include "regles/ligneResultat.h"
#include "classe/registre.h"

#include "commun/progression.h"

#include <QComboBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QScopeGuard>
#include <QThread>

#include <atomic>
#include <QHeaderView>
#include <QSpinBox>
#include <QTableView>

namespace {

// A relative path, so it leads to the class only while the working folder is the one the test set
// up; m_dossier must exist before the path is used.
const QString eleves = QStringLiteral("Eleves/VORLAN/");
const DossierClasse dossierClasse{eleves};

// A pupil's place in this list is also the seed of his games and picks the special cases: 0 (Léa)
// has a long history with a damaged line, 4 (Emma) other parameters, 7 (Raphaël) an unreadable
// level. Moving a name moves its case, and the tests look for Léa and Raphaël by name.
const QStringList prenoms{
    "Léa",    "Hugo",  "Chloé", "Louis", "Emma",   "Gabriel", "Inès",  "Raphaël", "Jade",   "Arthur",
    "Zoé",    "Jules", "Alice", "Adam",  "Lina",   "Noé",     "Rose",  "Éloïse",  "Timéo",  "Anna",
    "Sacha",  "Lou",   "Nathan", "Mila", "Ethan",  "Julia",   "Maël",  "Ambre",   "Théo",   "Céleste"};

// A pupil who climbs: games of 2 to 11 points, and `progres` more every eight
// games; a level passed at 10 or more; one game every three days from
// September on.
QStringList histoire(int graine, int parties, int progres, int &niveau)
{
    QStringList lignes;
    QDate jour(2024, 9, 2);
    for (int i = 0; i < parties; ++i) {
        // Two scores five points apart alternate, chosen by the seed. With graine 2 and progres 0
        // they are 6 and 11, so every second game passes. The growth is an integer division: with
        // graine 0 and progres 1, game 25 gives 2 + 5 + 3 = 10, the first pass.
        const int points = 2 + (graine * 7 + i * 5) % 10 + progres * i / 8;
        lignes.append(ligneResultat::niveau(jour.toString(QStringLiteral("dd/MM/yyyy")), niveau,
                                            niveau % 2 ? Sens::Croissant : Sens::Decroissant, 0, 99, points));
        // Raised only after the line is written, so each line bears the level at which that game
        // was played.
        if (points >= 10)
            ++niveau;
        jour = jour.addDays(3);
    }
    return lignes;
}

void classeDeTrente()
{
    for (int e = 0; e < prenoms.size(); ++e) {
        const QString &nom = prenoms.at(e);
        int niveau = 1 + e % 4;
        // histoire() must run before the file's second line is made from `niveau`, which it
        // changes. Léa starts at 1, passes eight of her 40 games and is written at level 9; the
        // others play 4 to 12 games.
        QStringList lignes = e == 0 ? histoire(e, 40, 1, niveau) : histoire(e, 4 + e % 9, 0, niveau);
        if (e == 0) // the chart shows where a line was damaged
            lignes.insert(17, QStringLiteral("bravo !!"));
        QByteArray octets = octetsLignes(QStringList{"*_*", QString::number(niveau), "Tes résultats :"} + lignes);
        // The "?" stands where the level is read, so this file gives a row with an error and no
        // games; toutLeMonde looks for that error.
        if (e == 7)
            octets = octetsLignes({"*_*", "?", "Tes résultats :"});
        ecrireOctets(eleves + nom, octets);
        QStringList p = fichierParam::versLignes(fichierParam::nouvelEleve());
        p[0] = e == 4 ? QStringLiteral("oui") : QStringLiteral("non");
        ecrireOctets(dossierClasse.parametres(nom), octetsLignes(p));
    }
}

} // namespace

// Each test gets its own folder, class and window from init(), so what one test sorts, exports or
// sets is not seen by the next. Pupils are named by their rank in registre::listerEleves, which is
// also their row in modele(); the rows of table()->model() follow the sorting.
class TestClasseFenetre : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void toutLeMonde();
    void triParEntete();
    void graphiqueDuChoisi();
    void exporter();
    void duree();
    void ouvrirDemandeLeCode_data();
    void ouvrirDemandeLeCode();
    void ecrans();
    void travailLong_data();
    void travailLong();

private:
    std::unique_ptr<DossierDeTravail> m_dossier;
    std::unique_ptr<Boites> m_boites;
    std::unique_ptr<FenetreClasse> m_fenetre;
};

void TestClasseFenetre::init()
{
    m_dossier = std::make_unique<DossierDeTravail>();
    m_boites = std::make_unique<Boites>();
    // No wait after an earlier test's wrong code.
    codeEnseignant::tentatives() = Tentatives();
    // The pupils' files must be there before the window is built on their folder.
    classeDeTrente();
    m_fenetre = std::make_unique<FenetreClasse>(dossierClasse);
}

void TestClasseFenetre::cleanup()
{
    // The window goes first, while the folder it works on still exists.
    m_fenetre.reset();
    m_boites.reset();
    m_dossier.reset();
}

void TestClasseFenetre::toutLeMonde()
{
    QCOMPARE(m_fenetre->objectName(), QStringLiteral("FenetreClasse"));
    QTableView *t = m_fenetre->table();
    QCOMPARE(t->model()->rowCount(), 30);
    // Until a header is clicked, the chooser's order.
    const QStringList noms = registre::listerEleves(dossierClasse);
    for (int i = 0; i < noms.size(); ++i)
        QCOMPARE(t->model()->index(i, colonnesClasse::Eleve).data().toString(), noms.at(i));
    const int raphael = int(noms.indexOf(QStringLiteral("Raphaël")));
    QVERIFY(t->model()->index(raphael, colonnesClasse::Erreur).data().toString().contains(QStringLiteral("Raphaël")));
    const int lea = int(noms.indexOf(QStringLiteral("Léa")));
    // The damaged line is counted apart: 41 lines give 40 games and 1 unreadable.
    QCOMPARE(t->model()->index(lea, colonnesClasse::Parties).data().toString(), QStringLiteral("40"));
    QCOMPARE(t->model()->index(lea, colonnesClasse::Illisibles).data().toString(), QStringLiteral("1"));
    QVERIFY(m_boites->erreurs().isEmpty());
}

void TestClasseFenetre::triParEntete()
{
    QTableView *t = m_fenetre->table();
    QHeaderView *h = t->horizontalHeader();
    // The viewport, not the header itself, receives the mouse; the click falls 5 pixels inside the
    // column, away from the table's scrolling since the position is the viewport's.
    QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, QPoint(h->sectionViewportPosition(colonnesClasse::Eleve) + 5, 5));
    QStringList vus;
    for (int i = 0; i < t->model()->rowCount(); ++i)
        vus.append(t->model()->index(i, colonnesClasse::Eleve).data().toString());
    // The first click may sort either way; the names are put back in ascending order so that the
    // checks below hold for both.
    if (h->sortIndicatorOrder() == Qt::DescendingOrder)
        std::reverse(vus.begin(), vus.end());
    // Éloïse among the E, not after Zoé.
    QCOMPARE(vus.indexOf(QStringLiteral("Éloïse")), vus.indexOf(QStringLiteral("Emma")) - 1);
    QCOMPARE(vus.constLast(), QStringLiteral("Zoé"));
    // The chosen pupil stays the same pupil once sorted.
    m_fenetre->choisir(int(registre::listerEleves(dossierClasse).indexOf(QStringLiteral("Zoé"))));
    t->sortByColumn(colonnesClasse::Niveau, Qt::DescendingOrder);
    // The chosen row is looked up in modele(), whose order the sorting leaves alone, not in the
    // sorted model of the table.
    QCOMPARE(m_fenetre->modele()->eleve(m_fenetre->rangeeChoisie()).nom, QStringLiteral("Zoé"));
}

void TestClasseFenetre::graphiqueDuChoisi()
{
    const int lea = int(registre::listerEleves(dossierClasse).indexOf(QStringLiteral("Léa")));
    m_fenetre->choisir(lea);
    auto *vue = m_fenetre->graphique()->findChild<DessinProgression *>();
    QVERIFY(vue);
    // 40 games and the damaged line, which keeps its place in the chart's data.
    QCOMPARE(vue->parties().size(), 41);
    QCOMPARE(vue->titre(), QStringLiteral("Progression de Léa"));
}

void TestClasseFenetre::exporter()
{
    const auto ancien = choixFichier::remplacer(
        [this](QWidget *, const QString &, const QString &, const QString &) { return m_dossier->chemin("cm1"); });
    QVERIFY(m_fenetre->exporterCsv());
    choixFichier::remplacer(ancien);
    const QByteArray csv = octetsDe(m_dossier->chemin("cm1.csv"));
    // The header and 30 pupils, Raphaël's unreadable file included.
    QCOMPARE(csv.count("\r\n"), 31);
    QVERIFY(QFile::exists(m_dossier->chemin("cm1-parties.csv")));
    QCOMPARE(m_boites->messages().size(), 1);
    QVERIFY(m_boites->messages().first().contains(QStringLiteral("cm1-parties.csv")));
}

void TestClasseFenetre::duree()
{
    const int hugo = int(registre::listerEleves(dossierClasse).indexOf(QStringLiteral("Hugo")));
    m_fenetre->choisir(hugo);
    m_fenetre->choixDuree()->setCurrentIndex(m_fenetre->choixDuree()->findData(int(DureePartie::Mode::SansHorloge)));
    QVERIFY(m_fenetre->rangees()->isEnabled());
    m_fenetre->rangees()->setValue(15);
    QVERIFY(m_fenetre->appliquerDuree());
    // Read through a new DureesClasse, so the check does not rest on what the window's own
    // controls show.
    QCOMPARE(DureesClasse(dossierClasse).dureePour(QStringLiteral("Hugo")),
             (DureePartie{DureePartie::Mode::SansHorloge, 15}));
    QCOMPARE(m_fenetre->modele()->index(hugo, colonnesClasse::Duree).data().toString(),
             QStringLiteral("Sans horloge, 15 rangées"));
    // Read back when the pupil is chosen again.
    m_fenetre->choisir(0);
    // Without the detour by row 0, the box could simply still hold the 15 set above.
    m_fenetre->choisir(hugo);
    QCOMPARE(m_fenetre->rangees()->value(), 15);
}

void TestClasseFenetre::ouvrirDemandeLeCode_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("tape");
    QTest::addColumn<bool>("ouverte");
    QTest::addColumn<int>("questions");
    QTest::newRow("sans code : ouverte sans question") << "" << "" << true << 0;
    QTest::newRow("bon code") << "chouette" << "chouette" << true << 1;
    QTest::newRow("mauvais code") << "chouette" << "hibou" << false << 1;
}

void TestClasseFenetre::ouvrirDemandeLeCode()
{
    QFETCH(QString, code);
    QFETCH(QString, tape);
    if (!code.isEmpty())
        QVERIFY(CodeEnseignant(dossierClasse).definirCode(QString(), code));
    int questions = 0;
    // Answers in place of the teacher and counts the calls, so a wrong code that was asked for
    // again would show as a second question.
    const auto ancienne = codeEnseignant::remplacerDemande([&](QWidget *, const QString &) {
        ++questions;
        return std::optional<QString>(tape);
    });
    QPointer<FenetreClasse> f = FenetreClasse::ouvrir(nullptr, dossierClasse);
    // Put back before the checks: a failed one leaves the function at once, and the replacement
    // refers to local variables.
    codeEnseignant::remplacerDemande(ancienne);
    QTEST(!f.isNull(), "ouverte");
    QTEST(questions, "questions");
    if (f) {
        QVERIFY(f->isVisible());
        f->close(); // deletes itself
        // The deletion can come after close() returns; this waits while events are handled, and
        // the QPointer turns null when the window is gone.
        QTRY_VERIFY(f.isNull());
    }
}

void TestClasseFenetre::ecrans()
{
    m_fenetre->choisir(int(registre::listerEleves(dossierClasse).indexOf(QStringLiteral("Léa"))));
    enregistrerEcran(m_fenetre.get(), QStringLiteral("classe"));
    const QString dossier = qEnvironmentVariable("SUITES_ECRANS", QDir::currentPath() + "/ecrans");
    const BilanEleve &lea = m_fenetre->modele()->eleve(m_fenetre->rangeeChoisie());
    const QImage image = graphiqueProgression::dessinerProgression(lea.parties, PanneauProgression::tailleImage, 2.0,
                                                                   QStringLiteral("Progression de Léa"));
    // QImage::save creates no folder: the one named by SUITES_ECRANS, or "ecrans" in the working
    // folder, must exist by now.
    QVERIFY(image.save(dossier + QStringLiteral("/progression.png")));
}

// A step that lasts runs beside the window, which shows a box once it has
// lasted a moment: an export or a report can be stopped there (the step
// sees it at its next safe point and undoes what it began), a change of the
// class folder cannot, and goes to its end. The step here waits on the box
// itself, so no clock decides anything.
void TestClasseFenetre::travailLong_data()
{
    QTest::addColumn<bool>("annulable");
    QTest::newRow("un export: « Annuler » l'arrête") << true;
    QTest::newRow("une commande: pas d'« Annuler », elle va au bout") << false;
}

void TestClasseFenetre::travailLong()
{
    QFETCH(bool, annulable);
    QWidget fenetre;
    fenetre.show();
    // Atomic because the box's witness sets it while the step, running beside the window, polls
    // it.
    std::atomic<bool> montree{false};
    QStringList boutons;
    progression::remplacerTemoin([&](QProgressDialog &b) {
        const QList<QPushButton *> lesBoutons = b.findChildren<QPushButton *>();
        for (const QPushButton *bouton : lesBoutons)
            boutons.append(bouton->text());
        // Set once the button texts are recorded and before the click, so the step waits first for
        // the box, then, if it can be stopped, for the cancellation.
        montree = true;
        if (annulable && !lesBoutons.isEmpty())
            lesBoutons.constFirst()->click();
    });
    // The witness holds references to this function's variables, so it must be removed even when a
    // check fails and returns early.
    const auto sansTemoin = qScopeGuard([] { progression::remplacerTemoin(nullptr); });
    bool auBout = false;
    const bool fait = progression::executer(
        &fenetre, QStringLiteral("Un long travail…"),
        [&](aCote::Avancement &a) {
            // When cancelling is allowed, the loop ends only once the box was shown and the
            // cancellation has arrived; otherwise the box being shown is enough.
            while (!montree || (annulable && !a.annule()))
                QThread::msleep(1);
            // After a cancellation this call does not return, so auBout stays false and executer()
            // reports false; without one the step goes on to its end.
            a.verifier();
            auBout = true;
        },
        annulable ? progression::Annulation::Permise : progression::Annulation::Refusee);
    QCOMPARE(fait, !annulable);
    QCOMPARE(auBout, !annulable);
    // A step that cannot be stopped must show no button at all, not a disabled one.
    QCOMPARE(boutons, annulable ? QStringList{QStringLiteral("Annuler")} : QStringList{});
}

// Widgets need a full QApplication, which the guiless main would not create.
QTEST_MAIN(TestClasseFenetre)
#include "tst_classeFenetre.moc"
