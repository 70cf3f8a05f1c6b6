// The period and the reports in the class table window: the period changes
// the table, the chart, the export and the reports alike and is said above
// the table; « Cette période » is remembered for the class; a level says what
// it asks; « Imprimer… » opens Qt's print dialog, « Enregistrer en PDF… »
// writes the same pages. Saves the pictures of the teacher's guide
// (ecrans/tableau-periode.png, ecrans/bilans.pdf).

#include "classe/periodeClasse.h"
#include "enseignant/choixFichier.h"
#include "enseignant/choixPeriode.h"
#include "enseignant/colonnesClasse.h"
#include "enseignant/fenetreClasse.h"
#include "enseignant/graphiqueProgression.h"
#include "enseignant/impressionRapport.h"
#include "enseignant/modeleClasse.h"
#include "enseignant/dessinProgression.h"
#include "enseignant/panneauProgression.h"
#include "enseignant/rapportClasse.h"
#include "outils.h"
#include "regles/ligneResultat.h"
#include "regles/niveaux.h"
#include "classe/registre.h"

#include <QApplication>
#include <QDateEdit>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTableView>
#include <QTimer>

namespace {

const QString eleves = QStringLiteral("Eleves/VORLAN/");
const DossierClasse dossierClasse{eleves};
const QStringList prenoms{"Agathe", "Émile", "Hugo", "Inès", "Léa", "Noé", "Yves", "Zoé"};
constexpr int parties = 30;

// Each pupil plays every third day up to today, and climbs at 10 points.
void classe()
{
    const QDate aujourdhui = QDate::currentDate();
    for (int e = 0; e < prenoms.size(); ++e) {
        int niveau = 1 + 2 * e;
        QStringList lignes;
        for (int i = parties - 1; i >= 0; --i) {
            const int points = 3 + (e * 5 + i * 7) % 9 + (parties - i) / 6;
            lignes.append(ligneResultat::niveau(aujourdhui.addDays(-3 * i).toString(QStringLiteral("dd/MM/yyyy")),
                                                niveau, niveau % 2 ? Sens::Croissant : Sens::Decroissant, 0,
                                                99, points));
            if (points >= 10)
                ++niveau;
        }
        ecrireOctets(eleves + prenoms.at(e),
                     octetsLignes(QStringList{"*_*", QString::number(niveau), "Tes résultats :"} + lignes));
    }
}

int pagesPdf(const QByteArray &pdf) { return int(pdf.count("/Type /Page\n")); }

} // namespace

class TestRapportsFenetre : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void periodePartout();
    void periodeDeLaClasse();
    void sensDuNiveau();
    void elisionDansLaFenetre();
    void imprimerOuvreLeDialogue();
    void imprimer();
    void enregistrerPdf();
    void ecrans();

private:
    int colonne(int rangee, int c) const
    {
        return m_fenetre->modele()->index(rangee, c).data().toString().toInt();
    }
    std::unique_ptr<DossierDeTravail> m_dossier;
    std::unique_ptr<Boites> m_boites;
    std::unique_ptr<FenetreClasse> m_fenetre;
};

void TestRapportsFenetre::init()
{
    m_dossier = std::make_unique<DossierDeTravail>();
    m_boites = std::make_unique<Boites>();
    classe();
    m_fenetre = std::make_unique<FenetreClasse>(dossierClasse);
}

void TestRapportsFenetre::cleanup()
{
    choixFichier::remplacer(nullptr);
    impressionRapport::remplacer(nullptr);
    m_fenetre.reset();
    m_boites.reset();
    m_dossier.reset();
}

