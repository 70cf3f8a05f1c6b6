// A pupil without a mouse, or with a screen reader: the whole row from the
// keyboard, Tab among the boxes to fill, Enter on the start panel and the
// buttons, the menu keys, where the keyboard goes after each screen, and the
// names, roles and announcements assistive tools read.

#include "fenetre/acces.h"
#include "commun/annonces.h"
#include "outilsRangee.h"
#include "classe/classe.h"
#include "classe/dureesClasse.h"
#include "ecrans/ecranAccueil.h"
#include "enseignant/fenetreClasse.h"
#include "enseignant/panneauProgression.h"
#include "regles/saisie.h"

#include <QAbstractItemModel>
#include <QAccessible>
#include <QApplication>
#include <QDialogButtonBox>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSpinBox>
#include <QSplitter>
#include <QTableView>

namespace {

QWidget *clavier() { return QApplication::focusWidget(); }

// The changes sent to assistive tools while a recorder lives.
QList<QPair<QObject *, QAccessible::Event>> annoncesRecues;

// What the notification said each time it showed.
QStringList ditsRecus;

struct Enregistreur
{
    Enregistreur()
    {
        annoncesRecues.clear();
        ditsRecus.clear();
        m_avant = annonces::remplacerEnvoi([](QObject *o, QAccessible::Event e) {
            annoncesRecues.append({o, e});
            if (o == annonces::porteVoix() && e == QAccessible::ObjectShow)
                ditsRecus.append(QAccessible::queryAccessibleInterface(o)->text(QAccessible::Name));
        });
    }
    ~Enregistreur() { annonces::remplacerEnvoi(m_avant); }
    annonces::Envoi m_avant;
};

QString nomAccessible(QWidget *w)
{
    QAccessibleInterface *i = QAccessible::queryAccessibleInterface(w);
    return i ? i->text(QAccessible::Name) : QString();
}

// Every event Qt sends to assistive tools, its own included, while a spy lives.
struct EvenementVu
{
    QPointer<QObject> objet;
    QAccessible::Event genre;
    QString texte; // the text inserted or put in place, for a text event
};
QList<EvenementVu> evenementsVus;

struct EspionAcces
{
    EspionAcces()
    {
        evenementsVus.clear();
        QAccessible::installUpdateHandler([](QAccessibleEvent *e) {
            QString texte;
            if (e->type() == QAccessible::TextInserted)
                texte = static_cast<QAccessibleTextInsertEvent *>(e)->textInserted();
            else if (e->type() == QAccessible::TextUpdated)
                texte = static_cast<QAccessibleTextUpdateEvent *>(e)->textInserted();
            evenementsVus.append({e->object(), e->type(), texte});
        });
        QAccessible::setActive(true);
    }
    ~EspionAcces()
    {
        QAccessible::setActive(false);
        QAccessible::installUpdateHandler(nullptr);
    }
    qsizetype compter(QObject *o, QAccessible::Event genre) const
    {
        return std::count_if(evenementsVus.cbegin(), evenementsVus.cend(),
                             [&](const EvenementVu &v) { return v.objet == o && v.genre == genre; });
    }
};

// A control on show lies whole under a panel shown above its screen.
bool couvert(FenetreTest &f, QWidget *w)
{
    const QList<QWidget *> panneaux{f.Param, f.Entree, f.Fini};
    QWidget *client = f.centralWidget();
    const QRect r(w->mapTo(client, QPoint(0, 0)), w->size());
    for (QWidget *p : panneaux) {
        if (!p->isVisible() || p == w || p->isAncestorOf(w))
            continue;
        // Above: a later sibling in the client area, or the raised parameter panel.
        QWidget *ecran = w;
        while (ecran->parentWidget() != client)
            ecran = ecran->parentWidget();
        if (client->children().indexOf(p) < client->children().indexOf(ecran))
            continue;
        if (p->geometry().contains(r))
            return true;
    }
    return false;
}

} // namespace

class TestAcces : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void partieAuClavier();
    void tabulation_data();
    void tabulation();
    void entreeUneFoisParRangee();
    void inscrireAuClavier();
    void historiqueEnLecture();
    void touchesDuMenu_data();
    void touchesDuMenu();
    void soulignementAvecAlt();
    void clavierApresChaqueEcran();
    void nomsEtRoles_data();
    void nomsEtRoles();
    void nomsDesCases();
    void scoreEtFinAnnonces();
    void horlogeSilencieuse();
    void cadreFocus();
    void finSansHorlogeParEntree();
    void reponsesJamaisDansLesCases_data();
    void reponsesJamaisDansLesCases();
    void aucunControleCouvert_data();
    void aucunControleCouvert();
    void tabulationSansCasesCachees();
    void pasDePartieSansJoueur();
    void echapQuitteLesPanneaux_data();
    void echapQuitteLesPanneaux();
    void nomsDesNoeuds_data();
    void nomsDesNoeuds();
    void choixNommesParEtiquette();
    void operateurEtPartDeVides();
    void nomsDuTableauDeClasse();
    void menuAuClavierSouligne();
    void phraseRangee_data();
    void phraseRangee();
    void rangeeDiteApresCeQuiSeDit();
    void flechesSurLaRangee();
    void fausseOublieeEnTapant();
    void echapParametresEnJeu();
    void tabulationPanneauFin();
    void listeDitSaValeur();
    void ordreDesParametres();

private:
    std::unique_ptr<FenetreDeTest> m_banc;
    FenetreTest &f() { return m_banc->f(); }
    void montrer()
    {
        f().show();
        QVERIFY(QTest::qWaitForWindowActive(&f()));
    }
};

void TestAcces::init() { m_banc = std::make_unique<FenetreDeTest>(); }

void TestAcces::cleanup() { m_banc.reset(); }

