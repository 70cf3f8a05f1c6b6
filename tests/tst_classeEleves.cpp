// The teacher's commands from the class table (level, rename, removal, move,
// new school year, archives read back), the table's keyboard and columns,
// and the switch to another class from the main window's menu. Saves the
// pictures of the teacher's guide (ecrans/eleves.png, nouvelle-annee.png,
// archives.png).

#include "classe/dureesClasse.h"
#include "classe/registre.h"
#include "enseignant/choixDossier.h"
#include "enseignant/choixFichier.h"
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

#include <QCheckBox>
#include <QComboBox>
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
    void colonnesLisibles();
    void niveau();
    void renommer();
    void renommerRefuse();
    void retirerEtDeplacer();
    void nouvelleAnnee();
    void autreClasse();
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
