// Any size the teacher asks for: « Plein écran » fills the screen with the
// designed layout, larger; the zoom stays between half size and the screen;
// the choice is kept on this computer; back at the designed size the window
// is drawn as before, pixel for pixel. On the small screens the factor
// draws every control whole, inside the window.

#include "fenetre/acces.h"
#include "fenetre/affichage.h"
#include "fenetre/ajustement.h"
#include "ecrans/dimensions.h"
#include "outilsRangee.h"

#include <QAccessible>
#include <QApplication>
#include <QGraphicsView>
#include <QScreen>
#include <QSettings>

class TestAffichage : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void pleinEcranFacteur_data();
    void pleinEcranFacteur();
    void zoomMaximal_data();
    void zoomMaximal();
    void reglage();
    void allerRetour();
    void bornesDuZoom();
    void petitsEcrans_data();
    void petitsEcrans();
    void clavierEnPetit_data();
    void clavierEnPetit();
    void zoomEnJeu();
    void pleinEcranEnJeu();

private:
    void montrer();
    // The window made at this factor below 1, as start-up makes it on a small screen.
    void montrerEnPetit(double f);
    std::unique_ptr<FenetreDeTest> m_banc;
};

namespace {

const QList<QSize> ecrans{{800, 600},   {960, 540},   {1024, 600},  {1024, 768},
                          {1280, 800},  {1366, 768},  {1920, 1080}, {2560, 1440}};

// A desktop panel takes 32 pixels of height.
QSize libre(QSize ecran) { return ecran - QSize(0, 32); }

QSize dessin() { return ajustement::fenetreDesignee(1024) - ajustement::cadreFenetre; }

// How much larger than designed the client area is drawn: by Qt above 1,
// by the window's view below.
double dessine(FenetreTest &f)
{
    const QGraphicsView *vue = f.affichage()->vue();
    return f.devicePixelRatio() * (vue ? vue->transform().m11() : 1.0);
}

// The client area, without the keyboard's marks, which follow the window's
// activation by the window system.
QImage image(FenetreTest &f)
{
    QWidget *clavier = QApplication::focusWidget();
    if (clavier)
        clavier->clearFocus();
    const QImage i = f.centralWidget()->grab().toImage();
    if (clavier)
        clavier->setFocus();
    return i;
}

} // namespace

void TestAffichage::init() { m_banc = std::make_unique<FenetreDeTest>(); }

void TestAffichage::cleanup()
{
    m_banc.reset();
    ajustement::appliquerFacteur(1.0);
}

void TestAffichage::montrer()
{
    FenetreTest &f = m_banc->f();
    // Widened for this screen, as the program starts on it.
    f.ajusterLargeurs();
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    f.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f));
}

void TestAffichage::pleinEcranFacteur_data()
{
    QTest::addColumn<QSize>("ecran");
    for (const QSize &e : ecrans)
        QTest::addRow("%dx%d", e.width(), e.height()) << e;
}

void TestAffichage::pleinEcranFacteur()
{
    QFETCH(QSize, ecran);
    const double f = ajustement::facteurPleinEcran(ecran);
    // The drawn window, larger by f, fits the screen and fills it one way.
    const QSizeF grand = QSizeF(dessin()) * f;
    QVERIFY(grand.width() <= ecran.width() && grand.height() <= ecran.height());
    QVERIFY2(ecran.width() - grand.width() < 2.5 || ecran.height() - grand.height() < 2.5,
             qPrintable(QStringLiteral("%1x%2").arg(grand.width()).arg(grand.height())));
    // The layout's proportions: one factor both ways, so the full screen at
    // that factor shows a screen no narrower than the designed one.
    QVERIFY(ecran.width() / f >= dessin().width() - 0.01);
}

void TestAffichage::zoomMaximal_data() { pleinEcranFacteur_data(); }

void TestAffichage::zoomMaximal()
{
    QFETCH(QSize, ecran);
    const double f = ajustement::facteurMaximal(ecran, libre(ecran));
    const auto tient = [&](double g) {
        const QSize fenetre = ajustement::fenetreDesignee(qFloor(ecran.width() / g));
        return fenetre.width() * g <= libre(ecran).width() && fenetre.height() * g <= libre(ecran).height();
    };
    QVERIFY(tient(f));
    QVERIFY(!tient(f + 0.002));
    // Never below the factor that makes the window fit at start.
    QVERIFY(f >= ajustement::facteurAjustement(libre(ecran), ajustement::fenetreDesignee(ecran.width())));
}

