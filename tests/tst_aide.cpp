// The handbook inside the program: F1 and « Information › Aide » open it
// offline in a window of its own, every page and picture it links is built
// into the program, the keyboard follows its links and Escape closes it, and
// its table of levels is the ladder the game plays.

#include "fenetre/fenetreAide.h"
#include "regles/dureePartie.h"
#include "regles/niveaux.h"
#include "regles/sens.h"

#include "fenetreTest.h"
#include "outils.h"

#include <QDir>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

namespace {

QString cheminRessource(const QUrl &url) { return QLatin1Char(':') + url.path(); }

QString texteDe(const QUrl &page)
{
    QFile f(cheminRessource(page));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

struct Liens
{
    QList<QUrl> pages;
    QList<QUrl> images;
};

// The links and pictures of a page, as the text browser reads them.
Liens liensDe(const QUrl &page)
{
    QTextDocument document;
    document.setHtml(texteDe(page));
    Liens l;
    for (QTextBlock b = document.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (format.isImageFormat())
                l.images.append(page.resolved(QUrl(format.toImageFormat().name())));
            else if (format.isAnchor() && !format.anchorHref().isEmpty())
                l.pages.append(page.resolved(QUrl(format.anchorHref())).adjusted(QUrl::RemoveFragment));
        }
    return l;
}

QStringList pagesDuManuel()
{
    return QDir(cheminRessource(FenetreAide::sommaire).section(QLatin1Char('/'), 0, -2))
        .entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name);
}

FenetreAide *aideOuverte(QWidget *fenetre) { return fenetre->findChild<FenetreAide *>(); }

} // namespace

class TestAide : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void pages_data();
    void pages();
    void toutesAtteintes();
    void niveauxDeLEchelle();
    void ouverture_data();
    void ouverture();
    void clavierSuitLesLiens();
    void ecrans();

private:
    std::unique_ptr<Banc> m_banc;
};

void TestAide::init() { m_banc = std::make_unique<Banc>(); }

void TestAide::cleanup() { m_banc.reset(); }

void TestAide::pages_data()
{
    QTest::addColumn<QUrl>("page");
    const QStringList pages = pagesDuManuel();
    QVERIFY(pages.contains(QStringLiteral("index.html")));
    for (const QString &p : pages)
        QTest::newRow(qPrintable(p)) << FenetreAide::sommaire.resolved(QUrl(p));
}

// Each page has a title and links only to what is built in: nothing on the
// web, no page or picture missing.
void TestAide::pages()
{
    QFETCH(QUrl, page);
    QTextDocument document;
    document.setHtml(texteDe(page));
    QVERIFY2(!document.metaInformation(QTextDocument::DocumentTitle).isEmpty(), qPrintable(page.toString()));
    const Liens l = liensDe(page);
    for (const QUrl &lien : l.pages) {
        QCOMPARE(lien.scheme(), QStringLiteral("qrc"));
        QVERIFY2(QFile::exists(cheminRessource(lien)), qPrintable(lien.toString()));
    }
    for (const QUrl &image : l.images) {
        QCOMPARE(image.scheme(), QStringLiteral("qrc"));
        QVERIFY2(!QImage(cheminRessource(image)).isNull(), qPrintable(image.toString()));
    }
}

// No page is left where nobody finds it: all are reached from the table of contents.
void TestAide::toutesAtteintes()
{
    QSet<QString> vues;
    QList<QUrl> aVoir{FenetreAide::sommaire};
    while (!aVoir.isEmpty()) {
        const QUrl page = aVoir.takeFirst();
        if (vues.contains(page.fileName()))
            continue;
        vues.insert(page.fileName());
        aVoir += liensDe(page).pages;
    }
    const QStringList pages = pagesDuManuel();
    QCOMPARE(vues, QSet<QString>(pages.begin(), pages.end()));
}