// « Depuis le… » ten days ago: the games of days −9, −6, −3 and 0 are left,
// in the table, the chart, the CSV export and the PDF.
void TestRapportsFenetre::periodePartout()
{
    ChoixPeriode *choix = m_fenetre->choixPeriode();
    QCOMPARE(choix->libelle()->text(), QStringLiteral("Période affichée : Toutes les parties"));
    QCOMPARE(colonne(1, colonnesClasse::Parties), parties);
    const int niveau = colonne(1, colonnesClasse::Niveau);
    m_fenetre->choisir(1);

    const QDate jour = QDate::currentDate().addDays(-10);
    // As the teacher does: « Depuis le… », then the day.
    choix->choisir(Periode::Genre::Depuis);
    choix->findChild<QDateEdit *>(QStringLiteral("jourDepuis"))->setDate(jour);
    QCOMPARE(choix->libelle()->text(),
             QStringLiteral("Période affichée : Depuis le %1").arg(jour.toString(QStringLiteral("dd/MM/yyyy"))));
    for (int r = 0; r < prenoms.size(); ++r)
        QCOMPARE(colonne(r, colonnesClasse::Parties), 4);
    QCOMPARE(colonne(1, colonnesClasse::Niveau), niveau); // the level now
    QCOMPARE(m_fenetre->rangeeChoisie(), 1);
    auto *vue = m_fenetre->findChild<DessinProgression *>();
    QCOMPARE(vue->parties().size(), 4);

    choixFichier::remplacer([](QWidget *, const QString &, const QString &, const QString &) {
        return QDir::current().filePath(QStringLiteral("classe.csv"));
    });
    QVERIFY(m_fenetre->exporterCsv());
    const QString toutes = QString::fromUtf8(octetsDe(QStringLiteral("classe-parties.csv")));
    QCOMPARE(toutes.count(QStringLiteral(";niveaux;")), 4 * int(prenoms.size()));

    const rapportClasse::Contenu c = m_fenetre->contenuRapport();
    QCOMPARE(c.periode, Periode::depuis(jour));
    QCOMPARE(c.eleves.at(1).nbParties, 4);

    choix->choisir(Periode::Genre::Tout);
    QCOMPARE(colonne(1, colonnesClasse::Parties), parties);
    QCOMPARE(vue->parties().size(), parties);
}

// The dates of « Cette période » are the class's: a window opened later, or
// the command line, finds them.
void TestRapportsFenetre::periodeDeLaClasse()
{
    // Shown, the days of « Cette période » become the class's, even untouched.
    QCOMPARE(PeriodeClasse(dossierClasse).lire(), Periode::classe());
    m_fenetre->choixPeriode()->choisir(Periode::Genre::Classe);
    QVERIFY(m_fenetre->choixPeriode()->periode().debut.isValid());
    QCOMPARE(PeriodeClasse(dossierClasse).lire(), m_fenetre->choixPeriode()->periode());

    const QDate debut = QDate::currentDate().addDays(-30), fin = QDate::currentDate().addDays(-20);
    m_fenetre->choixPeriode()->definirDates(debut, fin);
    QCOMPARE(m_fenetre->choixPeriode()->periode(), Periode::classe(debut, fin));
    QCOMPARE(PeriodeClasse(dossierClasse).lire(), Periode::classe(debut, fin));
    QCOMPARE(colonne(0, colonnesClasse::Parties), 4); // days −30, −27, −24, −21
    QVERIFY(m_boites->erreurs().isEmpty());

    FenetreClasse autre{dossierClasse};
    autre.choixPeriode()->choisir(Periode::Genre::Classe);
    QCOMPARE(autre.choixPeriode()->periode(), Periode::classe(debut, fin));
    QCOMPARE(autre.modele()->index(0, colonnesClasse::Parties).data().toString(), QStringLiteral("4"));
    QCOMPARE(registre::listerEleves(dossierClasse), prenoms);
}

void TestRapportsFenetre::sensDuNiveau()
{
    const int niveau = colonne(1, colonnesClasse::Niveau);
    QCOMPARE(m_fenetre->modele()->index(1, colonnesClasse::Niveau).data(Qt::ToolTipRole).toString(),
             significationNiveau(niveau));
    // In the chart, at each game: its level and what it asks.
    const QList<PartieLue> &p = m_fenetre->modele()->eleve(1).parties;
    const graphiqueProgression::Repere r = graphiqueProgression::reperePour(p, QSizeF(640, 360));
    const QString aide = graphiqueProgression::aideA(p, QSizeF(640, 360), QPointF(r.x(0), r.zone.center().y()));
    QVERIFY2(aide.contains(significationNiveau(p.at(0).niveau)), qPrintable(aide));
    QVERIFY2(aide.startsWith(QStringLiteral("Partie du ")), qPrintable(aide));
    QCOMPARE(graphiqueProgression::aideA(p, QSizeF(640, 360), QPointF(2, 2)), QString());
}

