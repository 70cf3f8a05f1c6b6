// The teacher's commands from the class table (level, rename, removal, move,
// new school year, archives read back), the table's keyboard and columns,
// and the switch to another class from the main window's menu. Saves the
// pictures of the teacher's guide (ecrans/eleves.png, nouvelle-annee.png,
// archives.png).

#include "classe/dureesClasse.h"
#include "classe/gestionEleves.h"
#include "classe/registre.h"
#include "enseignant/choixDossier.h"
#include "enseignant/choixFichier.h"
#include "enseignant/choixPeriode.h"
#include "enseignant/dialogueCode.h"
#include "enseignant/tableClasse.h"
#include "commun/annonces.h"
#include "enseignant/colonnesClasse.h"
#include "enseignant/commandesEleves.h"
#include "enseignant/fenetreClasse.h"
#include "enseignant/modeleClasse.h"
#include "enseignant/dessinProgression.h"
#include "enseignant/panneauProgression.h"
#include "enseignant/triClasse.h"
#include "fenetre/classesRecentes.h"
#include "commun/erreur.h"
#include "commun/fichierTexte.h"
#include "outils.h"
#include "regles/fichierParam.h"

#include <QAccessible>
#include <algorithm>
#include <QCheckBox>
#include <QDateEdit>
#include <QComboBox>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableView>

namespace {

const QString eleves = QStringLiteral("Eleves/VORLAN/");
const DossierClasse dossierClasse{eleves};
const QString param = QStringLiteral("Eleves/VORLAN/Param/");
const QDate jour(2027, 7, 1);

void petiteClasse()
{
    const QStringList noms{"Léa", "Hugo", "Raphaël", "Zoé"};
    const ParametresIndividuels p = fichierParam::nouvelEleve();
    for (int e = 0; e < noms.size(); ++e) {
        QStringList lignes{"*_*", QString::number(3 + e), "Tes résultats :"};
        for (int i = 0; i < 6; ++i)
            lignes.append(QStringLiteral("0%1/09/2026 -> Niveau %2 (C) 0 à 99 : %3 point(s).").arg(i + 1).arg(3 + e).arg(4 + i));
        if (e == 2)
            lignes[1] = QStringLiteral("?");
        fichierTexte::ecrireLignes(eleves + noms.at(e), lignes);
        fichierTexte::ecrireLignes(dossierClasse.parametres(noms.at(e)),
                                   fichierParam::versLignes(p));
    }
}

int rangeeDe(const FenetreClasse &f, const QString &nom)
{
    for (int i = 0; i < f.modele()->rowCount(); ++i)
        if (f.modele()->eleve(i).nom == nom)
            return i;
    return -1;
}

QPushButton *boutonNomme(QWidget *w, const char *nom) { return w->findChild<QPushButton *>(QLatin1String(nom)); }

} // namespace

class TestClasseEleves : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void entreeNEnregistrePas();
    void tabQuitteLeTableau();
    void lettresAlt();
    void trierAuClavier();
    void fenetresTiennent_data();
    void fenetresTiennent();
    void codeSansChampsEcrases();
    void dialoguesNommesParLeurTitre();
    void colonnesLisibles();
    void niveau();
    void renommer();
    void renommerRefuse();
    void retirerEtDeplacer();
    void nouvelleAnnee();
    void autreClasse();
    void dossierDansUneClasse_data();
    void dossierDansUneClasse();
    void ecrans();

private:
    std::unique_ptr<DossierDeTravail> m_dossier;
    std::unique_ptr<Boites> m_boites;
    std::unique_ptr<FenetreClasse> m_fenetre;
    CommandesEleves::Jour m_jour;
};

void TestClasseEleves::init()
{
    m_dossier = std::make_unique<DossierDeTravail>();
    m_boites = std::make_unique<Boites>();
    m_jour = CommandesEleves::remplacerJour([] { return jour; });
    petiteClasse();
    m_fenetre = std::make_unique<FenetreClasse>(dossierClasse);
}

