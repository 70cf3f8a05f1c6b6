// The register on the start panel: listing, registering, choosing a pupil and
// coming back with "Changer de joueur".

#include "fenetreTest.h"
#include "commun/fichierTexte.h"
#include "outils.h"
#include "pannes.h"
#include "parties.h"
#include "regles/fichierParam.h"
#include "classe/enregistrement.h"
#include "classe/fichiersEleve.h"
#include "classe/gestionEleves.h"
#include "classe/registre.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

namespace {

const QString eleves = QStringLiteral("Eleves/VORLAN/");
const DossierClasse dossierClasse{eleves};
const QString param = QStringLiteral("Eleves/VORLAN/Param/");
const QByteArray fichierNeuf("*_*\r\n1\r\nTes r\xc3\xa9sultats :\r\n");
const QByteArray parametresNeufs("non\r\n1\r\nC\r\n1\r\n5\r\n40\r\n0\r\n99\r\noui\r\n");

// Every file below the working folder, the working folders of saves apart.
QStringList tousLesFichiers()
{
    QStringList l;
    QDirIterator it(QStringLiteral("."), QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString f = it.next();
        if (!f.contains(QStringLiteral("/.ecriture/")))
            l.append(f.mid(2));
    }
    l.sort();
    return l;
}

} // namespace

class TestEleves : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void depart();
    void lister();
    void restesDeSauvegardes();
    void inscrire_data();
    void inscrire();
    void inscrireDeuxFois();
    void viderLeNom();
    void inscriptionRatee_data();
    void inscriptionRatee();
    void choisir_data();
    void choisir();
    void taperLeNom();
    void fichierIllisible_data();
    void fichierIllisible();
    void changerDeJoueur();
    void niveauDecideAilleurs_data();
    void niveauDecideAilleurs();
    void changerDeJoueurSansPartie();
    void ecran();

private:
    void inscrire(const QString &nom);
    void choisir(const QString &nom);

    std::unique_ptr<Banc> m_banc;
};

void TestEleves::init() { m_banc = std::make_unique<Banc>(); }

void TestEleves::cleanup() { m_banc.reset(); }

void TestEleves::inscrire(const QString &nom)
{
    m_banc->form->Edit2->setText(nom);
    m_banc->form->Button5->click();
}

// As the user does: a pick in the list changes the chooser's text.
void TestEleves::choisir(const QString &nom)
{
    const int i = m_banc->form->ComboBox1->findText(nom);
    QVERIFY2(i >= 0, qPrintable(nom));
    m_banc->form->ComboBox1->setCurrentIndex(i);
}

void TestEleves::depart()
{
    QVERIFY(QFileInfo(eleves).isDir());
    QCOMPARE(m_banc->form->ComboBox1->count(), 0);
    QCOMPARE(m_banc->form->ComboBox1->currentText(), QStringLiteral("Qui joue ?"));
    QCOMPARE(m_banc->form->etat().eleve.nom, QString());
    QVERIFY(!m_banc->form->BitBtn1->isEnabled());
    QVERIFY(m_banc->boites.erreurs().isEmpty());
}

// Files only, in the listing's order; the refill is not a choice: the pupil
// chosen before stays, with its history.
void TestEleves::lister()
{
    inscrire(QStringLiteral("Paul"));
    choisir(QStringLiteral("Paul"));
    for (const char *f : {"Zoé", "copie.txt", ".cache"})
        ecrireOctets(eleves + QString::fromUtf8(f), fichierNeuf);
    QVERIFY(QDir().mkpath(eleves + QStringLiteral("sous-dossier")));
    m_banc->form->partie().listerEleves();
    QCOMPARE(itemsDe(m_banc->form->ComboBox1), registre::listerEleves(dossierClasse));
    QCOMPARE(m_banc->form->ComboBox1->count(), 3); // .cache is hidden
    QCOMPARE(m_banc->form->ComboBox1->currentText(), QStringLiteral("Qui joue ?"));
    QCOMPARE(m_banc->form->etat().eleve.nom, QStringLiteral("Paul"));
    QCOMPARE(m_banc->form->Memo1->toPlainText(), QStringLiteral("Tes résultats :"));
    QVERIFY(m_banc->form->BitBtn1->isEnabled());
}

