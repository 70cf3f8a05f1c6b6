// What a filtered field lets in, by every way text reaches a QLineEdit.

#include "ecrans/filtreSaisie.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QtTest>

#include <memory>

// Drives a real QLineEdit through key events, pastes, input-method commits, drops and setText, and
// compares the text left in it. QtTest calls init before and cleanup after every run of a test
// function, one run per data row, so no text, selection or cursor carries over. Two behaviours are
// expected: typed and composed text loses just its refused characters, while a paste or a drop
// with one refused character is turned down whole.
class TestFiltreSaisie : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    // QtTest pairs the slots by name: frappe_data fills the table, then frappe runs once for each
    // of its rows. Renaming one without the other breaks the pair.
    void frappe_data();
    void frappe();
    void toucheSupprimer();
    void horsPlanDeBase();
    void coller_data();
    void coller();
    void collerSelection();
    void methodeDeSaisie();
    void deposer_data();
    void deposer();
    void texteDuProgramme();

private:
    // Owned here and rebuilt by init for each run, so tests borrow it with get() and must not
    // delete it.
    std::unique_ptr<QLineEdit> m_champ;
};

void TestFiltreSaisie::init()
{
    m_champ = std::make_unique<QLineEdit>();
    filtrerSaisie(m_champ.get());
    m_champ->show();
    // A failure here makes QtTest skip the test function, so no events go to a window that never
    // appeared.
    QVERIFY(QTest::qWaitForWindowExposed(m_champ.get()));
    m_champ->setFocus();
}

void TestFiltreSaisie::cleanup() { m_champ.reset(); }

void TestFiltreSaisie::frappe_data()
{
    QTest::addColumn<QString>("depart");
    QTest::addColumn<QTestEventList>("touches");
    QTest::addColumn<QString>("texte");

    // Of "1a2.3 -+,x" the field keeps 1, 2, the point and 3; the comma is refused even though it
    // is a decimal separator in French.
    QTestEventList lettres;
    lettres.addKeyClicks(QStringLiteral("1a2.3 -+,x"));
    lettres.addKeyClick(Qt::Key_Eacute);
    QTest::newRow("chiffres et point seulement") << QString() << lettres << QStringLiteral("12.3");

    QTestEventList effacer;
    effacer.addKeyClick(Qt::Key_Backspace);
    QTest::newRow("retour arrière") << QStringLiteral("123") << effacer << QStringLiteral("12");

    // From 123 with the cursor at the end, two Lefts and 9 give 1923, Home and 0 give 01923, End
    // and 5 give 019235.
    QTestEventList fleches;
    fleches.addKeyClick(Qt::Key_Left);
    fleches.addKeyClick(Qt::Key_Left);
    fleches.addKeyClicks(QStringLiteral("9"));
    fleches.addKeyClick(Qt::Key_Home);
    fleches.addKeyClicks(QStringLiteral("0"));
    fleches.addKeyClick(Qt::Key_End);
    fleches.addKeyClicks(QStringLiteral("5"));
    QTest::newRow("flèches, début, fin") << QStringLiteral("123") << fleches << QStringLiteral("019235");

    QTestEventList toutRemplacer;
    toutRemplacer.addKeyClick(Qt::Key_A, Qt::ControlModifier);
    toutRemplacer.addKeyClicks(QStringLiteral("7"));
    QTest::newRow("Ctrl+A puis un chiffre") << QStringLiteral("123") << toutRemplacer << QStringLiteral("7");

    QTestEventList altGr; // Ctrl+Alt under Windows: passes as a shortcut, stopped by the validator
    altGr.addKeyClick(Qt::Key_At, Qt::ControlModifier | Qt::AltModifier);
    QTest::newRow("AltGr+@") << QStringLiteral("1") << altGr << QStringLiteral("1");

    // Keypad digits arrive with a modifier set, and must still count as plain typing.
    QTestEventList pave;
    pave.addKeyClick(Qt::Key_4, Qt::KeypadModifier);
    QTest::newRow("pavé numérique") << QString() << pave << QStringLiteral("4");
}

void TestFiltreSaisie::frappe()
{
    QFETCH(QString, depart);
    QFETCH(QTestEventList, touches);
    QFETCH(QString, texte);
    // setText leaves the cursor at the end, which the Backspace and arrow rows rely on.
    m_champ->setText(depart);
    touches.simulate(m_champ.get());
    QCOMPARE(m_champ->text(), texte);
}

// Under X11 the Delete key carries character 0x7F; it must still delete.
void TestFiltreSaisie::toucheSupprimer()
{
    m_champ->setText(QStringLiteral("123"));
    m_champ->setCursorPosition(0);
    // sendKeyEvent lets the test choose the text that goes with the key; the second call sends the
    // same key with no text at all.
    QTest::sendKeyEvent(QTest::Click, m_champ.get(), Qt::Key_Delete, QString(QChar(0x7F)), Qt::NoModifier);
    QCOMPARE(m_champ->text(), QStringLiteral("23"));
    QTest::sendKeyEvent(QTest::Click, m_champ.get(), Qt::Key_Delete, QString(), Qt::NoModifier);
    QCOMPARE(m_champ->text(), QStringLiteral("3"));
}