void TestClasseEleves::cleanup()
{
    m_fenetre.reset();
    CommandesEleves::remplacerJour(m_jour);
    m_boites.reset();
    m_dossier.reset();
}

// Enter in the table opens no save dialog: no button of the window is a
// default one.
void TestClasseEleves::entreeNEnregistrePas()
{
    int demandes = 0;
    const auto ancien = choixFichier::remplacer([&](QWidget *, const QString &, const QString &, const QString &) {
        ++demandes;
        return QString();
    });
    m_fenetre->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_fenetre.get()));
    m_fenetre->table()->setFocus();
    QTest::keyClick(m_fenetre->table(), Qt::Key_Return);
    QTest::keyClick(m_fenetre->table(), Qt::Key_Enter);
    choixFichier::remplacer(ancien);
    QCOMPARE(demandes, 0);
    QVERIFY(m_fenetre->isVisible());
    for (QPushButton *b : m_fenetre->findChildren<QPushButton *>())
        QVERIFY2(!b->isDefault() && !b->autoDefault(), qPrintable(b->objectName()));
}

// The table is no keyboard trap: Tab and Shift+Tab leave it; the arrows move in it.
void TestClasseEleves::tabQuitteLeTableau()
{
    m_fenetre->show();
    QVERIFY(QTest::qWaitForWindowActive(m_fenetre.get()));
    QTableView *t = m_fenetre->table();
    for (const Qt::KeyboardModifiers m : {Qt::NoModifier, Qt::ShiftModifier}) {
        t->setFocus(Qt::TabFocusReason);
        QVERIFY(t->hasFocus());
        QTest::keyClick(t, Qt::Key_Tab, m);
        QVERIFY(QApplication::focusWidget());
        QVERIFY2(QApplication::focusWidget() != t, qPrintable(QString::number(int(m))));
    }
    t->setFocus(Qt::TabFocusReason);
    const int avant = t->currentIndex().row();
    QTest::keyClick(t, Qt::Key_Down);
    QCOMPARE(t->currentIndex().row(), avant + 1);
}

// Every button, and the period, has an Alt letter of its own, which moves
// the keyboard to it.
void TestClasseEleves::lettresAlt()
{
    m_fenetre->show();
    QVERIFY(QTest::qWaitForWindowActive(m_fenetre.get()));
    QMap<QKeySequence, QString> lettres;
    const auto retenir = [&](const QString &texte, const QString &qui) {
        const QKeySequence l = QKeySequence::mnemonic(texte);
        QVERIFY2(!l.isEmpty(), qPrintable(qui + " : " + texte));
        QVERIFY2(!lettres.contains(l), qPrintable(qui + " et " + lettres.value(l)));
        lettres.insert(l, qui);
    };
    for (QPushButton *b : m_fenetre->findChildren<QPushButton *>())
        if (b->isVisible())
            retenir(b->text(), b->objectName());
    for (QLabel *l : m_fenetre->findChildren<QLabel *>())
        if (l->buddy())
            retenir(l->text(), l->buddy()->objectName());
    m_fenetre->table()->setFocus();
    QTest::keyClick(m_fenetre->table(), Qt::Key_P, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), m_fenetre->choixPeriode()->choix());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_U, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), m_fenetre->choixDuree());
}

// A column is sorted from the keyboard: Ctrl+T on a cell sorts by its
// column, again the other way, and says so.
void TestClasseEleves::trierAuClavier()
{
    HorlogeArretee horloge;
    m_fenetre->show();
    QVERIFY(QTest::qWaitForWindowActive(m_fenetre.get()));
    QTableView *t = m_fenetre->table();
    t->setFocus();
    t->setCurrentIndex(t->model()->index(0, colonnesClasse::Niveau));
    QTest::keyClick(t, Qt::Key_T, Qt::ControlModifier);
    QCOMPARE(t->horizontalHeader()->sortIndicatorSection(), int(colonnesClasse::Niveau));
    QCOMPARE(t->horizontalHeader()->sortIndicatorOrder(), Qt::AscendingOrder);
    const auto niveaux = [t] {
        QList<int> n;
        for (int r = 0; r < t->model()->rowCount(); ++r)
            n.append(t->model()->index(r, colonnesClasse::Niveau).data().toInt());
        return n;
    };
    QList<int> tries = niveaux();
    QVERIFY(std::is_sorted(tries.cbegin(), tries.cend()));
    QTest::keyClick(t, Qt::Key_T, Qt::ControlModifier);
    QCOMPARE(t->horizontalHeader()->sortIndicatorOrder(), Qt::DescendingOrder);
    tries = niveaux();
    QVERIFY(std::is_sorted(tries.crbegin(), tries.crend()));
}