void TestAffichage::reglage()
{
    QCOMPARE(ajustement::lireReglage().pleinEcran, false);
    QCOMPARE(ajustement::lireReglage().zoom, 0.0);
    ajustement::ecrireReglage({true, 1.5});
    QCOMPARE(ajustement::lireReglage().pleinEcran, true);
    QCOMPARE(ajustement::lireReglage().zoom, 1.5);
    // Kept in the program's settings file, beside the class folder's setting.
    const QSettings s(QStringLiteral("Suites"), QStringLiteral("suites"));
    QCOMPARE(s.value(QStringLiteral("affichage/zoom")).toDouble(), 1.5);
    ajustement::ecrireReglage({false, 0});
    QVERIFY(!QSettings(QStringLiteral("Suites"), QStringLiteral("suites")).contains(QStringLiteral("affichage/zoom")));

    const QSize grand(1920, 1080);
    const double plafond = ajustement::facteurMaximal(grand, libre(grand));
    QCOMPARE(ajustement::facteurPour({}, grand, libre(grand)), 1.0);
    QCOMPARE(ajustement::facteurPour({false, 1.5}, grand, libre(grand)), 1.5);
    QCOMPARE(ajustement::facteurPour({false, 0.1}, grand, libre(grand)), ajustement::zoomMinimal);
    // A zoom chosen on a larger screen shrinks to this one.
    QCOMPARE(ajustement::facteurPour({false, 9.0}, grand, libre(grand)), plafond);
    QCOMPARE(ajustement::facteurPour({true, 1.5}, grand, libre(grand)), ajustement::facteurPleinEcran(grand));
    const QSize petit(800, 600);
    // Below 1 the menu and the frame keep their size: only the client area shrinks.
    QCOMPARE(ajustement::facteurPour({}, petit, libre(petit)), ajustement::facteurReduction(libre(petit)));
    QVERIFY(ajustement::facteurReduction(libre(petit))
            <= ajustement::facteurAjustement(libre(petit), ajustement::fenetreDesignee(800)));
}

void TestAffichage::allerRetour()
{
    montrer();
    FenetreTest &f = m_banc->f();
    const QImage avant = image(f);
    const QSize tailleAvant = f.size();
    const QScreen *ecran = f.screen();
    const double plein = ajustement::facteurPleinEcran(ecran->geometry().size());

    QTest::keyClick(&f, Qt::Key_F11);
    QTRY_VERIFY(f.isFullScreen());
    QVERIFY(qAbs(dessine(f) - plein) < 1e-4);
    // The whole screen, the designed layout drawn at that factor.
    QTRY_COMPARE(f.geometry(), ecran->geometry());
    QCOMPARE(f.Client->width(), largeurs[0]);
    QVERIFY(f.Client->height() >= ajustement::hauteurClient);
    QVERIFY(f.affichage()->actionPleinEcran()->isChecked());
    QCOMPARE(ajustement::lireReglage().pleinEcran, true);
    // The designed screens in the middle of the client area.
    const int haut = (f.Client->height() - ajustement::hauteurClient) / 2;
    QCOMPARE(f.jeu()->geometry(), QRect(0, haut, f.Client->width(), f.Client->height() - haut));
    QCOMPARE(f.Entree->pos(), QPoint(8, 8 + haut));

    QVERIFY(QTest::qWaitForWindowActive(&f));
    QTest::keyClick(&f, Qt::Key_F11);
    QTRY_VERIFY(!f.isFullScreen());
    QCOMPARE(dessine(f), 1.0);
    QCOMPARE(f.centralWidget(), f.Client);
    QTRY_COMPARE(f.size(), tailleAvant);
    QCOMPARE(f.centralWidget()->size(), avant.size());
    QCOMPARE(ajustement::lireReglage().pleinEcran, false);
    QVERIFY(!f.affichage()->actionPleinEcran()->isChecked());
    // At the designed size nothing changed.
    QCOMPARE(image(f), avant);
}