void TestAcces::partieAuClavier()
{
    f().classe().inscrire(QStringLiteral("Paul"));
    f().partie().listerEleves();
    montrer();
    QCOMPARE(clavier(), f().ComboBox1);
    QTest::keyClicks(clavier(), QStringLiteral("Paul"));
    QTest::keyClick(clavier(), Qt::Key_Return);
    QCOMPARE(f().etat().eleve.nom, QStringLiteral("Paul"));
    QCOMPARE(clavier(), f().BitBtn1);
    QTest::keyClick(clavier(), Qt::Key_Return); // Jouer
    QCOMPARE(clavier(), f().BitBtn8);
    QTest::keyClick(clavier(), Qt::Key_Return); // Commencer
    QVERIFY(f().BitBtn6->isVisible());

    // Type each answer, Tab to the next box to fill, Enter on the last.
    const QList<QLineEdit *> aRemplir = f().jeu()->rangee()->casesARemplir();
    QVERIFY(!aRemplir.isEmpty());
    for (qsizetype i = 0; i < aRemplir.size(); ++i) {
        QLineEdit *c = aRemplir.at(i);
        QCOMPARE(clavier(), c);
        const int k = c->objectName().mid(6).toInt();
        QTest::keyClicks(c, QString::number(f().etat().valeurs.at(k - 1)));
        if (i + 1 < aRemplir.size())
            QTest::keyClick(c, Qt::Key_Tab);
    }
    QTest::keyClick(clavier(), Qt::Key_Return);
    // Checked once the box's key is handled.
    QCoreApplication::processEvents();
    QCOMPARE(f().etat().points, 1);
    for (QLineEdit *c : aRemplir)
        QCOMPARE(couleurDe(c), vert);
}

void TestAcces::tabulation_data()
{
    QTest::addColumn<QList<int>>("donnees");
    QTest::addColumn<QList<int>>("ordre"); // boxes reached by Tab from the first to fill

    QTest::newRow("données au milieu") << QList<int>{2, 3} << QList<int>{1, 4, 5, 6, 1};
    QTest::newRow("données aux deux bouts") << QList<int>{1, 6} << QList<int>{2, 3, 4, 5, 2};
    QTest::newRow("une seule case à remplir") << QList<int>{1, 2, 3, 5, 6} << QList<int>{4, 4};
    QTest::newRow("aucune donnée") << QList<int>{} << QList<int>{1, 2, 3, 4, 5, 6, 1};
}

void TestAcces::tabulation()
{
    QFETCH(QList<int>, donnees);
    QFETCH(QList<int>, ordre);
    montrer();
    // The game screen on show, no panel over it.
    f().Entree->hide();
    f().jeu()->show();
    RangeeCases *r = f().jeu()->rangee();
    r->creerCases(6, QStringLiteral("Arial"));
    r->montrerRangee({{3, 5, 7, 9, 11, 13}, donnees, 3});
    // Given boxes are passed by Tab; the arrows reach them (flechesSurLaRangee).
    for (int k : donnees)
        QVERIFY(!(f().caseRangee(k)->focusPolicy() & Qt::TabFocus));
    for (int i = 0; i < ordre.size(); ++i) {
        QCOMPARE(clavier(), f().caseRangee(ordre.at(i)));
        QTest::keyClick(clavier(), Qt::Key_Tab);
    }
    // Shift+Tab goes back the same way.
    f().caseRangee(ordre.first())->setFocus();
    for (int i = int(ordre.size()) - 1; i >= 0; --i) {
        QCOMPARE(clavier(), f().caseRangee(ordre.at(i)));
        QTest::keyClick(clavier(), Qt::Key_Tab, Qt::ShiftModifier);
    }
}

void TestAcces::entreeUneFoisParRangee()
{
    montrer();
    commencerNiveau(f(), 1);
    repondreJuste(f());
    QSignalSpy verifiees(&f().partie(), &Partie::rangeeVerifiee);
    QTest::keyClick(clavier(), Qt::Key_Return);
    QCoreApplication::processEvents();
    // Again during the pause: the row counts once.
    QTest::keyClick(clavier(), Qt::Key_Enter);
    QCoreApplication::processEvents();
    QCOMPARE(f().etat().points, 1);
    // Without "Vérifier" on show, Enter in a box checks nothing.
    f().BitBtn6->hide();
    finirPause(f());
    QTest::keyClick(f().jeu()->rangee()->casesARemplir().value(0), Qt::Key_Return);
    QCoreApplication::processEvents();
    QCOMPARE(verifiees.size(), 1);
}

void TestAcces::inscrireAuClavier()
{
    montrer();
    f().Edit2->setFocus(Qt::TabFocusReason);
    // The invitation is selected: typing replaces it.
    QTest::keyClicks(f().Edit2, QStringLiteral("Zoe"));
    QTest::keyClick(f().Edit2, Qt::Key_Return);
    QVERIFY(f().classe().aUnFichier(QStringLiteral("Zoe")));
    QVERIFY(itemsDe(f().ComboBox1).contains(QStringLiteral("Zoe")));
}

void TestAcces::historiqueEnLecture()
{
    montrer();
    f().Memo1->setPlainText(QStringLiteral("une ligne"));
    f().Memo1->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(f().Memo1, QStringLiteral("x"));
    QTest::keyClick(f().Memo1, Qt::Key_Tab);
    QCOMPARE(f().Memo1->toPlainText(), QStringLiteral("une ligne"));
    QVERIFY(clavier() != f().Memo1);
}

void TestAcces::touchesDuMenu_data()
{
    QTest::addColumn<QString>("objet");
    QTest::addColumn<QKeySequence>("mnemonique");
    QTest::newRow("Fichier") << "MenuItem3" << QKeySequence(Qt::ALT | Qt::Key_F);
    QTest::newRow("Différencier") << "MenuItem7" << QKeySequence(Qt::ALT | Qt::Key_D);
    QTest::newRow("Information") << "MenuItem1" << QKeySequence(Qt::ALT | Qt::Key_I);
    QTest::newRow("Niveau précédent") << "MenuItem5" << QKeySequence(Qt::ALT | Qt::Key_P);
    QTest::newRow("Niveau suivant") << "MenuItem9" << QKeySequence(Qt::ALT | Qt::Key_S);
    QTest::newRow("Changer de joueur") << "MenuItem6" << QKeySequence(Qt::ALT | Qt::Key_C);
    QTest::newRow("Quitter") << "MenuItem4" << QKeySequence(Qt::ALT | Qt::Key_Q);
    QTest::newRow("Paramètres individuels") << "MenuItem8" << QKeySequence(Qt::ALT | Qt::Key_P);
    QTest::newRow("A propos") << "MenuItem2" << QKeySequence(Qt::ALT | Qt::Key_A);
    QTest::newRow("Classe") << "MenuClasse" << QKeySequence(Qt::ALT | Qt::Key_C);
    QTest::newRow("Tableau de la classe") << "MenuTableauClasse" << QKeySequence(Qt::ALT | Qt::Key_T);
}