// What saves cut short long ago left is cleared at the listing, and was
// never a pupil anyway.
void TestEleves::restesDeSauvegardes()
{
    const QString vieux = eleves + QStringLiteral(".ecriture/s.AbCdEf");
    const QString vieuxParam = param + QStringLiteral(".ecriture/s.GhIjKl");
    const QString jeune = eleves + QStringLiteral(".ecriture/s.MnOpQr");
    for (const QString &f : {vieux, vieuxParam, jeune})
        ecrireOctets(f, "*_*\r\n");
    for (const QString &f : {vieux, vieuxParam}) {
        QFile v(f);
        QVERIFY(v.open(QIODevice::ReadWrite));
        QVERIFY(v.setFileTime(QDateTime::currentDateTime().addDays(-1), QFileDevice::FileModificationTime));
    }
    m_banc->form->partie().listerEleves();
    QVERIFY(!QFileInfo::exists(vieux));
    QVERIFY(!QFileInfo::exists(vieuxParam));
    QVERIFY(QFileInfo::exists(jeune));
    QCOMPARE(m_banc->form->ComboBox1->count(), 0);
}

void TestEleves::inscrire_data()
{
    QTest::addColumn<QString>("nom");
    QTest::addColumn<bool>("inscrit");
    QTest::addColumn<int>("messages"); // the new refusals say why

    const auto ligne = [](const char *nom, const QString &texte, bool inscrit, int messages = 0) {
        QTest::newRow(nom) << texte << inscrit << messages;
    };
    ligne("Paul", QStringLiteral("Paul"), true);
    ligne("accents", QStringLiteral("Zoé Lefèvre"), true);
    ligne("deux blancs", QStringLiteral("  "), false, 1);
    ligne("blanc devant", QStringLiteral(" Paul"), false, 1);
    ligne("blanc derrière", QStringLiteral("Paul "), false, 1);
    ligne("nom du dossier de travail, caché", QStringLiteral(".ecriture"), false, 1);
    ligne("copie d'éditeur, cachée", QStringLiteral("Paul~"), false, 1);
    ligne("null", QStringLiteral("null"), true);
    ligne("vide", QString(), false);
    ligne("un blanc", QStringLiteral(" "), false);
    ligne("invite", QStringLiteral("Inscrire nouveau joueur ici."), false);
    ligne("a/b", QStringLiteral("a/b"), false);
    ligne("a\\b", QStringLiteral("a\\b"), false);
    ligne("sortie du dossier", QStringLiteral("../../Paul"), false);
    ligne("..", QStringLiteral(".."), false, 1);
    ligne("tabulation", QStringLiteral("Pa\tul"), false, 1);
    ligne("300 octets", QString(150, QChar(0xE9)), false, 1);
}

// An accepted name gets the pupil file and the default parameter file, shows
// in the chooser and is not chosen; a refused one writes nothing anywhere.
void TestEleves::inscrire()
{
    QFETCH(QString, nom);
    QFETCH(bool, inscrit);
    QFETCH(int, messages);
    inscrire(nom);
    QVERIFY(m_banc->boites.erreurs().isEmpty());
    QCOMPARE(m_banc->boites.messages().size(), messages);
    QCOMPARE(m_banc->form->Edit2->text(), nom);
    QVERIFY(QFileInfo(param).isDir());
    QCOMPARE(m_banc->form->ComboBox1->currentText(), QStringLiteral("Qui joue ?"));
    QCOMPARE(m_banc->form->etat().eleve.nom, QString());
    QVERIFY(!m_banc->form->BitBtn1->isEnabled());
    if (!inscrit) {
        QCOMPARE(tousLesFichiers(), QStringList{});
        QCOMPARE(m_banc->form->ComboBox1->count(), 0);
        return;
    }
    QCOMPARE(octetsDe(eleves + nom), fichierNeuf);
    QCOMPARE(octetsDe(param + nom + QStringLiteral(".param")), parametresNeufs);
    QStringList attendus{eleves + nom, param + nom + QStringLiteral(".param")};
    attendus.sort();
    QCOMPARE(tousLesFichiers(), attendus);
    QCOMPARE(itemsDe(m_banc->form->ComboBox1), QStringList{nom});
}