void TestClasseEleves::fenetresTiennent_data()
{
    QTest::addColumn<QSize>("ecran");
    // The screen's free area as the window sees it: 800 x 600 under a panel,
    // and 1280 x 1024 drawn at factor 2 (an interactive whiteboard).
    QTest::newRow("800x600") << QSize(800, 600 - 32);
    QTest::newRow("1280x1024 à 2") << QSize(640, 512 - 16);
}

// Every teacher window fits those screens with its frame: what does not
// fit scrolls.
void TestClasseEleves::fenetresTiennent()
{
    QFETCH(QSize, ecran);
    const QSize cadre(8, 38);
    const auto tient = [&](QWidget *w) {
        w->ensurePolished();
        const QSize minimum = w->minimumSizeHint().expandedTo(w->minimumSize()) + cadre;
        QVERIFY2(minimum.width() <= ecran.width() && minimum.height() <= ecran.height(),
                 qPrintable(QStringLiteral("%1 : %2 x %3").arg(w->objectName()).arg(minimum.width()).arg(minimum.height())));
    };
    // The longest path and period the window may show.
    auto f = std::make_unique<FenetreClasse>(DossierClasse(eleves + QString(60, QLatin1Char('x'))));
    f->choixPeriode()->definirDates(QDate(2026, 9, 1), QDate(2027, 6, 30));
    f->choixPeriode()->choisir(Periode::Genre::Classe);
    tient(f.get());
    m_fenetre->choixPeriode()->choisir(Periode::Genre::Depuis);
    m_fenetre->choixPeriode()->findChild<QDateEdit *>(QStringLiteral("jourDepuis"))->setDate(QDate(2026, 9, 1));
    m_fenetre->choisir(rangeeDe(*m_fenetre, QStringLiteral("Raphaël")));
    tient(m_fenetre.get());
    DialogueCode code(dossierClasse);
    tient(&code);
    DialogueNouvelleAnnee annee(registre::listerEleves(dossierClasse));
    tient(&annee);
}

// Once a code is saved, the old code's row shows and the dialog grows: no
// field is squeezed.
void TestClasseEleves::codeSansChampsEcrases()
{
    DialogueCode d(dossierClasse);
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    d.nouveau()->setText(QStringLiteral("secret1"));
    d.confirmation()->setText(QStringLiteral("secret1"));
    QVERIFY(d.enregistrer());
    QCoreApplication::processEvents();
    for (QLineEdit *e : {d.ancien(), d.nouveau(), d.confirmation()}) {
        QVERIFY(e->isVisible());
        QVERIFY2(e->height() >= e->sizeHint().height(), qPrintable(QString::number(e->height())));
    }
    // The old code is named by its label.
    auto *l = d.findChildren<QLabel *>().value(0);
    for (QLabel *e : d.findChildren<QLabel *>())
        if (e->text().startsWith(QStringLiteral("Code actuel")))
            l = e;
    QCOMPARE(l->buddy(), d.ancien());
}