void TestAcces::touchesDuMenu()
{
    QFETCH(QString, objet);
    QFETCH(QKeySequence, mnemonique);
    QString texte;
    if (auto *m = f().findChild<QMenu *>(objet))
        texte = m->title();
    else
        texte = f().findChild<QAction *>(objet)->text();
    QCOMPARE(QKeySequence::mnemonic(texte), mnemonique);
}

void TestAcces::soulignementAvecAlt()
{
    // The menu bar looks as designed until Alt is held.
    montrer();
    const QStyle *style = f().menuBar()->style();
    QCOMPARE(style->styleHint(QStyle::SH_UnderlineShortcut, nullptr, f().menuBar()), 0);
    QTest::keyPress(clavier(), Qt::Key_Alt);
    QCOMPARE(style->styleHint(QStyle::SH_UnderlineShortcut, nullptr, f().menuBar()), 1);
    QTest::keyRelease(clavier(), Qt::Key_Alt);
    QCOMPARE(style->styleHint(QStyle::SH_UnderlineShortcut, nullptr, f().menuBar()), 0);
}

void TestAcces::clavierApresChaqueEcran()
{
    f().classe().inscrire(QStringLiteral("Paul"));
    f().partie().listerEleves();
    montrer();
    QCOMPARE(f().MenuItem4->shortcut(), QKeySequence(QKeySequence::Quit));
    f().partie().choisirEleve(QStringLiteral("Paul"));
    f().BitBtn1->click();
    QCOMPARE(clavier(), f().BitBtn8);
    f().BitBtn8->click();
    f().MenuItem9->trigger(); // Niveau suivant, during a game
    QCOMPARE(clavier(), f().BitBtn8);
    f().BitBtn8->click();
    for (int i = 0; i < dureePartie::ticsParPartie; ++i)
        f().partie().ticHorloge();
    QVERIFY(f().Fini->isVisible());
    QCOMPARE(clavier(), f().BitBtn2);
    QTest::keyClick(clavier(), Qt::Key_Return); // Continuer
    QCOMPARE(clavier(), f().BitBtn8);
    QVERIFY(clavier() != f().ComboBox5);
    f().MenuItem5->trigger(); // Niveau précédent, before the game starts
    QCOMPARE(clavier(), f().BitBtn8);
    f().MenuItem6->trigger(); // Changer de joueur
    QCOMPARE(clavier(), f().ComboBox1);
}

void TestAcces::nomsEtRoles_data()
{
    QTest::addColumn<QString>("objet");
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QAccessible::Role>("role");
    QTest::addColumn<QString>("etiquette"); // a chooser's label
    const auto ligne = [](const char *objet, const char *nom, QAccessible::Role role, const char *etiquette = "") {
        QTest::newRow(objet) << QString::fromLatin1(objet) << QString::fromUtf8(nom) << role
                             << QString::fromLatin1(etiquette);
    };
    ligne("ComboBox1", "Qui joue ?", QAccessible::ComboBox);
    ligne("Memo1", "Résultats du joueur", QAccessible::EditableText);
    ligne("BitBtn1", "Jouer", QAccessible::Button);
    ligne("Edit2", "Nom du nouveau joueur", QAccessible::EditableText);
    ligne("Button5", "Inscrire", QAccessible::Button);
    ligne("Image1", "Emblème de Suites", QAccessible::Graphic);
    ligne("Image2", "Flèche", QAccessible::Graphic);
    ligne("gauge", "Score", QAccessible::StaticText);
    ligne("Label1", "Tu complètes les suites numériques proposées. ", QAccessible::StaticText);
    ligne("Label2", "Opérateur de la suite", QAccessible::StaticText);
    ligne("Label12", "Durée du jeu : environ 4 mn.", QAccessible::StaticText);
    ligne("Label13", "Changer ici la police de caractères.", QAccessible::StaticText);
    ligne("ComboBox5", "Police des chiffres", QAccessible::ComboBox, "Label13");
    ligne("BitBtn6", "Vérifier", QAccessible::Button);
    ligne("BitBtn8", "Commencer", QAccessible::Button);
    ligne("GroupBox1", "Suite à compléter", QAccessible::Grouping);
    ligne("BitBtn2", "Continuer", QAccessible::Button);
    ligne("BitBtn3", "Autre joueur", QAccessible::Button);
    ligne("BitBtn4", "Quitter", QAccessible::Button);
    ligne("TrackBar1", "Nombre total de cases", QAccessible::Slider);
    ligne("TrackBar2", "Part de cases vides", QAccessible::Slider);
    ligne("ComboBox2", "Écart entre les nombres", QAccessible::ComboBox, "Label9");
    ligne("ComboBox3", "Type de suite", QAccessible::ComboBox, "Label10");
    ligne("Edit3", "Nombre de départ", QAccessible::EditableText);
    ligne("Edit4", "Nombre d'arrivée", QAccessible::EditableText);
    // Not by Label11, which holds the range's texts too.
    ligne("ComboBox4", "Afficher l'opérateur ?", QAccessible::ComboBox);
    ligne("BitBtn10", "Différencier avec ces paramètres", QAccessible::Button);
    ligne("BitBtn5", "Ne pas différencier", QAccessible::Button);
    ligne("BitBtn7", "Ne rien changer", QAccessible::Button);
}

void TestAcces::nomsEtRoles()
{
    QFETCH(QString, objet);
    QFETCH(QString, nom);
    QFETCH(QAccessible::Role, role);
    auto *w = f().findChild<QWidget *>(objet);
    QVERIFY(w);
    QAccessibleInterface *i = QAccessible::queryAccessibleInterface(w);
    QVERIFY(i);
    QCOMPARE(i->role(), role);
    if (role != QAccessible::ComboBox) {
        QCOMPARE(i->text(QAccessible::Name), nom);
        return;
    }
    // A chooser: Qt on Linux gives its text as its name and its label
    // through a relation; elsewhere its own name.
    QCOMPARE(w->accessibleName(), nom);
    QFETCH(QString, etiquette);
    if (etiquette.isEmpty())
        QVERIFY(!i->text(QAccessible::Description).isEmpty());
    else {
        const auto liens = i->relations(QAccessible::Label);
        QCOMPARE(liens.size(), 1);
        QCOMPARE(liens.first().first->object()->objectName(), etiquette);
    }
}