void TestFiltreSaisie::horsPlanDeBase()
{
    m_champ->setText(QStringLiteral("1"));
    m_champ->end(false);
    // U+1D7DC MATHEMATICAL DOUBLE-STRUCK DIGIT FOUR, and an emoji.
    for (const char32_t c : {U'\U0001D7DC', U'\U0001F600'}) {
        // Each of these characters takes two UTF-16 units, so a check on a single QChar would see
        // only half of it. The first is also a digit for Unicode, yet must be refused.
        const QString texte = QString::fromUcs4(&c, 1);
        QCOMPARE(texte.size(), 2);
        QTest::sendKeyEvent(QTest::Click, m_champ.get(), Qt::Key_unknown, texte, Qt::NoModifier);
    }
    QCOMPARE(m_champ->text(), QStringLiteral("1"));
}

void TestFiltreSaisie::coller_data()
{
    QTest::addColumn<QString>("presse");
    // -1 stands for no key: coller then calls paste() directly.
    QTest::addColumn<int>("touche");
    QTest::addColumn<int>("modificateurs");
    QTest::addColumn<QString>("texte");
    QTest::newRow("Ctrl+V, chiffres") << QStringLiteral("45") << int(Qt::Key_V) << int(Qt::ControlModifier)
                                      << QStringLiteral("145");
    // Refused whole: the result is 1, not the 145 that dropping only the letter would give.
    QTest::newRow("Ctrl+V, lettres") << QStringLiteral("4a5") << int(Qt::Key_V) << int(Qt::ControlModifier)
                                     << QStringLiteral("1");
    QTest::newRow("Maj+Inser, lettres") << QStringLiteral("zoé") << int(Qt::Key_Insert) << int(Qt::ShiftModifier)
                                        << QStringLiteral("1");
    QTest::newRow("menu contextuel, lettres") << QStringLiteral("x9") << -1 << 0 << QStringLiteral("1");
}

void TestFiltreSaisie::coller()
{
    QFETCH(QString, presse);
    QFETCH(int, touche);
    QFETCH(int, modificateurs);
    QFETCH(QString, texte);
    QGuiApplication::clipboard()->setText(presse);
    m_champ->setText(QStringLiteral("1"));
    // Cursor at the end with nothing selected, so an accepted paste is appended: 1 and 45 give
    // 145.
    m_champ->end(false);
    if (touche < 0)
        m_champ->paste(); // what the context menu's « Coller » calls
    else
        QTest::keyClick(m_champ.get(), Qt::Key(touche), Qt::KeyboardModifiers(modificateurs));
    QCOMPARE(m_champ->text(), texte);
}

// The X11 middle-click pastes the primary selection.
void TestFiltreSaisie::collerSelection()
{
    QClipboard *presse = QGuiApplication::clipboard();
    if (!presse->supportsSelection())
        QSKIP("pas de sélection primaire sur cette plateforme");
    // The selection is stored apart from the ordinary clipboard, so the mode must be given for the
    // middle click to find this text.
    presse->setText(QStringLiteral("ab"), QClipboard::Selection);
    m_champ->setText(QStringLiteral("1"));
    QTest::mouseClick(m_champ.get(), Qt::MiddleButton);
    QCOMPARE(m_champ->text(), QStringLiteral("1"));
}

void TestFiltreSaisie::methodeDeSaisie()
{
    m_champ->setText(QStringLiteral("1"));
    m_champ->end(false);
    QInputMethodEvent compose;
    // U+0663 is an Arabic-Indic digit three: it goes along with the x, and 1 followed by 2.4 gives
    // 12.4.
    compose.setCommitString(QStringLiteral("2x\u0663.4"));
    QCoreApplication::sendEvent(m_champ.get(), &compose);
    QCOMPARE(m_champ->text(), QStringLiteral("12.4"));
}

void TestFiltreSaisie::deposer_data()
{
    QTest::addColumn<QString>("depose");
    QTest::addColumn<QString>("texte");
    QTest::newRow("lettres") << QStringLiteral("Paul") << QStringLiteral("1");
    QTest::newRow("chiffres") << QStringLiteral("23") << QStringLiteral("123");
}

void TestFiltreSaisie::deposer()
{
    QFETCH(QString, depose);
    QFETCH(QString, texte);
    m_champ->setText(QStringLiteral("1"));
    // The three events keep only a pointer to this object, so it must outlive them.
    QMimeData donnees;
    donnees.setText(depose);
    // Two pixels from the right edge, past the 1, so that accepted text lands after it: 23 gives
    // 123.
    const QPointF fin(m_champ->width() - 2, m_champ->height() / 2);
    QDragEnterEvent entree(fin.toPoint(), Qt::CopyAction, &donnees, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(m_champ.get(), &entree);
    QDragMoveEvent passage(fin.toPoint(), Qt::CopyAction, &donnees, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(m_champ.get(), &passage);
    QDropEvent depot(fin, Qt::CopyAction, &donnees, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(m_champ.get(), &depot);
    // Only a drop that should change the text has to be accepted; for a refused one, the text
    // alone is checked.
    QVERIFY(depot.isAccepted() || texte == QStringLiteral("1"));
    QCOMPARE(m_champ->text(), texte);
}

// What the program writes itself (a correction, a message) is shown as it is.
void TestFiltreSaisie::texteDuProgramme()
{
    // Not one of these characters could be typed, so this fails if the filter ever reaches
    // setText.
    m_champ->setText(QStringLiteral("Bravo !"));
    QCOMPARE(m_champ->text(), QStringLiteral("Bravo !"));
}

// Creates the QApplication before the test object; widgets cannot be built without one.
QTEST_MAIN(TestFiltreSaisie)
#include "tst_filtreSaisie.moc"