// The second press does nothing visible and touches neither file.
void TestEleves::inscrireDeuxFois()
{
    inscrire(QStringLiteral("Paul"));
    const QByteArray joue = fichierNeuf + "14/12/2024 -> Niveau 1 (C) 0 \xc3\xa0 99 : 7 point(s).\r\n";
    ecrireOctets(eleves + QStringLiteral("Paul"), joue);
    ecrireOctets(param + QStringLiteral("Paul.param"), "oui\r\n");
    inscrire(QStringLiteral("Paul"));
    QCOMPARE(octetsDe(eleves + QStringLiteral("Paul")), joue);
    QCOMPARE(octetsDe(param + QStringLiteral("Paul.param")), QByteArray("oui\r\n"));
    QVERIFY(m_banc->boites.erreurs().isEmpty());
    QVERIFY(m_banc->boites.messages().isEmpty());
    // Another case is Paul's file on a share or under Windows: refused on
    // every system, saying whose name it is, and his file is untouched.
    inscrire(QStringLiteral("PAUL"));
    QCOMPARE(m_banc->form->ComboBox1->count(), 1);
    QCOMPARE(m_banc->boites.messages().size(), 1);
    QVERIFY2(m_banc->boites.messages().constFirst().contains(QStringLiteral("« Paul »")),
             qPrintable(m_banc->boites.messages().constFirst()));
    QCOMPARE(octetsDe(eleves + QStringLiteral("Paul")), joue);
}

void TestEleves::viderLeNom()
{
    QCOMPARE(m_banc->form->Edit2->text(), QStringLiteral("Inscrire nouveau joueur ici."));
    m_banc->form->Button5->click();
    QCOMPARE(tousLesFichiers(), QStringList{});
    QTest::mouseDClick(m_banc->form->Edit2, Qt::LeftButton);
    QCOMPARE(m_banc->form->Edit2->text(), QString());
    m_banc->form->Edit2->setText(QStringLiteral("Paul"));
    QTest::mouseDClick(m_banc->form->Edit2, Qt::LeftButton);
    QCOMPARE(m_banc->form->Edit2->text(), QString());
    m_banc->form->Button5->click();
    QCOMPARE(tousLesFichiers(), QStringList{});
}

void TestEleves::inscriptionRatee_data()
{
    QTest::addColumn<QString>("nom");
    QTest::addColumn<int>("panne"); // -1: none, the name itself fails
    QTest::addColumn<QString>("ou"); // what the fault is laid on

    QTest::newRow("nom du dossier des paramètres") << QStringLiteral("Param") << -1 << QString();
    QTest::newRow("dossier des élèves immuable") << QStringLiteral("Paul") << int(Panne::DossierImmuable)
                                                 << eleves + QStringLiteral("Paul");
    QTest::newRow("dossier des paramètres immuable")
        << QStringLiteral("Paul") << int(Panne::DossierImmuable) << param + QStringLiteral("Paul.param");
    QTest::newRow("dossier à la place du fichier de paramètres")
        << QStringLiteral("Paul") << int(Panne::DossierALaPlace) << param + QStringLiteral("Paul.param");
}

// A registration that cannot be written says so, naming the file, leaves no
// half-registered pupil, and the program goes on: once the fault is gone,
// the same name registers.
void TestEleves::inscriptionRatee()
{
    QFETCH(QString, nom);
    QFETCH(int, panne);
    QFETCH(QString, ou);
    inscrire(QStringLiteral("Zoé"));
    QDir().mkpath(param + QStringLiteral(".ecriture"));
    const QStringList avant = tousLesFichiers();
    std::unique_ptr<Panne> p;
    if (panne >= 0) {
        p = std::make_unique<Panne>(Panne::Sorte(panne), QString());
        p->declencher(ou);
        SAUTER_SI_INDISPONIBLE(*p);
    }
    inscrire(nom);
    QCOMPARE(m_banc->boites.erreurs().size(), 1);
    QVERIFY2(m_banc->boites.erreurs().constFirst().contains(nom), qPrintable(m_banc->boites.erreurs().constFirst()));
    if (p)
        p->lever();
    QCOMPARE(tousLesFichiers(), avant);
    QCOMPARE(itemsDe(m_banc->form->ComboBox1), QStringList{QStringLiteral("Zoé")});
    if (!p)
        return;
    QDir().rmdir(param + QStringLiteral("Paul.param/dedans"));
    QDir().rmdir(param + QStringLiteral("Paul.param"));
    inscrire(nom);
    QCOMPARE(m_banc->boites.erreurs().size(), 1);
    QCOMPARE(octetsDe(param + QStringLiteral("Paul.param")), parametresNeufs);
    QCOMPARE(m_banc->form->ComboBox1->count(), 2);
}