// The table of the levels page says what each of the 52 levels really plays.
void TestAide::niveauxDeLEchelle()
{
    QTextDocument document;
    document.setHtml(texteDe(FenetreAide::sommaire.resolved(QUrl(QStringLiteral("niveaux.html")))));
    QTextTable *table = nullptr;
    for (QTextFrame *cadre : document.rootFrame()->childFrames())
        if ((table = qobject_cast<QTextTable *>(cadre)))
            break;
    QVERIFY(table);
    QCOMPARE(table->rows(), 1 + niveauMaximum);
    QCOMPARE(table->columns(), 8);
    const auto cellule = [table](int rangee, int colonne) {
        const QTextTableCell c = table->cellAt(rangee, colonne);
        QTextCursor curseur = c.firstCursorPosition();
        curseur.setPosition(c.lastCursorPosition().position(), QTextCursor::KeepAnchor);
        return curseur.selectedText().trimmed();
    };
    for (int niveau = 1; niveau <= niveauMaximum; ++niveau) {
        const Niveau &n = *ligneNiveau(niveau);
        const QString duree = DureePartie().annonce(n.intervalle).section(QStringLiteral(" : "), 1).chopped(1);
        const QStringList attendu{QString::number(n.numero),
                                  sens::motPluriel(n.sens),
                                  QString::number(n.ecart),
                                  QString::number(n.nbCases),
                                  QStringLiteral("%1 %").arg(n.pourcentVides),
                                  QStringLiteral("%1 à %2").arg(n.mini).arg(n.maxi),
                                  duree,
                                  n.operateur ? QStringLiteral("oui") : QStringLiteral("non")};
        QStringList lu;
        for (int colonne = 0; colonne < 8; ++colonne)
            lu.append(cellule(niveau, colonne));
        QCOMPARE(lu, attendu);
    }
}

void TestAide::ouverture_data()
{
    QTest::addColumn<bool>("parLeMenu");
    QTest::newRow("F1") << false;
    QTest::newRow("Information › Aide") << true;
}

// F1 anywhere in the window, or « Information › Aide », opens the handbook at
// its table of contents; a second F1 brings the same window back; Escape
// closes it.
void TestAide::ouverture()
{
    QFETCH(bool, parLeMenu);
    FenetreTest &f = m_banc->f();
    f.show();
    QVERIFY(QTest::qWaitForWindowActive(&f));
    if (parLeMenu)
        f.findChild<QAction *>(QStringLiteral("MenuAide"))->trigger();
    else
        QTest::keyClick(f.ComboBox1, Qt::Key_F1);
    FenetreAide *aide = aideOuverte(&f);
    QVERIFY(aide);
    QVERIFY(QTest::qWaitForWindowExposed(aide));
    QCOMPARE(aide->pages()->source(), FenetreAide::sommaire);
    QCOMPARE(aide->windowTitle(), QStringLiteral("Aide de Suites"));
    QVERIFY(aide->pages()->toPlainText().contains(QStringLiteral("Sommaire")));
    QCOMPARE(aide->pages()->accessibleName(), QStringLiteral("Page de l'aide"));

    f.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f));
    QTest::keyClick(f.ComboBox1, Qt::Key_F1);
    QCOMPARE(f.findChildren<FenetreAide *>().size(), 1);

    QPointer<FenetreAide> garde(aide);
    QVERIFY(QTest::qWaitForWindowActive(aide));
    QTest::keyClick(aide->pages(), Qt::Key_Escape);
    QTRY_VERIFY(garde.isNull());
}

// Tab goes to the first link, Enter follows it, Alt+Left comes back.
void TestAide::clavierSuitLesLiens()
{
    FenetreAide *aide = FenetreAide::ouvrir(m_banc->form.get());
    QVERIFY(QTest::qWaitForWindowActive(aide));
    QTextBrowser *pages = aide->pages();
    QVERIFY(pages->hasFocus());
    QTest::keyClick(pages, Qt::Key_Tab);
    QTest::keyClick(pages, Qt::Key_Return);
    QCOMPARE(pages->source().fileName(), QStringLiteral("jouer.html"));
    QCOMPARE(aide->windowTitle(), QStringLiteral("Aide de Suites — Jouer"));
    // The « Page précédente » button's key: the button shows itself pressed first.
    QTest::keyClick(pages, Qt::Key_Left, Qt::AltModifier);
    QTRY_COMPARE(pages->source(), FenetreAide::sommaire);
}

// Each page in the help window as a pupil or a teacher sees it, to look at.
void TestAide::ecrans()
{
    FenetreAide *aide = FenetreAide::ouvrir(m_banc->form.get());
    for (const QString &page : pagesDuManuel()) {
        aide->pages()->setSource(FenetreAide::sommaire.resolved(QUrl(page)));
        enregistrerEcran(aide, QStringLiteral("aide-") + QFileInfo(page).baseName());
    }
}

QTEST_MAIN(TestAide)
#include "tst_aide.moc"