void TestAcces::nomsDesCases()
{
    RangeeCases *r = f().jeu()->rangee();
    r->creerCases(8, QStringLiteral("Arial"));
    r->montrerRangee({{10, 14, 18, 22, 26, 30, 34, 38}, {2, 5}, 10});
    QCOMPARE(nomAccessible(f().caseRangee(2)), QStringLiteral("case 2, donnée : 14"));
    QCOMPARE(nomAccessible(f().caseRangee(3)), QStringLiteral("case 3 sur 8, à remplir"));
    QCOMPARE(QAccessible::queryAccessibleInterface(f().caseRangee(3))->role(), QAccessible::EditableText);
    Enregistreur enregistreur;
    r->colorerVerification({true, true, false});
    QCOMPARE(QAccessible::queryAccessibleInterface(f().caseRangee(1))->text(QAccessible::Description),
             QStringLiteral("juste"));
    QCOMPARE(QAccessible::queryAccessibleInterface(f().caseRangee(3))->text(QAccessible::Description),
             QStringLiteral("fausse"));
    // Said as well, every box checked in one sentence.
    QCoreApplication::processEvents();
    QCOMPARE(ditsRecus, QStringList{QStringLiteral("case 1 juste, case 3 fausse.")});
}

void TestAcces::scoreEtFinAnnonces()
{
    Enregistreur enregistreur;
    commencerNiveau(f(), 1);
    repondreJuste(f());
    f().verifierRangee();
    QCOMPARE(nomAccessible(f().gauge), QStringLiteral("Score : 1 point"));
    QVERIFY(annoncesRecues.contains({f().gauge, QAccessible::NameChanged}));
    f().partie().ticHorloge();
    QCOMPARE(QAccessible::queryAccessibleInterface(f().gauge)->text(QAccessible::Description),
             acces::texteJauge({1}, 1));
    QCOMPARE(acces::texteJauge({50}, 7), QStringLiteral("7 points, temps écoulé : 50 %"));
    annoncesRecues.clear();
    for (int i = 1; i < dureePartie::ticsParPartie; ++i)
        f().partie().ticHorloge();
    QVERIFY(annoncesRecues.contains({f().Fini, QAccessible::NameChanged}));
    QVERIFY(nomAccessible(f().Fini).startsWith(QStringLiteral("C'est fini pour cette fois.")));
    // Said aloud by the notification, which screen readers speak as it shows.
    QCoreApplication::processEvents();
    QVERIFY(ditsRecus.value(0).endsWith(QStringLiteral("C'est fini pour cette fois. Score : 1 point")));
}

void TestAcces::horlogeSilencieuse()
{
    // A whole game: the score is told once per point, the time gone by never.
    commencerNiveau(f(), 1);
    Enregistreur enregistreur;
    EspionAcces espion;
    for (int i = 0; i < dureePartie::ticsParPartie; ++i) {
        if (i == 10 || i == 40) {
            repondreJuste(f());
            f().verifierRangee();
            finirPause(f());
        }
        f().partie().ticHorloge();
        QCoreApplication::processEvents();
        // As if each text had had the time to be said.
        annonces::finirAttente();
    }
    QCOMPARE(espion.compter(f().gauge, QAccessible::DescriptionChanged), 0);
    QCOMPARE(espion.compter(f().gauge, QAccessible::NameChanged), 0); // Qt's own
    QCOMPARE(std::count(annoncesRecues.cbegin(), annoncesRecues.cend(),
                        qMakePair(static_cast<QObject *>(f().gauge), QAccessible::NameChanged)),
             2);
    QCOMPARE(QAccessible::queryAccessibleInterface(f().gauge)->text(QAccessible::Description),
             acces::texteJauge({PartFaite::entiere}, 2));
    QCOMPARE(ditsRecus.size(), 3); // two checks with their score, then the end
    QVERIFY(ditsRecus.at(0).endsWith(QStringLiteral("Score : 1 point.")));
    QVERIFY(ditsRecus.at(1).endsWith(QStringLiteral("Score : 2 points.")));
    QVERIFY(ditsRecus.at(0).contains(QStringLiteral(" juste")));
}

void TestAcces::cadreFocus()
{
    montrer();
    auto *cadre = f().findChild<QWidget *>(QStringLiteral("CadreFocus"));
    QVERIFY(cadre);
    f().BitBtn1->setEnabled(true);
    f().BitBtn1->setFocus(Qt::TabFocusReason);
    // Only once the keyboard is used: with the mouse, the window looks as designed.
    QVERIFY(!cadre->isVisible());
    QTest::keyClick(f().BitBtn1, Qt::Key_Shift);
    QVERIFY(cadre->isVisible());
    QCOMPARE(cadre->parentWidget(), f().Entree);
    QCOMPARE(cadre->geometry(), f().BitBtn1->geometry().adjusted(-2, -2, 2, 2));
    // White, 2 pixels of black, white, over the button's edge.
    const QImage image = f().Entree->grab().toImage();
    const QRect b = f().BitBtn1->geometry();
    const int y = b.center().y();
    const QList<QColor> bandes{image.pixelColor(b.left() - 2, y), image.pixelColor(b.left() - 1, y),
                               image.pixelColor(b.left(), y), image.pixelColor(b.left() + 1, y)};
    QCOMPARE(bandes, (QList<QColor>{Qt::white, Qt::black, Qt::black, Qt::white}));
    // It follows the keyboard into the row, above the dark panel.
    commencerNiveau(f(), 1);
    QCOMPARE(cadre->parentWidget(), f().Panel1);
    QCOMPARE(cadre->geometry(), clavier()->geometry().adjusted(-2, -2, 2, 2));
    QTest::mouseClick(clavier(), Qt::LeftButton);
    QVERIFY(!cadre->isVisible());
    QTest::keyClick(clavier(), Qt::Key_Shift);
    QVERIFY(cadre->isVisible());
    f().Label1->setFocus();
    QVERIFY(!cadre->isVisible());
}