// The dialogs of the pupils' commands belong to the window: named by their
// own title, never by the « Élèves » box they come from.
void TestClasseEleves::dialoguesNommesParLeurTitre()
{
    m_fenetre->show();
    QVERIFY(QTest::qWaitForWindowActive(m_fenetre.get()));
    m_fenetre->choisir(rangeeDe(*m_fenetre, QStringLiteral("Léa")));
    QTimer::singleShot(0, m_fenetre.get(), [this] {
        auto *d = qobject_cast<QInputDialog *>(QApplication::activeModalWidget());
        QVERIFY(d);
        QCOMPARE(d->parentWidget(), m_fenetre.get());
        QAccessibleInterface *i = QAccessible::queryAccessibleInterface(d);
        QCOMPARE(i->text(QAccessible::Name), QStringLiteral("Renommer un élève"));
        QVERIFY(i->relations(QAccessible::Label).isEmpty());
        d->reject();
    });
    boutonNomme(m_fenetre->commandes(), "boutonRenommer")->click();
    boutonNomme(m_fenetre->commandes(), "boutonNouvelleAnnee")->click();
    auto *annee = m_fenetre->findChild<DialogueNouvelleAnnee *>();
    QVERIFY(annee);
    QCOMPARE(annee->parentWidget(), m_fenetre.get());
    QVERIFY(QAccessible::queryAccessibleInterface(annee)->relations(QAccessible::Label).isEmpty());
    annee->reject();
}

// The length column holds « Sans horloge, 15 rangée(s) » once applied, and
// the reason a file cannot be read is shown whole, wrapped in its row.
void TestClasseEleves::colonnesLisibles()
{
    m_fenetre->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_fenetre.get()));
    QTableView *t = m_fenetre->table();
    m_fenetre->choisir(rangeeDe(*m_fenetre, QStringLiteral("Hugo")));
    m_fenetre->choixDuree()->setCurrentIndex(m_fenetre->choixDuree()->findData(int(DureePartie::Mode::SansHorloge)));
    m_fenetre->rangees()->setValue(15);
    QVERIFY(m_fenetre->appliquerDuree());
    const QString texte = QStringLiteral("Sans horloge, 15 rangée(s)");
    QVERIFY(t->columnWidth(colonnesClasse::Duree) > t->fontMetrics().horizontalAdvance(texte));

    const int raphael = rangeeDe(*m_fenetre, QStringLiteral("Raphaël"));
    const QModelIndex cellule = m_fenetre->tri()->mapFromSource(m_fenetre->modele()->index(raphael, colonnesClasse::Erreur));
    const QString raison = cellule.data().toString();
    QVERIFY(raison.size() > 60);
    const QRect place = t->visualRect(cellule);
    const QRect besoin = t->fontMetrics().boundingRect(QRect(0, 0, place.width() - 8, 10000),
                                                       Qt::TextWordWrap, raison);
    QVERIFY2(besoin.height() <= place.height(),
             qPrintable(QStringLiteral("%1 pixels pour %2").arg(place.height()).arg(besoin.height())));
}

// The level set from the table: only the level line, and the table shows it.
void TestClasseEleves::niveau()
{
    const int hugo = rangeeDe(*m_fenetre, QStringLiteral("Hugo"));
    m_fenetre->choisir(hugo);
    QCOMPARE(m_fenetre->commandes()->choixNiveau()->value(), 4);
    const QStringList avant = fichierTexte::lireLignes(eleves + QStringLiteral("Hugo"));
    QVERIFY(m_fenetre->commandes()->changerNiveau(20));
    QStringList attendu = avant;
    attendu[1] = QStringLiteral("20");
    QCOMPARE(fichierTexte::lireLignes(eleves + QStringLiteral("Hugo")), attendu);
    QCOMPARE(m_fenetre->modele()->eleve(m_fenetre->rangeeChoisie()).nom, QStringLiteral("Hugo"));
    QCOMPARE(m_fenetre->modele()->eleve(m_fenetre->rangeeChoisie()).niveau, 20);
}

