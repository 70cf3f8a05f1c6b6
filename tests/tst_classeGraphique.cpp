// The progress chart: rendered to an image, the 10-point pass line is where
// the points axis puts 10, at any pixel ratio; unreadable lines are marked;
// the picture is saved as PNG through a chooser that never blocks.

#include "enseignant/choixFichier.h"
#include "enseignant/graphiqueProgression.h"
#include "enseignant/panneauProgression.h"
#include "outils.h"
#include "regles/lecteurParties.h"
#include "regles/ligneResultat.h"

#include <QPushButton>

namespace {

using namespace graphiqueProgression;

QList<PartieLue> parties(const QList<QPair<int, int>> &niveauxPoints, int illisibleA = -1)
{
    LecteurParties l;
    QList<PartieLue> r;
    for (int i = 0; i < niveauxPoints.size(); ++i) {
        if (i == illisibleA)
            r.append(l.lire(QStringLiteral("une ligne abîmée")));
        const QDate d = QDate(2024, 9, 2).addDays(i * 3);
        r.append(l.lire(ligneResultat::niveau(d.toString(QStringLiteral("dd/MM/yyyy")), niveauxPoints.at(i).first,
                                              Sens::Croissant, 0, 99, niveauxPoints.at(i).second)));
    }
    return r;
}

bool proche(QColor a, QColor b, int ecart = 60)
{
    return qAbs(a.red() - b.red()) + qAbs(a.green() - b.green()) + qAbs(a.blue() - b.blue()) <= ecart;
}

// Replaces the « save as » dialog for the life of the object.
struct Choix
{
    explicit Choix(QString reponse)
    {
        m_ancien = choixFichier::remplacer([this, reponse](QWidget *, const QString &, const QString &proposition,
                                                            const QString &) {
            proposee = proposition;
            return reponse;
        });
    }
    ~Choix() { choixFichier::remplacer(std::move(m_ancien)); }
    QString proposee;

private:
    choixFichier::Choix m_ancien;
};

} // namespace

class TestClasseGraphique : public QObject
{
    Q_OBJECT

private slots:
    void lignePassage_data();
    void lignePassage();
    void illisiblesMarquees();
    void sansPartie();
    void valeursExtremes();
    void partiesSerrees_data();
    void partiesSerrees();
    void enregistrer();
    void enregistrementImpossible();
    void abandon();
};

void TestClasseGraphique::lignePassage_data()
{
    QTest::addColumn<qreal>("dpr");
    QTest::newRow("écran ordinaire") << 1.0;
    QTest::newRow("écran haute densité") << 2.0;
    QTest::newRow("rapport fractionnaire") << 1.5;
}

void TestClasseGraphique::lignePassage()
{
    QFETCH(qreal, dpr);
    // Points far from 10, levels whose steps stay clear of the pass line.
    const QList<PartieLue> p = parties({{3, 2}, {3, 4}, {3, 16}, {4, 3}, {4, 5}, {4, 17}});
    const QSize taille(640, 400);
    const QImage image = dessinerProgression(p, taille, dpr);
    QCOMPARE(image.size(), taille * dpr);
    QCOMPARE(image.devicePixelRatio(), dpr);

    const Repere r = reperePour(p, taille);
    const qreal y = r.yPoints(10);
    for (int n = 3; n <= 4; ++n)
        QVERIFY(qAbs(r.yNiveau(n) - y) > 8);
    // Left and right ends of the line, clear of the points and of the label.
    for (qreal x : {r.zone.left() + 6, r.zone.right() - 6}) {
        const QColor sur = image.pixelColor(int(x * dpr), int(y * dpr));
        QVERIFY2(proche(sur, couleurPassage), qPrintable(sur.name()));
        QCOMPARE(image.pixelColor(int(x * dpr), int((y + 6) * dpr)), QColor(Qt::white));
    }
    // Below the chart's frame, white paper.
    QCOMPARE(image.pixelColor(2, image.height() - 2), QColor(Qt::white));
}

void TestClasseGraphique::illisiblesMarquees()
{
    const QList<PartieLue> p = parties({{1, 2}, {1, 3}, {1, 4}}, 1);
    QCOMPARE(p.size(), 4);
    const QImage image = dessinerProgression(p, QSize(640, 400), 1);
    const Repere r = reperePour(p, QSize(640, 400));
    const QColor marque = image.pixelColor(int(r.x(1)), int(r.zone.bottom() - 8));
    QVERIFY2(proche(marque, couleurIllisible), qPrintable(marque.name()));
    // The readable games around it are not marked.
    QCOMPARE(image.pixelColor(int(r.x(0)), int(r.zone.bottom() - 8)), QColor(Qt::white));
}