void TestAcces::finSansHorlogeParEntree()
{
    // Enter in the last box of a game without clock ends the game, which
    // removes that box: after its key, never inside it.
    f().classe().inscrire(QStringLiteral("Paul"));
    DureesClasse(f().classe().dossier()).definirDuree(QStringLiteral("Paul"), {DureePartie::Mode::SansHorloge, 2});
    f().partie().listerEleves();
    montrer();
    f().partie().choisirEleve(QStringLiteral("Paul"));
    for (int partie = 0; partie < 2; ++partie) {
        f().BitBtn1->isVisible() ? f().BitBtn1->click() : f().BitBtn2->click();
        QTest::keyClick(clavier(), Qt::Key_Return); // Commencer
        for (int rangee = 1; rangee <= 2; ++rangee) {
            const QList<QLineEdit *> aRemplir = f().jeu()->rangee()->casesARemplir();
            for (QLineEdit *c : aRemplir) {
                const int k = c->objectName().mid(6).toInt();
                c->setFocus();
                QTest::keyClicks(c, QString::number(f().etat().valeurs.at(k - 1)));
            }
            QPointer<QLineEdit> derniere = aRemplir.last();
            QTest::keyClick(derniere, Qt::Key_Return);
            // Inside the key nothing was checked yet.
            QCOMPARE(f().etat().points, rangee - 1);
            QVERIFY(f().caseRangee(1));
            QCoreApplication::processEvents();
            if (rangee == 1) {
                QCOMPARE(f().etat().points, 1);
                finirPause(f());
                continue;
            }
            // The game was over and recorded, its boxes gone.
            QVERIFY(f().Fini->isVisible());
            QVERIFY(!f().caseRangee(1));
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QVERIFY(derniere.isNull());
        }
        QCOMPARE(m_banc->boites.messages().count(QStringLiteral("C'est fini pour cette fois.")), partie + 1);
    }
}

void TestAcces::reponsesJamaisDansLesCases_data()
{
    QTest::addColumn<int>("niveau");
    QTest::newRow("niveau 1, cinq cases") << 1;
    QTest::newRow("niveau 20") << 20;
    QTest::newRow("niveau 52, huit cases") << 52;
}

void TestAcces::reponsesJamaisDansLesCases()
{
    // A box to fill never holds its answer, not even while the row is made:
    // an assistive tool would read it out.
    QFETCH(int, niveau);
    commencerNiveau(f(), niveau, false);
    QList<QPair<QLineEdit *, QString>> textes;
    for (QLineEdit *c : casesDe(f()))
        connect(c, &QLineEdit::textChanged, c, [&textes, c](const QString &t) { textes.append({c, t}); });
    EspionAcces espion;
    for (int tour = 0; tour < 30; ++tour) {
        // The row is made by "Commencer", then by the last tick of the pause
        // after each row found; only what the program writes then counts.
        if (tour > 0) {
            repondreJuste(f());
            f().verifierRangee();
            for (int i = 1; i < dureePartie::ticsPause; ++i)
                f().partie().ticPause();
        }
        textes.clear();
        evenementsVus.clear();
        if (tour == 0)
            f().partie().commencer();
        else
            f().partie().ticPause();
        const QList<QLineEdit *> cases = casesDe(f());
        for (qsizetype k = 0; k < cases.size(); ++k) {
            QLineEdit *c = cases.at(k);
            if (estDonnee(c))
                continue;
            const QString reponse = QString::number(f().etat().valeurs.at(k));
            for (const auto &[boite, texte] : std::as_const(textes))
                QVERIFY2(boite != c || !texte.contains(reponse), qPrintable(c->objectName() + " : " + texte));
            for (const EvenementVu &v : std::as_const(evenementsVus))
                QVERIFY2(v.objet != c || !v.texte.contains(reponse), qPrintable(c->objectName() + " : " + v.texte));
            // Sized as if it held the answer's figures.
            QCOMPARE(c->font().pointSize(), taillePolice(int(reponse.size()), f().etat().rangee.nbCases, 0));
        }
    }
}

void TestAcces::aucunControleCouvert_data()
{
    QTest::addColumn<QString>("etape");
    QTest::newRow("accueil") << "accueil";
    QTest::newRow("partie préparée") << "prepare";
    QTest::newRow("en jeu") << "jeu";
    QTest::newRow("fin de partie") << "fin";
    QTest::newRow("paramètres sur l'accueil") << "parametresAccueil";
    QTest::newRow("paramètres en jeu") << "parametresJeu";
    QTest::newRow("accueil après la fin") << "accueilApresFin";
}

void TestAcces::aucunControleCouvert()
{
    // A control under a panel takes no keyboard and is on show for no
    // assistive tool; the keyboard never reaches it by Tab.
    QFETCH(QString, etape);
    f().classe().inscrire(QStringLiteral("Paul"));
    f().partie().listerEleves();
    montrer();
    Partie &p = f().partie();
    p.choisirEleve(QStringLiteral("Paul"));
    if (etape != QLatin1String("accueil") && etape != QLatin1String("parametresAccueil"))
        p.jouer();
    if (etape == QLatin1String("jeu") || etape == QLatin1String("fin") || etape == QLatin1String("parametresJeu")
        || etape == QLatin1String("accueilApresFin"))
        p.commencer();
    if (etape == QLatin1String("fin") || etape == QLatin1String("accueilApresFin"))
        for (int i = 0; i < dureePartie::ticsParPartie; ++i)
            f().partie().ticHorloge();
    if (etape.startsWith(QLatin1String("parametres")))
        p.ouvrirParametres();
    if (etape == QLatin1String("accueilApresFin"))
        f().MenuItem6->trigger(); // Changer de joueur, the end panel still up
    for (QWidget *w : f().centralWidget()->findChildren<QWidget *>()) {
        QAccessibleInterface *i = QAccessible::queryAccessibleInterface(w);
        // The controls: a panel under another is only a background.
        if (w == f().Entree || w == f().Fini || !w->isVisible() || !couvert(f(), w))
            continue;
        QVERIFY2(i->state().invisible, qPrintable(w->objectName() + " est sous un panneau et montré"));
    }
    QSet<QWidget *> vus;
    for (int i = 0; i < 60 && clavier(); ++i) {
        QWidget *w = clavier();
        vus.insert(w);
        QVERIFY2(w->isVisible() && !couvert(f(), w), qPrintable(w->objectName() + " a le clavier, caché"));
        QTest::keyClick(w, Qt::Key_Tab);
    }
    QVERIFY(!vus.isEmpty());
}