// A pupil renamed keeps his results and stays chosen; the main window is told.
void TestClasseEleves::renommer()
{
    QSignalSpy change(m_fenetre.get(), &FenetreClasse::elevesChanges);
    DureesClasse(dossierClasse).definirDuree(QStringLiteral("Zoé"), {DureePartie::Mode::Double, 0});
    m_fenetre->choisir(rangeeDe(*m_fenetre, QStringLiteral("Zoé")));
    QVERIFY(m_fenetre->commandes()->renommer(QStringLiteral("Zoëlle")));
    QCOMPARE(change.size(), 1);
    QCOMPARE(registre::listerEleves(dossierClasse),
             (QStringList{"Hugo", "Léa", "Raphaël", "Zoëlle"}));
    const BilanEleve &b = m_fenetre->modele()->eleve(m_fenetre->rangeeChoisie());
    QCOMPARE(b.nom, QStringLiteral("Zoëlle"));
    QCOMPARE(b.nbParties, 6);
    QCOMPARE(DureesClasse(dossierClasse).dureePour(QStringLiteral("Zoëlle")).mode, DureePartie::Mode::Double);
    QVERIFY(QFileInfo::exists(dossierClasse.parametres(QStringLiteral("Zoëlle"))));
}

// A refused name is said in a box; nothing changes.
void TestClasseEleves::renommerRefuse()
{
    m_fenetre->choisir(rangeeDe(*m_fenetre, QStringLiteral("Zoé")));
    QVERIFY(!m_fenetre->commandes()->renommer(QStringLiteral("Léa")));
    QCOMPARE(m_boites->erreurs().size(), 1);
    QVERIFY2(m_boites->erreurs().constFirst().contains(QStringLiteral("déjà ce nom")), qPrintable(m_boites->erreurs().constFirst()));
    QCOMPARE(registre::listerEleves(dossierClasse), (QStringList{"Hugo", "Léa", "Raphaël", "Zoé"}));
}

// Removed: out of the list, read back under « Élèves retirés le… »; moved:
// in the other class with his parameters.
void TestClasseEleves::retirerEtDeplacer()
{
    m_fenetre->choisir(rangeeDe(*m_fenetre, QStringLiteral("Léa")));
    QVERIFY(m_fenetre->commandes()->retirer());
    QCOMPARE(registre::listerEleves(dossierClasse), (QStringList{"Hugo", "Raphaël", "Zoé"}));
    QCOMPARE(itemsDe(m_fenetre->choixAnnee()),
             (QStringList{QStringLiteral("Année en cours"), QStringLiteral("Élèves retirés le 01/07/2027")}));
    m_fenetre->choisirAnnee(1);
    QCOMPARE(m_fenetre->modele()->rowCount(), 1);
    QCOMPARE(m_fenetre->modele()->eleve(0).nbParties, 6);
    QVERIFY(!boutonNomme(m_fenetre.get(), "boutonRenommer")->isEnabled());
    m_fenetre->choisirAnnee(0);

    const QString autre = m_dossier->chemin(QStringLiteral("CM2"));
    QVERIFY(QDir().mkpath(autre));
    const auto ancien = choixDossier::remplacer([&](QWidget *, const QString &) { return autre; });
    m_fenetre->choisir(rangeeDe(*m_fenetre, QStringLiteral("Zoé")));
    boutonNomme(m_fenetre.get(), "boutonDeplacer")->click();
    choixDossier::remplacer(ancien);
    QCOMPARE(registre::listerEleves(dossierClasse), (QStringList{"Hugo", "Raphaël"}));
    QCOMPARE(registre::listerEleves(DossierClasse(autre)), QStringList{QStringLiteral("Zoé")});
    QVERIFY(QFileInfo::exists(autre + QStringLiteral("/Param/Zoé.param")));
    QCOMPARE(m_boites->messages().size(), 1);
}