void TestEleves::choisir_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<bool>("charge");
    QTest::newRow("un élève") << QStringLiteral("Paul") << true;
    QTest::newRow("début d'un nom") << QStringLiteral("Pau") << false;
    QTest::newRow("dossier des paramètres") << QStringLiteral("Param") << false;
    QTest::newRow("fichier d'un sous-dossier") << QStringLiteral("sous/Paul") << false;
    QTest::newRow("fichier hors du dossier") << QStringLiteral("../VORLAN/Paul") << false;
    QTest::newRow("vide") << QString() << false;
}

// A name that is a pupil file loads it and its parameters; any other text
// empties the history and becomes the pupil in play, leaving "Jouer" and
// the caption as they were.
void TestEleves::choisir()
{
    QFETCH(QString, texte);
    QFETCH(bool, charge);
    inscrire(QStringLiteral("Paul"));
    ecrireOctets(eleves + QStringLiteral("sous/Paul"), fichierNeuf);
    QCOMPARE(m_banc->form->etat().eleve.parametres, ParametresIndividuels());
    m_banc->form->Memo1->setPlainText(QStringLiteral("ancien"));
    m_banc->form->ComboBox1->setEditText(texte);
    QCOMPARE(m_banc->form->etat().eleve.nom, texte);
    QVERIFY(m_banc->boites.erreurs().isEmpty());
    if (!charge) {
        QCOMPARE(m_banc->form->Memo1->toPlainText(), QString());
        QVERIFY(!m_banc->form->BitBtn1->isEnabled());
        QCOMPARE(m_banc->form->windowTitle(), QStringLiteral("Compléter des suites numériques."));
        QCOMPARE(m_banc->form->etat().eleve.parametres, ParametresIndividuels());
        return;
    }
    QCOMPARE(m_banc->form->Memo1->toPlainText(), QStringLiteral("Tes résultats :"));
    QVERIFY(m_banc->form->BitBtn1->isEnabled());
    QCOMPARE(m_banc->form->windowTitle(),
             QStringLiteral(" Compléter des suites de nombres. Tu es Paul et tu joues au niveau 1."));
    QCOMPARE(m_banc->form->etat().eleve.niveau, 1);
    QCOMPARE(m_banc->form->etat().eleve.parametres, fichierParam::nouvelEleve());
}

// Each key reloads; while the text is not a whole name the history is empty
// and "Jouer" keeps its state.
void TestEleves::taperLeNom()
{
    inscrire(QStringLiteral("Paul"));
    ecrireOctets(eleves + QStringLiteral("Paul"), "*_*\r\n3\r\nTes r\xc3\xa9sultats :\r\nligne\r\n");
    QLineEdit *saisie = m_banc->form->ComboBox1->lineEdit();
    saisie->selectAll();
    QTest::keyClicks(saisie, QStringLiteral("Pau"));
    QCOMPARE(m_banc->form->etat().eleve.nom, QStringLiteral("Pau"));
    QVERIFY(!m_banc->form->BitBtn1->isEnabled());
    QTest::keyClicks(saisie, QStringLiteral("L"));
    QCOMPARE(m_banc->form->etat().eleve.nom, QStringLiteral("PauL"));
    QTest::keyClick(saisie, Qt::Key_Backspace);
    QTest::keyClicks(saisie, QStringLiteral("l"));
    QCOMPARE(m_banc->form->etat().eleve.nom, QStringLiteral("Paul"));
    QCOMPARE(m_banc->form->etat().eleve.niveau, 3);
    QCOMPARE(m_banc->form->Memo1->toPlainText(), QStringLiteral("Tes résultats :\nligne"));
    QVERIFY(m_banc->form->BitBtn1->isEnabled());
    QTest::keyClick(saisie, Qt::Key_Backspace);
    QCOMPARE(m_banc->form->Memo1->toPlainText(), QString());
    QVERIFY(m_banc->form->BitBtn1->isEnabled());
    QCOMPARE(itemsDe(m_banc->form->ComboBox1), QStringList{QStringLiteral("Paul")});
}

void TestEleves::fichierIllisible_data()
{
    QTest::addColumn<QByteArray>("octets");
    QTest::newRow("lettres en ligne 2") << QByteArray("*_*\r\ntrois\r\nTes r\xc3\xa9sultats :\r\n");
    QTest::newRow("une seule ligne") << QByteArray("*_*\r\n");
    QTest::newRow("fichier vide") << QByteArray();
}