void TestAcces::tabulationSansCasesCachees()
{
    // « Ne pas différencier » from the panel over a game: the new row is
    // prepared hidden, and Tab and the digits typed stay out of it.
    f().classe().inscrire(QStringLiteral("Paul"));
    f().partie().listerEleves();
    montrer();
    f().partie().choisirEleve(QStringLiteral("Paul"));
    f().BitBtn1->click();
    f().BitBtn8->click();
    f().partie().ouvrirParametres();
    f().findChild<QPushButton *>(QStringLiteral("BitBtn5"))->click();
    for (int i = 0; i < 30 && clavier(); ++i) {
        QWidget *w = clavier();
        QVERIFY2(w->isVisible(), qPrintable(w->objectName()));
        QTest::keyClick(w, Qt::Key_Tab);
        if (clavier())
            QTest::keyClicks(clavier(), QStringLiteral("7"));
    }
    for (int k = 1; k <= f().etat().rangee.nbCases; ++k)
        if (QLineEdit *c = f().caseRangee(k); c && !c->isVisible())
            QVERIFY2(!c->text().contains(QLatin1Char('7')) || c->text() == QString::number(k),
                     qPrintable(c->objectName() + " : " + c->text()));
}

void TestAcces::pasDePartieSansJoueur()
{
    // Not even through « Commencer » reached under the start panel.
    montrer();
    QSignalSpy legendes(&f().partie(), &Partie::legendeChangee);
    f().partie().commencer();
    f().BitBtn8->click();
    QVERIFY(!f().Timer2->isActive());
    QVERIFY(f().Entree->isVisible());
    for (const QList<QVariant> &l : std::as_const(legendes))
        QVERIFY(!l.first().toString().startsWith(QStringLiteral("Tu es  ")));
}

void TestAcces::echapQuitteLesPanneaux_data()
{
    QTest::addColumn<QString>("panneau");
    QTest::addColumn<QString>("apres"); // what shows once Escape is pressed
    QTest::newRow("paramètres : Ne rien changer") << "Param" << "EcranJeu";
    QTest::newRow("fin : Autre joueur") << "Fini" << "Entree";
    QTest::newRow("accueil : le clavier à « Qui joue ? »") << "Entree" << "Entree";
}

void TestAcces::echapQuitteLesPanneaux()
{
    QFETCH(QString, panneau);
    QFETCH(QString, apres);
    f().classe().inscrire(QStringLiteral("Paul"));
    f().partie().listerEleves();
    montrer();
    f().partie().choisirEleve(QStringLiteral("Paul"));
    if (panneau != QLatin1String("Entree")) {
        f().BitBtn1->click();
        f().BitBtn8->click();
    }
    if (panneau == QLatin1String("Param"))
        f().partie().ouvrirParametres();
    if (panneau == QLatin1String("Fini"))
        for (int i = 0; i < dureePartie::ticsParPartie; ++i)
            f().partie().ticHorloge();
    if (panneau == QLatin1String("Entree"))
        f().Edit2->setFocus();
    QVERIFY(f().findChild<QWidget *>(panneau)->isVisible());
    QTest::keyClick(clavier(), Qt::Key_Escape);
    QVERIFY(f().findChild<QWidget *>(apres)->isVisible());
    if (panneau != apres)
        QVERIFY(!f().findChild<QWidget *>(panneau)->isVisible());
    else
        QCOMPARE(clavier(), f().ComboBox1);
}

void TestAcces::nomsDesNoeuds_data()
{
    QTest::addColumn<QString>("noeud");
    QTest::addColumn<QString>("nom");
    QTest::newRow("barre de menus") << "menu" << "Menu";
    QTest::newRow("texte de « Qui joue ? »") << "texteChoix" << "Qui joue ?";
    QTest::newRow("texte du choix de police") << "textePolice" << "Police des chiffres";
    QTest::newRow("défilement de l'historique") << "defilement" << "Défilement vertical";
    QTest::newRow("boutons d'un message") << "boutonsMessage" << "Boutons du message";
}

void TestAcces::nomsDesNoeuds()
{
    QFETCH(QString, noeud);
    QFETCH(QString, nom);
    montrer();
    QWidget *w = nullptr;
    std::unique_ptr<QMessageBox> boite;
    if (noeud == QLatin1String("menu"))
        w = f().menuBar();
    else if (noeud == QLatin1String("texteChoix"))
        w = f().ComboBox1->lineEdit();
    else if (noeud == QLatin1String("textePolice"))
        w = f().ComboBox5->lineEdit();
    else if (noeud == QLatin1String("defilement"))
        w = f().Memo1->verticalScrollBar();
    else {
        boite = std::make_unique<QMessageBox>(QMessageBox::Information, QStringLiteral("Suites"),
                                              QStringLiteral("Un message."), QMessageBox::Ok, &f());
        boite->show();
        w = boite->findChild<QDialogButtonBox *>();
    }
    QVERIFY(w);
    QCOMPARE(nomAccessible(w), nom);
}

void TestAcces::choixNommesParEtiquette()
{
    // A chooser is named by what it is, whatever it shows or the pupil types.
    f().classe().inscrire(QStringLiteral("Paul"));
    f().partie().listerEleves();
    montrer();
    f().ComboBox1->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(f().ComboBox1, QStringLiteral("Pa"));
    QAccessibleInterface *i = QAccessible::queryAccessibleInterface(f().ComboBox1);
    QCOMPARE(i->text(QAccessible::Name), QStringLiteral("Qui joue ?"));
    QCOMPARE(i->text(QAccessible::Value), QStringLiteral("Pa"));
    QCOMPARE(i->role(), QAccessible::ComboBox);
    for (const char *objet : {"ComboBox2", "ComboBox3", "ComboBox4", "ComboBox5"}) {
        auto *c = f().findChild<QComboBox *>(QLatin1String(objet));
        QCOMPARE(nomAccessible(c), c->accessibleName());
        QVERIFY(nomAccessible(c) != c->currentText() || c->currentText().isEmpty());
    }
}

void TestAcces::operateurEtPartDeVides()
{
    commencerNiveau(f(), 1);
    QAccessibleInterface *op = QAccessible::queryAccessibleInterface(f().Label2);
    QCOMPARE(op->text(QAccessible::Name), QStringLiteral("Opérateur de la suite"));
    QCOMPARE(op->text(QAccessible::Description), QStringLiteral("+ 1"));
    // The blank share moves by tenths and says so in per cent.
    f().TrackBar2->setValue(6);
    QAccessibleInterface *b = QAccessible::queryAccessibleInterface(f().TrackBar2);
    QAccessibleValueInterface *v = b->valueInterface();
    QVERIFY(v);
    QCOMPARE(v->currentValue().toInt(), 60);
    QCOMPARE(v->minimumValue().toInt(), f().TrackBar2->minimum() * 10);
    QCOMPARE(v->maximumValue().toInt(), f().TrackBar2->maximum() * 10);
    QCOMPARE(b->text(QAccessible::Value), QStringLiteral("60 %"));
    v->setCurrentValue(70);
    QCOMPARE(f().TrackBar2->value(), 7);
}