// The new school year: the pupils ticked, their level kept or set to 1; the
// year archived reads back in the table and the chart.
void TestClasseEleves::nouvelleAnnee()
{
    // Archiving with an unreadable file among the chosen changes nobody.
    const QByteArray hugo = octetsDe(eleves + QStringLiteral("Hugo"));
    QVERIFY(!m_fenetre->commandes()->archiver({QStringLiteral("Hugo"), QStringLiteral("Raphaël")}, true));
    QCOMPARE(octetsDe(eleves + QStringLiteral("Hugo")), hugo);
    QCOMPARE(m_boites->erreurs().size(), 1);

    DialogueNouvelleAnnee d(registre::listerEleves(dossierClasse));
    QCOMPARE(d.liste()->count(), 4);
    QCOMPARE(d.choisis(), (QStringList{"Hugo", "Léa", "Raphaël", "Zoé"}));
    QVERIFY(!d.niveauUn());
    d.liste()->item(2)->setCheckState(Qt::Unchecked); // Raphaël, whose file cannot be read
    d.caseNiveauUn()->setChecked(true);
    QVERIFY(m_fenetre->commandes()->archiver(d.choisis(), d.niveauUn()));
    m_fenetre->choisir(rangeeDe(*m_fenetre, QStringLiteral("Léa")));
    QCOMPARE(m_fenetre->modele()->eleve(m_fenetre->rangeeChoisie()).nbParties, 0);
    QCOMPARE(m_fenetre->modele()->eleve(m_fenetre->rangeeChoisie()).niveau, 1);
    QCOMPARE(itemsDe(m_fenetre->choixAnnee()),
             (QStringList{QStringLiteral("Année en cours"), QStringLiteral("Archive du 01/07/2027")}));
    m_fenetre->choisirAnnee(1);
    QCOMPARE(m_fenetre->modele()->rowCount(), 3);
    m_fenetre->choisir(rangeeDe(*m_fenetre, QStringLiteral("Léa")));
    QCOMPARE(m_fenetre->modele()->eleve(m_fenetre->rangeeChoisie()).niveau, 3);
    auto *vue = m_fenetre->graphique()->findChild<DessinProgression *>();
    QCOMPARE(vue->parties().size(), 6);
}

// « Classe › Ouvrir une autre classe… »: the game's class changes, the
// caption names it, and both classes are remembered.
void TestClasseEleves::autreClasse()
{
    m_fenetre.reset();
    FenetreTest f;
    const QString autre = m_dossier->chemin(QStringLiteral("CM2"));
    fichierTexte::ecrireLignes(autre + QStringLiteral("/Noé"), fichierEleve::nouveau(QStringLiteral("5")));
    const auto ancien = choixDossier::remplacer([&](QWidget *, const QString &) { return autre; });
    f.findChild<QAction *>(QStringLiteral("MenuAutreClasse"))->trigger();
    choixDossier::remplacer(ancien);
    QCOMPARE(m_boites->erreurs(), QStringList());
    QCOMPARE(f.classe().dossier().racine(), autre + QLatin1Char('/'));
    QCOMPARE(itemsDe(f.findChild<QComboBox *>(QStringLiteral("ComboBox1"))), QStringList{QStringLiteral("Noé")});
    QVERIFY2(f.windowTitle().contains(QDir::toNativeSeparators(autre)), qPrintable(f.windowTitle()));
    QCOMPARE(classesRecentes::lire().constFirst(), autre);
    QCOMPARE(classesRecentes::lire().size(), 2);
    // Back through the recent classes.
    auto *recentes = f.findChild<QMenu *>(QStringLiteral("MenuClassesRecentes"));
    emit recentes->aboutToShow();
    QCOMPARE(recentes->actions().size(), 1);
    recentes->actions().constFirst()->trigger();
    QCOMPARE(itemsDe(f.findChild<QComboBox *>(QStringLiteral("ComboBox1"))),
             (QStringList{"Hugo", "Léa", "Raphaël", "Zoé"}));
    // A folder that is not there is refused; the class stays.
    const QString avant = f.classe().dossier().racine();
    QVERIFY_THROWS_EXCEPTION(ErreurSuites, f.ouvrirClasse(m_dossier->chemin(QStringLiteral("absente"))));
    QCOMPARE(f.classe().dossier().racine(), avant);
}