void TestRapportsFenetre::elisionDansLaFenetre()
{
    m_fenetre->choisir(1);
    QCOMPARE(m_fenetre->findChild<DessinProgression *>()->titre(), QStringLiteral("Progression d'Émile"));
    QStringList textes;
    for (const QLabel *l : m_fenetre->findChildren<QLabel *>())
        textes.append(l->text());
    QVERIFY2(textes.contains(QStringLiteral("D&urée des parties d'Émile :")), qPrintable(textes.join('|')));
    m_fenetre->choisir(2);
    QCOMPARE(m_fenetre->findChild<DessinProgression *>()->titre(), QStringLiteral("Progression de Hugo"));
}

// The real dialog, closed as soon as it shows: « Imprimer… » opens Qt's
// print dialog, and nothing is printed when the teacher gives up.
void TestRapportsFenetre::imprimerOuvreLeDialogue()
{
    QString vu;
    QTimer::singleShot(0, this, [&vu] {
        if (auto *d = qobject_cast<QPrintDialog *>(QApplication::activeModalWidget())) {
            vu = d->windowTitle();
            d->reject();
        }
    });
    m_fenetre->findChild<QPushButton *>(QStringLiteral("boutonImprimer"))->click();
    QCOMPARE(vu, QStringLiteral("Imprimer les bilans"));
}

// What goes to the printer: A4 offered, the summary and a page a pupil.
void TestRapportsFenetre::imprimer()
{
    const QString fichier = QDir::current().filePath(QStringLiteral("imprime.pdf"));
    QPageSize::PageSizeId taille = QPageSize::Letter;
    impressionRapport::remplacer([&](QPrinter &imprimante, QWidget *) {
        taille = imprimante.pageLayout().pageSize().id();
        imprimante.setOutputFormat(QPrinter::PdfFormat);
        imprimante.setOutputFileName(fichier);
        return true;
    });
    QVERIFY(m_fenetre->imprimer());
    QCOMPARE(taille, QPageSize::A4);
    QCOMPARE(pagesPdf(octetsDe(fichier)), 1 + int(prenoms.size()));

    impressionRapport::remplacer([](QPrinter &, QWidget *) { return false; });
    QVERIFY(!m_fenetre->imprimer());
}

void TestRapportsFenetre::enregistrerPdf()
{
    QString demande = QDir::current().filePath(QStringLiteral("bilans"));
    QString proposition;
    choixFichier::remplacer([&](QWidget *, const QString &, const QString &p, const QString &) {
        proposition = p;
        return demande;
    });
    QVERIFY(m_fenetre->findChild<QPushButton *>(QStringLiteral("boutonEnregistrerPdf")));
    QVERIFY(m_fenetre->enregistrerPdf());
    QCOMPARE(proposition, QStringLiteral("bilans-VORLAN.pdf"));
    QCOMPARE(pagesPdf(octetsDe(demande + QStringLiteral(".pdf"))), 1 + int(prenoms.size()));
    QCOMPARE(m_boites->messages().size(), 1);

    // Never into the pupils folder, where it would show as a pupil.
    demande = eleves + QStringLiteral("bilans.pdf");
    QVERIFY(!m_fenetre->enregistrerPdf());
    QCOMPARE(m_boites->erreurs().size(), 1);
    QCOMPARE(registre::listerEleves(dossierClasse), prenoms);

    choixFichier::remplacer([](QWidget *, const QString &, const QString &, const QString &) { return QString(); });
    QVERIFY(!m_fenetre->enregistrerPdf());
}

void TestRapportsFenetre::ecrans()
{
    m_fenetre->choisir(1);
    m_fenetre->choixPeriode()->definirDates(QDate::currentDate().addDays(-45), QDate::currentDate());
    enregistrerEcran(m_fenetre.get(), QStringLiteral("tableau-periode"));
    const QString dossier = qEnvironmentVariable("SUITES_ECRANS", QDir::currentPath() + "/ecrans");
    rapportClasse::enregistrerPdf(m_fenetre->contenuRapport(), dossier + QStringLiteral("/bilans.pdf"));
}

QTEST_MAIN(TestRapportsFenetre)
#include "tst_rapportsFenetre.moc"