void TestAcces::nomsDuTableauDeClasse()
{
    f().classe().inscrire(QStringLiteral("Paul"));
    montrer();
    f().findChild<QAction *>(QStringLiteral("MenuTableauClasse"))->trigger();
    auto *t = f().findChild<FenetreClasse *>();
    QVERIFY(t);
    QVERIFY(QTest::qWaitForWindowExposed(t));
    QCOMPARE(nomAccessible(t->table()), QStringLiteral("Élèves de la classe"));
    QCOMPARE(nomAccessible(t->findChild<QSplitter *>()), QStringLiteral("Séparation entre le tableau et la progression"));
    QCOMPARE(nomAccessible(t->findChild<QWidget *>(QStringLiteral("VueProgression"))),
             QStringLiteral("Progression de l'élève"));
    QCOMPARE(nomAccessible(t->rangees()), QStringLiteral("Nombre de rangées sans horloge"));
    QCOMPARE(nomAccessible(t->table()->verticalScrollBar()), QStringLiteral("Défilement vertical"));
    // A cell without text says it is empty.
    const QAbstractItemModel *m = t->table()->model();
    bool videVu = false;
    for (int c = 0; c < m->columnCount(); ++c) {
        const QModelIndex i = m->index(0, c);
        QVERIFY(!m->data(i, Qt::AccessibleTextRole).toString().isEmpty());
        if (m->data(i).toString().isEmpty()) {
            videVu = true;
            QCOMPARE(m->data(i, Qt::AccessibleTextRole).toString(), QStringLiteral("vide"));
        }
    }
    QVERIFY(videVu);
    t->close();
}

void TestAcces::menuAuClavierSouligne()
{
    // The menu bar with the keyboard keeps its letters underlined.
    montrer();
    const QStyle *style = f().menuBar()->style();
    f().menuBar()->setFocus(Qt::ShortcutFocusReason);
    QTest::keyPress(f().menuBar(), Qt::Key_Alt);
    QTest::keyRelease(f().menuBar(), Qt::Key_Alt);
    QCoreApplication::processEvents();
    QVERIFY(f().menuBar()->hasFocus());
    QCOMPARE(style->styleHint(QStyle::SH_UnderlineShortcut, nullptr, f().menuBar()), 1);
    f().BitBtn1->setEnabled(true);
    f().ComboBox1->setFocus(Qt::MouseFocusReason);
    QCOMPARE(style->styleHint(QStyle::SH_UnderlineShortcut, nullptr, f().menuBar()), 0);
}

void TestAcces::phraseRangee_data()
{
    QTest::addColumn<QList<int>>("valeurs");
    QTest::addColumn<QList<int>>("donnees");
    QTest::addColumn<QString>("phrase");
    QTest::newRow("croissante, vides au milieu et au bout")
        << QList<int>{12, 15, 18, 21, 24} << QList<int>{1, 2, 4} << "Nouvelle rangée : 12, 15, vide, 21, vide.";
    QTest::newRow("décroissante, première vide")
        << QList<int>{40, 30, 20, 10, 0} << QList<int>{5, 3, 2} << "Nouvelle rangée : vide, 30, 20, vide, 0.";
    QTest::newRow("huit cases, nombres à trois chiffres")
        << QList<int>{100, 107, 114, 121, 128, 135, 142, 149} << QList<int>{8, 1}
        << "Nouvelle rangée : 100, vide, vide, vide, vide, vide, vide, 149.";
    QTest::newRow("aucune donnée") << QList<int>{1, 2, 3, 4, 5} << QList<int>{}
                                   << "Nouvelle rangée : vide, vide, vide, vide, vide.";
}

void TestAcces::phraseRangee()
{
    QFETCH(QList<int>, valeurs);
    QFETCH(QList<int>, donnees);
    QFETCH(QString, phrase);
    QCOMPARE(RangeeCases::phraseRangee({valeurs, donnees, valeurs.first()}), phrase);
}

void TestAcces::rangeeDiteApresCeQuiSeDit()
{
    // Each row is said as it shows, given numbers and blanks, never an
    // answer; a row after a right check waits until the check is said, and
    // the keyboard moves to its first box to fill only then: a screen reader
    // cuts what it says for the control given the keyboard.
    Enregistreur enregistreur;
    montrer();
    commencerNiveau(f(), 1);
    QCoreApplication::processEvents();
    QVERIFY(ditsRecus.isEmpty()); // the box given the keyboard is said first
    annonces::finirAttente();
    const auto phrase = [this] {
        Rangee r;
        for (QLineEdit *c : casesDe(f())) {
            r.valeurs.append(f().etat().valeurs.at(r.valeurs.size()));
            if (estDonnee(c))
                r.remplies.append(int(r.valeurs.size()));
        }
        return RangeeCases::phraseRangee(r);
    };
    QCOMPARE(ditsRecus, QStringList{phrase()});
    for (QLineEdit *c : casesDe(f()))
        if (!estDonnee(c))
            QVERIFY(!ditsRecus.first().contains(QString::number(f().etat().valeurs.at(casesDe(f()).indexOf(c)))));

    const QList<QLineEdit *> aRemplir = f().jeu()->rangee()->casesARemplir();
    repondreJuste(f());
    aRemplir.last()->setFocus();
    QTest::keyClick(aRemplir.last(), Qt::Key_Return);
    QCoreApplication::processEvents(); // the check, after the key
    QCoreApplication::processEvents(); // what it says
    QCOMPARE(ditsRecus.size(), 2); // the check and the score, said at once
    QVERIFY(ditsRecus.last().contains(QStringLiteral("Score : 1 point.")));
    finirPause(f());
    QCoreApplication::processEvents();
    // The new row is on show, the keyboard still where it was, nothing said.
    QCOMPARE(ditsRecus.size(), 2);
    QCOMPARE(clavier(), aRemplir.last());
    annonces::finirAttente();
    QCOMPARE(clavier(), f().jeu()->rangee()->casesARemplir().first());
    QCOMPARE(ditsRecus.size(), 3);
    QCOMPARE(ditsRecus.last(), phrase());
}