void TestAffichage::bornesDuZoom()
{
    montrer();
    FenetreTest &f = m_banc->f();
    const QScreen *ecran = f.screen();
    QWidget *clavier = QApplication::focusWidget();
    QVERIFY(clavier);
    const QImage avant = image(f);
    // The size that fits this screen.
    const double normal = ajustement::facteurPour({}, ajustement::ecranDip(ecran), ajustement::disponibleDip(ecran));
    const double plafond = std::max(normal, ajustement::facteurMaximal(ajustement::ecranDip(ecran),
                                                                        ajustement::disponibleDip(ecran)));
    for (int i = 0; i < 6; ++i) {
        QVERIFY(QTest::qWaitForWindowActive(&f));
        QTest::keyClick(&f, Qt::Key_Minus, Qt::ControlModifier);
    }
    QCOMPARE(ajustement::facteur(), ajustement::zoomMinimal);
    QCOMPARE(dessine(f), ajustement::zoomMinimal);
    QCOMPARE(ajustement::lireReglage().zoom, ajustement::zoomMinimal);
    QVERIFY(QTest::qWaitForWindowActive(&f));
    for (int i = 0; i < 10; ++i)
        f.affichage()->agrandir();
    QCOMPARE(ajustement::facteur(), plafond);
    // The window stays on the screen.
    QVERIFY2(ecran->availableGeometry().adjusted(-1, -1, 1, 1).contains(f.frameGeometry()),
             qPrintable(QStringLiteral("%1x%2").arg(f.frameGeometry().width()).arg(f.frameGeometry().height())));
    QVERIFY(QTest::qWaitForWindowActive(&f));
    QTest::keyClick(&f, Qt::Key_0, Qt::ControlModifier);
    QCOMPARE(ajustement::facteur(), normal);
    QCOMPARE(dessine(f), normal);
    QCOMPARE(ajustement::lireReglage().zoom, 0.0);
    // Half size (drawn by the view) and the screen's size (drawn by Qt) and
    // back: at the designed size nothing changed.
    QCOMPARE(normal, 1.0);
    QCOMPARE(f.centralWidget(), f.Client);
    // The keyboard where it was.
    QVERIFY(QTest::qWaitForWindowActive(&f));
    QTRY_COMPARE(QApplication::focusWidget(), clavier);
    QCOMPARE(image(f), avant);
}

void TestAffichage::petitsEcrans_data()
{
    QTest::addColumn<QSize>("ecran");
    QTest::newRow("800x600") << QSize(800, 600);
    QTest::newRow("960x540") << QSize(960, 540);
}

void TestAffichage::petitsEcrans()
{
    QFETCH(QSize, ecran);
    // The factor start-up takes on that screen, before the window is made.
    const double f = ajustement::facteurPour({}, ecran, libre(ecran));
    QVERIFY(f < 1);
    montrerEnPetit(f);
    FenetreTest &fenetre = m_banc->f();
    QCOMPARE(dessine(fenetre), f);
    // The window fits that screen, frame and menu included: the client area
    // is drawn at f, the menu and the frame at their own size.
    const QSize client(largeurs[0], ajustement::hauteurClient);
    QVERIFY(qCeil(client.width() * f) + ajustement::cadreFenetre.width() <= ecran.width());
    QVERIFY(qCeil(client.height() * f) + ajustement::cadreFenetre.height() + ajustement::hauteurMenu
            <= libre(ecran).height());
    QCOMPARE(fenetre.centralWidget()->height(), qCeil(ajustement::hauteurClient * f));
    // Drawn smaller, the client area is the designed one, scaled down: every
    // control whole, its text in it, nothing left out.
    QGraphicsView *vue = fenetre.affichage()->vue();
    QVERIFY(vue);
    const QImage petite = vue->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QImage grande(fenetre.Client->size(), QImage::Format_RGB32);
    fenetre.Client->render(&grande);
    const QSize attendue = (QSizeF(fenetre.Client->size()) * f).toSize();
    QVERIFY(petite.width() >= attendue.width() - 1 && petite.height() >= attendue.height() - 1);
    const QImage reduite = grande.scaled(attendue, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const auto [moyen, loin] = ecartImages(petite.copy(QRect(QPoint(0, 0), attendue)), reduite);
    QVERIFY2(moyen < 12.0 && loin < 0.04, qPrintable(QStringLiteral("%1 %2").arg(moyen).arg(loin)));
    enregistrerEcran(&fenetre, QStringLiteral("ecran-%1x%2").arg(ecran.width()).arg(ecran.height()));
}

void TestAffichage::montrerEnPetit(double f)
{
    m_banc.reset();
    ajustement::appliquerFacteur(f);
    m_banc = std::make_unique<FenetreDeTest>();
    FenetreTest &fenetre = m_banc->f();
    fenetre.affichage()->montrer(false);
    QVERIFY(QTest::qWaitForWindowExposed(&fenetre));
    fenetre.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&fenetre));
}

