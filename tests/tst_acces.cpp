// A pupil without a mouse, or with a screen reader: the whole row from the
// keyboard, Tab among the boxes to fill, Enter on the start panel and the
// buttons, the menu keys, where the keyboard goes after each screen, and the
// names, roles and announcements assistive tools read.

#include "fenetre/acces.h"
#include "commun/annonces.h"
#include "outilsRangee.h"
#include "classe/classe.h"

#include <QAccessible>
#include <QApplication>
#include <QMenuBar>
#include <QSignalSpy>

namespace {

QWidget *clavier() { return QApplication::focusWidget(); }

// The changes sent to assistive tools while a recorder lives.
QList<QPair<QObject *, QAccessible::Event>> annoncesRecues;

struct Enregistreur
{
    Enregistreur()
    {
        annoncesRecues.clear();
        m_avant = annonces::remplacerEnvoi([](QObject *o, QAccessible::Event e) { annoncesRecues.append({o, e}); });
    }
    ~Enregistreur() { annonces::remplacerEnvoi(m_avant); }
    annonces::Envoi m_avant;
};

QString nomAccessible(QWidget *w)
{
    QAccessibleInterface *i = QAccessible::queryAccessibleInterface(w);
    return i ? i->text(QAccessible::Name) : QString();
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
    void cadreFocus();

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
    f().essai().listerEleves();
    montrer();
    QCOMPARE(clavier(), f().ComboBox1);
    QTest::keyClicks(clavier(), QStringLiteral("Paul"));
    QTest::keyClick(clavier(), Qt::Key_Return);
    QCOMPARE(f().etat().joueur, QStringLiteral("Paul"));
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
    RangeeCases *r = f().jeu()->rangee();
    r->creerCases(6, QStringLiteral("Arial"));
    r->montrerRangee({{3, 5, 7, 9, 11, 13}, donnees, 3});
    for (int k : donnees)
        QCOMPARE(f().caseRangee(k)->focusPolicy(), Qt::NoFocus);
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
    // Again during the pause: the row counts once.
    QTest::keyClick(clavier(), Qt::Key_Enter);
    QCOMPARE(f().etat().points, 1);
    // Without "Vérifier" on show, Enter in a box checks nothing.
    f().BitBtn6->hide();
    finirPause(f());
    QTest::keyClick(f().jeu()->rangee()->casesARemplir().value(0), Qt::Key_Return);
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
    f().essai().listerEleves();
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
        f().essai().ticHorloge();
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
    ligne("ComboBox4", "Afficher l'opérateur ?", QAccessible::ComboBox, "Label11");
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
    QVERIFY(annoncesRecues.contains({f().caseRangee(3), QAccessible::DescriptionChanged}));
}

void TestAcces::scoreEtFinAnnonces()
{
    Enregistreur enregistreur;
    commencerNiveau(f(), 1);
    repondreJuste(f());
    f().verifierRangee();
    QCOMPARE(nomAccessible(f().gauge), QStringLiteral("Score : 1 point"));
    QVERIFY(annoncesRecues.contains({f().gauge, QAccessible::NameChanged}));
    f().essai().ticHorloge();
    QCOMPARE(QAccessible::queryAccessibleInterface(f().gauge)->text(QAccessible::Description),
             acces::texteJauge(1, 1));
    QCOMPARE(acces::texteJauge(50, 7), QStringLiteral("7 points, temps écoulé : 50 %"));
    annoncesRecues.clear();
    for (int i = 1; i < dureePartie::ticsParPartie; ++i)
        f().essai().ticHorloge();
    QVERIFY(annoncesRecues.contains({f().Fini, QAccessible::NameChanged}));
    QVERIFY(nomAccessible(f().Fini).startsWith(QStringLiteral("C'est fini pour cette fois.")));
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

QTEST_MAIN(TestAcces)
#include "tst_acces.moc"