void TestAcces::flechesSurLaRangee()
{
    // Left and right go over every box of the row, the given ones too, which
    // say their number; Tab still goes to the boxes to fill only.
    montrer();
    f().Entree->hide();
    f().jeu()->show();
    RangeeCases *r = f().jeu()->rangee();
    r->creerCases(6, QStringLiteral("Arial"));
    r->montrerRangee({{3, 5, 7, 9, 11, 13}, {2, 3}, 3});
    QCOMPARE(clavier(), f().caseRangee(1));
    const QList<int> aller{2, 3, 4, 5, 6, 6};
    for (int k : aller) {
        QTest::keyClick(clavier(), Qt::Key_Right);
        QCOMPARE(clavier(), f().caseRangee(k));
    }
    const QList<int> retour{5, 4, 3, 2, 1, 1};
    for (int k : retour) {
        QTest::keyClick(clavier(), Qt::Key_Left);
        QCOMPARE(clavier(), f().caseRangee(k));
    }
    QTest::keyClick(clavier(), Qt::Key_Right);
    QCOMPARE(nomAccessible(clavier()), QStringLiteral("case 2, donnée : 5"));
    // A given box takes no typing.
    QTest::keyClicks(clavier(), QStringLiteral("8"));
    QCOMPARE(f().caseRangee(2)->text(), QStringLiteral("5"));
    // From a given box, Tab and Shift+Tab go to the boxes to fill beside it.
    QTest::keyClick(clavier(), Qt::Key_Tab);
    QCOMPARE(clavier(), f().caseRangee(4));
    QTest::keyClick(clavier(), Qt::Key_Left);
    QTest::keyClick(clavier(), Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(clavier(), f().caseRangee(1));
    // With Shift the arrows select within the box.
    f().caseRangee(1)->setText(QStringLiteral("12"));
    QTest::keyClick(clavier(), Qt::Key_Left, Qt::ShiftModifier);
    QCOMPARE(clavier(), f().caseRangee(1));
    QCOMPARE(f().caseRangee(1)->selectedText(), QStringLiteral("2"));
}

void TestAcces::fausseOublieeEnTapant()
{
    // Typed again, a box checked wrong is no longer said « fausse »; it
    // stays red until the next check.
    montrer();
    commencerNiveau(f(), 1);
    QLineEdit *c = f().jeu()->rangee()->casesARemplir().first();
    c->setText(QStringLiteral("999"));
    f().verifierRangee();
    QCOMPARE(c->accessibleDescription(), QStringLiteral("fausse"));
    c->setFocus();
    c->selectAll();
    QTest::keyClicks(c, QStringLiteral("4"));
    QCOMPARE(c->accessibleDescription(), QString());
    QCOMPARE(couleurDe(c), rouge);
}

void TestAcces::echapParametresEnJeu()
{
    // Escape on the parameter panel opened during a game hands the keyboard
    // back to the row.
    montrer();
    commencerNiveau(f(), 1);
    f().partie().ouvrirParametres();
    QVERIFY(f().Param->isVisible());
    QTest::keyClick(clavier(), Qt::Key_Escape);
    QVERIFY(!f().Param->isVisible());
    QCOMPARE(clavier(), f().jeu()->rangee()->casesARemplir().first());
    QTest::keyClicks(clavier(), QStringLiteral("7"));
    QCOMPARE(f().jeu()->rangee()->casesARemplir().first()->text(), QStringLiteral("7"));
}

void TestAcces::tabulationPanneauFin()
{
    // Tab goes round the end panel's buttons; the font chooser of the game
    // screen beside it is not the pupil's any more.
    montrer();
    commencerNiveau(f(), 1);
    for (int i = 0; i < dureePartie::ticsParPartie; ++i)
        f().partie().ticHorloge();
    QVERIFY(f().Fini->isVisible());
    QCOMPARE(clavier(), f().BitBtn2);
    const QList<QWidget *> ordre{f().BitBtn3, f().BitBtn4, f().BitBtn2, f().BitBtn3};
    for (QWidget *w : ordre) {
        QTest::keyClick(clavier(), Qt::Key_Tab);
        QCOMPARE(clavier(), w);
    }
    for (QWidget *w : {f().BitBtn2, f().BitBtn4}) {
        QTest::keyClick(clavier(), Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(clavier(), w);
    }
}

void TestAcces::listeDitSaValeur()
{
    // A list named by its label gives its value as its text, and says the
    // new one when the arrows change it.
    Enregistreur enregistreur;
    montrer();
    f().partie().inscrire(QStringLiteral("Paul"));
    f().partie().choisirEleve(QStringLiteral("Paul"));
    f().partie().ouvrirParametres();
    QVERIFY(f().Param->isVisible());
    QComboBox *c = f().ComboBox4;
    c->setFocus(Qt::TabFocusReason);
    QAccessibleInterface *i = QAccessible::queryAccessibleInterface(c);
    QCOMPARE(i->text(QAccessible::Name), QStringLiteral("Afficher l'opérateur ?"));
    QVERIFY(i->textInterface());
    QCOMPARE(i->textInterface()->text(0, i->textInterface()->characterCount()), QStringLiteral("oui"));
    QTest::keyClick(c, Qt::Key_Down);
    QCOMPARE(c->currentText(), QStringLiteral("non"));
    QCOMPARE(i->textInterface()->text(0, i->textInterface()->characterCount()), QStringLiteral("non"));
    annonces::finirAttente();
    QVERIFY2(ditsRecus.contains(QStringLiteral("non")), qPrintable(ditsRecus.join('|')));
    // An editable chooser's text is its text field's.
    QVERIFY(!QAccessible::queryAccessibleInterface(f().ComboBox2)->textInterface());
}

void TestAcces::ordreDesParametres()
{
    // Tab goes over the parameter panel line by line, as it reads.
    montrer();
    f().partie().inscrire(QStringLiteral("Paul"));
    f().partie().choisirEleve(QStringLiteral("Paul"));
    f().partie().ouvrirParametres();
    QVERIFY(f().Param->isVisible());
    const QStringList ordre{"ComboBox3", "ComboBox2", "TrackBar1", "TrackBar2", "Edit3",
                            "Edit4",     "ComboBox4", "BitBtn7",   "BitBtn10",  "BitBtn5", "ComboBox3"};
    f().ComboBox3->setFocus(Qt::TabFocusReason);
    for (const QString &nom : ordre) {
        QCOMPARE(clavier()->objectName(), nom);
        QTest::keyClick(clavier(), Qt::Key_Tab);
    }
}

QTEST_MAIN(TestAcces)
#include "tst_acces.moc"