void TestClasseEleves::dossierDansUneClasse_data()
{
    QTest::addColumn<QString>("dossier");
    QTest::addColumn<QString>("raison");
    const QString dedans = QStringLiteral("à l'intérieur de la classe");
    const QString autour = QStringLiteral("contient des classes (« ");
    QTest::newRow("Param d'une classe") << "Eleves/VORLAN/Param" << dedans;
    QTest::newRow("réglages cachés d'une classe") << "Eleves/VORLAN/.classe" << dedans;
    QTest::newRow("sous-dossier de Param") << "Eleves/VORLAN/Param/vieux" << dedans;
    QTest::newRow("Param d'une classe ailleurs") << "CM1/Param" << dedans;
    // Once a class itself, the folder would hold every class below it, and
    // each of them would be refused as lying inside a class.
    QTest::newRow("dossier des classes de l'école") << "ecole" << autour + QStringLiteral("CE2");
    QTest::newRow("dossier qui contient Eleves/VORLAN") << "."
                                                         << autour + QStringLiteral("CM1 », « ")
            + QDir::toNativeSeparators(QStringLiteral("Eleves/VORLAN »)"));
}

// A folder inside a class, or one that holds classes, is not a class:
// opening it would list the parameter files as pupils, or make a class
// around others. Nothing is made there, and a pupil is not moved there.
void TestClasseEleves::dossierDansUneClasse()
{
    QFETCH(QString, dossier);
    QFETCH(QString, raison);
    m_fenetre.reset();
    FenetreTest f;
    QDir().mkpath(QStringLiteral("CM1/Param"));
    QDir().mkpath(QStringLiteral("ecole/CE2/Param"));
    QDir().mkpath(dossier);
    const QString chemin = QDir::cleanPath(QDir::current().absoluteFilePath(dossier));
    const DossierClasse avant = f.classe().dossier();
    try {
        f.ouvrirClasse(chemin);
        QFAIL("ouvert comme une classe");
    } catch (const ErreurSuites &e) {
        QVERIFY2(e.texte().contains(raison), qPrintable(e.texte()));
        QVERIFY2(e.texte().contains(QDir::toNativeSeparators(chemin)), qPrintable(e.texte()));
    }
    QCOMPARE(f.classe().dossier(), avant);
    try {
        gestionEleves::deplacer(dossierClasse, QStringLiteral("Zoé"), chemin);
        QFAIL("élève déplacé");
    } catch (const ErreurSuites &e) {
        QVERIFY2(e.texte().contains(raison), qPrintable(e.texte()));
    }
    QVERIFY(registre::listerEleves(dossierClasse).contains(QStringLiteral("Zoé")));
    // Nothing made there.
    QVERIFY(!QFileInfo::exists(chemin + QStringLiteral("/Param")));
    QVERIFY(!QFileInfo::exists(chemin + QStringLiteral("/Zoé")));
    // The class beside it opens.
    f.ouvrirClasse(QDir::current().absoluteFilePath(QStringLiteral("CM1")));
    QCOMPARE(f.classe().dossier().racine(), QDir::current().absoluteFilePath(QStringLiteral("CM1")) + QLatin1Char('/'));
}

void TestClasseEleves::ecrans()
{
    m_fenetre->choisir(rangeeDe(*m_fenetre, QStringLiteral("Léa")));
    enregistrerEcran(m_fenetre.get(), QStringLiteral("eleves"));
    DialogueNouvelleAnnee d(registre::listerEleves(dossierClasse), m_fenetre.get());
    enregistrerEcran(&d, QStringLiteral("nouvelle-annee"));
    d.close();
    QVERIFY(m_fenetre->commandes()->archiver(registre::listerEleves(dossierClasse).mid(0, 2), false));
    m_fenetre->choisirAnnee(1);
    m_fenetre->choisir(rangeeDe(*m_fenetre, QStringLiteral("Léa")));
    enregistrerEcran(m_fenetre.get(), QStringLiteral("archives"));
}

QTEST_MAIN(TestClasseEleves)
#include "tst_classeEleves.moc"