void TestClasseGraphique::sansPartie()
{
    const QImage image = dessinerProgression({}, QSize(300, 200), 1);
    QCOMPARE(image.size(), QSize(300, 200));
    QCOMPARE(image.pixelColor(150, 190), QColor(Qt::white));
}

// Hand-edited lines with the largest and smallest levels and points: the
// frame is worked out without overflow (UBSan would stop here) and keeps a
// handful of labels on each axis.
void TestClasseGraphique::valeursExtremes()
{
    const QList<PartieLue> p = parties({{2147483647, 2147483647}, {int(-2147483647 - 1), 0}, {3, 12}});
    const Repere r = reperePour(p, QSize(640, 400));
    QVERIFY(r.niveauMin < r.niveauMax);
    QVERIFY(r.pointsMax >= 12);
    const QImage image = dessinerProgression(p, QSize(640, 400), 1);
    QCOMPARE(image.size(), QSize(640, 400));
}

// Many more games than pixel columns: the line keeps a few points a column,
// never the one game that stands out (a 30 among noughts), wherever it falls.
void TestClasseGraphique::partiesSerrees_data()
{
    QTest::addColumn<int>("nombre");
    QTest::addColumn<int>("pic");
    QTest::newRow("3 000 parties, le pic au milieu") << 3000 << 1500;
    QTest::newRow("3 000 parties, le pic en premier") << 3000 << 0;
    QTest::newRow("20 000 parties, le pic en dernier") << 20000 << 19999;
}

void TestClasseGraphique::partiesSerrees()
{
    QFETCH(int, nombre);
    QFETCH(int, pic);
    QList<QPair<int, int>> jeux(nombre, {1, 0});
    jeux[pic].second = 30;
    const QList<PartieLue> p = parties(jeux);
    const QSize taille(640, 400);
    const QImage image = dessinerProgression(p, taille, 1);
    const Repere r = reperePour(p, taille);
    bool vu = false;
    for (int dx = -1; dx <= 1 && !vu; ++dx)
        for (int dy = 0; dy <= 3 && !vu; ++dy)
            vu = proche(image.pixelColor(int(r.x(pic)) + dx, int(r.yPoints(30)) + dy), couleurPoints, 120);
    QVERIFY(vu);
}

void TestClasseGraphique::enregistrer()
{
    DossierDeTravail dossier;
    PanneauProgression panneau;
    QVERIFY(!panneau.boutonEnregistrer()->isEnabled());
    panneau.definir(parties({{1, 4}, {1, 11}, {2, 6}}), QStringLiteral("Léa"));
    QVERIFY(panneau.boutonEnregistrer()->isEnabled());
    Choix choix(dossier.chemin(QStringLiteral("lea")));
    panneau.boutonEnregistrer()->click();
    QCOMPARE(choix.proposee, QStringLiteral("progression-Léa.png"));
    const QImage lue(dossier.chemin(QStringLiteral("lea.png")));
    QCOMPARE(lue.size(), PanneauProgression::tailleImage * 2);
}

void TestClasseGraphique::enregistrementImpossible()
{
    DossierDeTravail dossier;
    Boites boites;
    PanneauProgression panneau;
    panneau.definir(parties({{1, 4}}), QStringLiteral("Léa"));
    Choix choix(dossier.chemin(QStringLiteral("absent/lea.png")));
    QVERIFY(!panneau.enregistrerImage());
    QCOMPARE(boites.erreurs().size(), 1);
    QVERIFY(boites.erreurs().first().contains(QStringLiteral("lea.png")));
}

void TestClasseGraphique::abandon()
{
    DossierDeTravail dossier;
    Boites boites;
    PanneauProgression panneau;
    panneau.definir(parties({{1, 4}}), QStringLiteral("Léa"));
    Choix choix{QString()};
    QVERIFY(!panneau.enregistrerImage());
    QVERIFY(boites.erreurs().isEmpty());
    QVERIFY(QDir(dossier.chemin()).entryList(QDir::Files).isEmpty());
}

QTEST_MAIN(TestClasseGraphique)
#include "tst_classeGraphique.moc"