namespace {

// A key as the window system gives it: to the window, which hands it to the
// control with the keyboard, through the view when it draws the client area.
void touche(FenetreTest &f, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier)
{
    QVERIFY(QTest::qWaitForWindowActive(&f));
    QTest::keyClick(f.windowHandle(), k, m);
}

} // namespace

void TestAffichage::clavierEnPetit_data()
{
    QTest::addColumn<double>("facteur");
    QTest::newRow("800x600") << ajustement::facteurPour({}, QSize(800, 600), libre(QSize(800, 600)));
    QTest::newRow("1280x1024 à 2") << ajustement::facteurPour({}, QSize(640, 512), libre(QSize(640, 512)));
}

void TestAffichage::clavierEnPetit()
{
    // Drawn smaller through the view, the window keeps the keyboard where a
    // pupil expects it: the name typed at start, the focus frame, Tab round
    // the row both ways, and the places assistive tools are told.
    QFETCH(double, facteur);
    QVERIFY(facteur < 1);
    montrerEnPetit(facteur);
    FenetreTest &f = m_banc->f();
    f.classe().inscrire(QStringLiteral("Lea"));
    f.partie().listerEleves();
    QTRY_COMPARE(f.ComboBox1->window()->focusWidget(), f.ComboBox1);
    for (const QChar c : QStringLiteral("Lea"))
        QTest::keyClick(f.windowHandle(), c.toLatin1());
    QCOMPARE(f.ComboBox1->currentText(), QStringLiteral("Lea"));
    QCOMPARE(f.etat().eleve.nom, QStringLiteral("Lea"));
    QVERIFY(f.ComboBox1->hasFocus());
    // In the client area, which the view holds as a window of its own.
    auto *cadre = f.Client->findChild<QWidget *>(QStringLiteral("CadreFocus"));
    QVERIFY(cadre && cadre->isVisible());
    // Its rings wider, so that drawn smaller it shows as wide as designed.
    const int d = 2 * acces::epaisseurCadreFocus();
    QVERIFY(d * facteur >= 2);
    QCOMPARE(cadre->geometry(), f.ComboBox1->geometry().adjusted(-d, -d, d, d));

    touche(f, Qt::Key_Return); // Lea, then « Jouer »
    touche(f, Qt::Key_Return); // Jouer
    touche(f, Qt::Key_Return); // Commencer
    const QList<QLineEdit *> aRemplir = f.jeu()->rangee()->casesARemplir();
    QVERIFY(aRemplir.size() >= 2);
    QVERIFY(aRemplir.first()->hasFocus());
    // Round the row and back, by the window's own keys.
    for (qsizetype i = 1; i <= aRemplir.size(); ++i) {
        touche(f, Qt::Key_Tab);
        QVERIFY2(aRemplir.at(i % aRemplir.size())->hasFocus(), qPrintable(QString::number(i)));
        QCOMPARE(cadre->parentWidget(), f.Panel1);
        QVERIFY(cadre->isVisible());
    }
    for (qsizetype i = aRemplir.size() - 1; i >= 0; --i) {
        touche(f, Qt::Key_Tab, Qt::ShiftModifier);
        QVERIFY2(aRemplir.at(i)->hasFocus(), qPrintable(QString::number(i)));
    }
    // Typed into the box with the keyboard.
    touche(f, Qt::Key_7);
    QCOMPARE(aRemplir.first()->text(), QStringLiteral("7"));

    // Assistive tools are told where each control is drawn, inside the view.
    QGraphicsView *vue = f.affichage()->vue();
    QVERIFY(vue);
    const QRect ecran(vue->viewport()->mapToGlobal(QPoint(0, 0)), vue->viewport()->size());
    for (QWidget *w : {static_cast<QWidget *>(aRemplir.last()), static_cast<QWidget *>(f.gauge),
                       static_cast<QWidget *>(f.BitBtn6), static_cast<QWidget *>(f.ComboBox5)}) {
        const QRect r = QAccessible::queryAccessibleInterface(w)->rect();
        QVERIFY2(ecran.adjusted(-1, -1, 1, 1).contains(r), qPrintable(w->objectName()));
        // Where the view draws it: its place in the client area, drawn smaller
        // from the view's corner (the view's own place under the menu is not).
        const QPointF dansClient = w->mapTo(f.Client, QPointF(0, 0)) * facteur;
        QVERIFY2((r.topLeft() - (ecran.topLeft() + dansClient.toPoint())).manhattanLength() <= 2,
                 qPrintable(w->objectName()));
        QVERIFY2(qAbs(r.width() - w->width() * facteur) <= 2, qPrintable(w->objectName()));
    }
}