// A file that does not load says why and is never written over: its pupil is
// not chosen, "Jouer" is off, and a game recorded then writes nothing.
void TestEleves::fichierIllisible()
{
    QFETCH(QByteArray, octets);
    inscrire(QStringLiteral("Paul"));
    ecrireOctets(eleves + QStringLiteral("Paul"), "*_*\r\n3\r\nTes r\xc3\xa9sultats :\r\n");
    ParametresIndividuels propres = fichierParam::nouvelEleve();
    poserLigne(propres, 0, QStringLiteral("oui"));
    ecrireOctets(param + QStringLiteral("Paul.param"), octetsLignes(lignesDuJeu(propres)));
    ecrireOctets(eleves + QStringLiteral("Abîmé"), octets);
    m_banc->form->partie().listerEleves();
    choisir(QStringLiteral("Paul"));
    // A game under way: the chooser, hidden by the game, still takes a text.
    FenetreTest &f = *m_banc->form;
    f.partie().jouer();
    f.partie().commencer();
    marquer(f, 3);
    const QString legende = m_banc->form->windowTitle();
    ecrireOctets(param + QStringLiteral("Abîmé.param"), "non\r\n");

    choisir(QStringLiteral("Abîmé"));
    QCOMPARE(m_banc->boites.erreurs().size(), 1);
    const QString erreur = m_banc->boites.erreurs().constFirst();
    QVERIFY2(erreur.contains(QDir::toNativeSeparators(eleves + QStringLiteral("Abîmé"))), qPrintable(erreur));
    QCOMPARE(m_banc->form->etat().eleve.nom, QString());
    QVERIFY(!m_banc->form->BitBtn1->isEnabled());
    QCOMPARE(m_banc->form->Memo1->toPlainText(), QString());
    QCOMPARE(m_banc->form->etat().eleve.niveau, 3);
    QCOMPARE(m_banc->form->windowTitle(), legende);
    QCOMPARE(lignesDuJeu(m_banc->form->etat().eleve.parametres).at(0), QStringLiteral("oui"));

    // The game that was under way records nothing into the damaged file,
    // neither when a command leaves it nor when the window closes.
    QCOMPARE(f.etat().points, 3);
    f.partie().changerJoueur();
    QCOMPARE(octetsDe(eleves + QStringLiteral("Abîmé")), octets);
    choisir(QStringLiteral("Paul"));
    f.partie().jouer();
    f.partie().commencer();
    marquer(f, 5);
    choisir(QStringLiteral("Abîmé"));
    QCOMPARE(f.etat().points, 5);
    f.partie().fermer();
    QCOMPARE(octetsDe(eleves + QStringLiteral("Abîmé")), octets);
    QCOMPARE(m_banc->boites.erreurs().size(), 2);
    QCOMPARE(m_banc->boites.erreurs().at(1), erreur);
}

// During a game: the clock stops, the game so far is recorded, and the start
// panel comes back with "Jouer" on and the same pupil chosen.
void TestEleves::changerDeJoueur()
{
    inscrire(QStringLiteral("Paul"));
    choisir(QStringLiteral("Paul"));
    FenetreTest &f = *m_banc->form;
    f.partie().jouer();
    f.partie().commencer();
    marquer(f, 7);
    QVERIFY(f.Entree->isHidden());
    QVERIFY(!f.BitBtn1->isEnabled());
    QVERIFY(f.Timer2->isActive());
    m_banc->form->MenuItem6->trigger();
    QVERIFY(!m_banc->form->Timer2->isActive());
    QCOMPARE(fichierTexte::lireLignes(eleves + QStringLiteral("Paul")).size(), 4);
    const EtatJeu &e = f.etat();
    QCOMPARE(e.points, 0);
    QCOMPARE(e.horloge.cumul, 200);
    QVERIFY(m_banc->form->BitBtn1->isEnabled());
    QVERIFY(!m_banc->form->Entree->isHidden());
    QCOMPARE(e.eleve.nom, QStringLiteral("Paul"));
    QVERIFY(m_banc->boites.erreurs().isEmpty());
}

void TestEleves::niveauDecideAilleurs_data()
{
    QTest::addColumn<QString>("pendant");  // what happens to the file during the game
    QTest::addColumn<bool>("suivant");     // « Niveau suivant » as the game begins
    QTest::addColumn<int>("points");
    QTest::addColumn<int>("attendu");
    QTest::newRow("gagnée") << "" << false << 10 << 6;
    QTest::newRow("perdue") << "" << false << 3 << 5;
    QTest::newRow("gagnée après « Niveau suivant »") << "" << true << 10 << 7;
    QTest::newRow("perdue après « Niveau suivant »") << "" << true << 3 << 6;
    QTest::newRow("gagnée, le maître met 12 pendant la partie") << "maître" << false << 10 << 12;
    QTest::newRow("perdue, le maître met 12 pendant la partie") << "maître" << false << 3 << 12;
    QTest::newRow("« Niveau suivant », le maître met 12") << "maître" << true << 10 << 12;
    // Level 5 won twice is level 6, not 7.
    QTest::newRow("gagnée, un autre poste a enregistré une partie gagnée")
        << "autre poste" << false << 10 << 6;
}

// A level the teacher set, or another PC's save, while the pupil played
// stands: the game's line is added and nothing moves the level.
void TestEleves::niveauDecideAilleurs()
{
    QFETCH(QString, pendant);
    QFETCH(bool, suivant);
    QFETCH(int, points);
    QFETCH(int, attendu);
    inscrire(QStringLiteral("Paul"));
    gestionEleves::changerNiveau(dossierClasse, QStringLiteral("Paul"), 5);
    m_banc->form->partie().listerEleves();
    choisir(QStringLiteral("Paul"));
    FenetreTest &f = *m_banc->form;
    QCOMPARE(f.etat().eleve.niveau, 5);
    f.partie().jouer();
    f.partie().commencer();
    if (suivant)
        f.partie().niveauSuivant();
    marquer(f, points);
    if (pendant == QStringLiteral("maître"))
        gestionEleves::changerNiveau(dossierClasse, QStringLiteral("Paul"), 12);
    else if (!pendant.isEmpty())
        enregistrement::enregistrerPartie(dossierClasse, QStringLiteral("Paul"), QStringLiteral("autre poste"), true);
    laisserPasser(f, dureePartie::ticsParPartie);
    QVERIFY(m_banc->boites.erreurs().isEmpty());
    const fichierEleve::Contenu c = fichiersEleve::lireEleve(dossierClasse.eleve(QStringLiteral("Paul")));
    QCOMPARE(c.niveau, attendu);
    QVERIFY2(c.derniereLigne.endsWith(QStringLiteral(": %1 point(s).").arg(points)), qPrintable(c.derniereLigne));
    QCOMPARE(f.etat().eleve.niveau, attendu);
}

// On the start panel, with no pupil ever chosen: nothing is written, "Jouer"
// comes on all the same.
void TestEleves::changerDeJoueurSansPartie()
{
    inscrire(QStringLiteral("Paul"));
    const QStringList avant = tousLesFichiers();
    m_banc->form->MenuItem6->trigger();
    QVERIFY(m_banc->form->BitBtn1->isEnabled());
    QCOMPARE(tousLesFichiers(), avant);
    QCOMPARE(octetsDe(eleves + QStringLiteral("Paul")), fichierNeuf);
    QVERIFY(m_banc->boites.erreurs().isEmpty());
}

void TestEleves::ecran()
{
    m_banc->form->ajusterLargeursPour(1280);
    inscrire(QStringLiteral("Zoé"));
    inscrire(QStringLiteral("Paul"));
    ecrireOctets(eleves + QStringLiteral("Paul"),
                 "*_*\r\n5\r\nTes r\xc3\xa9sultats :\r\n"
                 "14/12/2024 -> Niveau 3 (C) 0 \xc3\xa0 99 : 11 point(s).\r\n"
                 "15/12/2024 -> Niveau 4 (D) 0 \xc3\xa0 99 : 12 point(s).\r\n"
                 "16/12/2024 -> Niveau 5 (C) 0 \xc3\xa0 99 : 6 point(s).\r\n"
                 "17/12/2024 ->  Suites croissantes -> (+2)  de 0 \xc3\xa0 99 : 5 point(s).\r\n");
    choisir(QStringLiteral("Paul"));
    enregistrerEcran(m_banc->form.get(), QStringLiteral("eleve-choisi"));
    QVERIFY(m_banc->form->BitBtn1->isEnabled());
}

QTEST_MAIN(TestEleves)
#include "tst_eleves.moc"