void TestAffichage::zoomEnJeu()
{
    // The keys of the menu « Affichage » during a game, the keyboard in a
    // box after a wrong check: every window made again, the view made and
    // removed, and the keyboard still in its box.
    montrer();
    FenetreTest &f = m_banc->f();
    commencerNiveau(f, 1);
    QLineEdit *c = f.jeu()->rangee()->casesARemplir().constFirst();
    QVERIFY(c->hasFocus());
    c->setText(QStringLiteral("999"));
    f.verifierRangee();
    touche(f, Qt::Key_F11);
    touche(f, Qt::Key_F11);
    for (int i = 0; i < 8; ++i)
        touche(f, Qt::Key_Plus, Qt::ControlModifier);
    for (int i = 0; i < 12; ++i)
        touche(f, Qt::Key_Minus, Qt::ControlModifier);
    QVERIFY(f.affichage()->vue());
    touche(f, Qt::Key_0, Qt::ControlModifier);
    QCOMPARE(f.centralWidget(), f.Client);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(QTest::qWaitForWindowActive(&f));
    QTRY_VERIFY(c->hasFocus());
    c->clear();
    touche(f, Qt::Key_1);
    QCOMPARE(c->text(), QStringLiteral("1"));
}

void TestAffichage::pleinEcranEnJeu()
{
    // A game started in a window widened for the screen, then « Plein
    // écran »: the whole game on the screen, the score in its gauge.
    montrer();
    FenetreTest &f = m_banc->f();
    commencerNiveau(f, 1);
    const QScreen *ecran = f.screen();
    QCOMPARE(f.gauge->width(), largeursPour(ecran->geometry().width())[6]);
    QVERIFY(f.gauge->width() > largeurs[6]);
    touche(f, Qt::Key_F11);
    QTRY_COMPARE(f.geometry(), ecran->geometry());
    QCOMPARE(f.gauge->width(), largeurs[6]);
    const QRect fenetre = f.rect();
    for (QWidget *w : {static_cast<QWidget *>(f.gauge), static_cast<QWidget *>(f.GroupBox1),
                       static_cast<QWidget *>(f.BitBtn6), static_cast<QWidget *>(f.ComboBox5)})
        QVERIFY2(fenetre.contains(QRect(w->mapTo(&f, QPoint(0, 0)), w->size())), qPrintable(w->objectName()));
    // The gauge drawn again for its new size: its frame whole, the points in its middle.
    const QImage jauge = f.gauge->grab().toImage();
    const QColor cadre = couleurLcl(0x00FFFF00);
    QCOMPARE(jauge.pixelColor(jauge.width() - 1, jauge.height() / 2), cadre);
    int noirs = 0;
    for (int x = jauge.width() / 3; x < 2 * jauge.width() / 3; ++x)
        for (int y = 0; y < jauge.height(); ++y)
            noirs += qGray(jauge.pixel(x, y)) < 40;
    QVERIFY(noirs > 20);
    touche(f, Qt::Key_F11);
    QTRY_VERIFY(!f.isFullScreen());
}

int main(int argc, char *argv[])
{
    // The interactive whiteboard's screen, 1920 x 1080, on which the
    // designed window fits at its own size.
    QTemporaryDir dossier;
    const QString config = dossier.filePath(QStringLiteral("ecran.json"));
    QFile f(config);
    if (!f.open(QIODevice::WriteOnly))
        return 1;
    f.write(R"({"screens": [{"name": "TNI", "x": 0, "y": 0, "width": 1920, "height": 1080,
                "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    f.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.toLocal8Bit());
    QApplication application(argc, argv);
    // A text cursor that does not blink: pictures taken apart compare.
    QApplication::setCursorFlashTime(0);
    TestAffichage test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_affichage.moc"
