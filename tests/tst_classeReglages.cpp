// The teacher's settings of a class: the code (only a salted hash stored,
// asked before the teacher's commands, a wrong code refused, no code = the
// designed behaviour) and the length of each pupil's games, down to a game
// without clock that ends after its rows. None of it shows as a pupil.

#include "classe/dureesClasse.h"
#include "classe/reglagesCode.h"
#include "enseignant/codeEnseignant.h"
#include "enseignant/dialogueCode.h"
#include "regles/dureePartie.h"
#include "commun/erreur.h"
#include "outils.h"
#include "classe/registre.h"

#include <QLineEdit>
#include <QPushButton>

Q_DECLARE_METATYPE(DureePartie)

namespace {

const QString eleves = QStringLiteral("Eleves/VORLAN/");
const DossierClasse dossierClasse{eleves};
const QString code = QStringLiteral("Hibou-2025");

// Stands in for the question box: counts the questions, answers as told.
struct Demandes
{
    Demandes()
    {
        m_ancienne = codeEnseignant::remplacerDemande([this](QWidget *, const QString &) {
            ++posees;
            return reponse;
        });
    }
    ~Demandes() { codeEnseignant::remplacerDemande(std::move(m_ancienne)); }
    int posees = 0;
    std::optional<QString> reponse;

private:
    codeEnseignant::Demande m_ancienne;
};

} // namespace

class TestClasseReglages : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void sansCode();
    void codeDefini();
    void seulementUneEmpreinte();
    void demande_data();
    void demande();
    void changerEtRetirer();
    void fichierAbime();
    void iterations_data();
    void iterations();
    void attenteCroissante();
    void attenteAuxCommandes();
    void attenteAuDialogue();
    void longueurMinimale();
    void dialogue();
    void durees_data();
    void durees();
    void dureeParDefautEtFichier();
    void partieSansHorloge();
    void intervalles_data();
    void intervalles();

private:
    std::unique_ptr<DossierDeTravail> m_dossier;
    std::unique_ptr<Boites> m_boites;
    // The clock of the waits after wrong codes: moved by hand, never waited on.
    std::chrono::milliseconds m_maintenant{1000000};
};

void TestClasseReglages::init()
{
    m_dossier = std::make_unique<DossierDeTravail>();
    m_boites = std::make_unique<Boites>();
    codeEnseignant::tentatives() = Tentatives([this] { return m_maintenant; });
    ecrireOctets(eleves + QStringLiteral("Léa"), octetsLignes({"*_*", "1", "Tes résultats :"}));
}

void TestClasseReglages::cleanup()
{
    m_boites.reset();
    m_dossier.reset();
}

// Without a code the commands act at once: nothing asked, nothing written.
void TestClasseReglages::sansCode()
{
    Demandes d;
    CodeEnseignant c(dossierClasse);
    QVERIFY(!c.codeDefini());
    QVERIFY(codeEnseignant::demanderCode(nullptr, c));
    QCOMPARE(d.posees, 0);
    QVERIFY(!QFile::exists(c.chemin()));
}

void TestClasseReglages::codeDefini()
{
    CodeEnseignant c(dossierClasse);
    QVERIFY(!c.definirCode(QString(), QString())); // an empty code is no code
    QVERIFY(c.definirCode(QString(), code));
    QVERIFY(c.codeDefini());
    QVERIFY(CodeEnseignant(dossierClasse).verifierCode(code));
    QVERIFY(!CodeEnseignant(dossierClasse).verifierCode(QStringLiteral("hibou-2025")));
    QVERIFY(!CodeEnseignant(dossierClasse).verifierCode(QString()));
    // The settings stay out of the pupils' list.
    QCOMPARE(registre::listerEleves(dossierClasse), QStringList{QStringLiteral("Léa")});
    QVERIFY(c.chemin().startsWith(eleves + QStringLiteral(".classe/")));
}

// The file holds a salt and a hash, never the code; the same code set twice
// gives another salt and another hash.
void TestClasseReglages::seulementUneEmpreinte()
{
    CodeEnseignant c(dossierClasse);
    QVERIFY(c.definirCode(QString(), code));
    const QByteArray premier = octetsDe(c.chemin());
    QVERIFY(!premier.contains(code.toUtf8()));
    QVERIFY(!premier.toLower().contains(code.toLower().toUtf8()));
    QVERIFY(!premier.contains(code.toUtf8().toHex()));
    QVERIFY(premier.contains("empreinte="));
    QVERIFY(premier.contains("sel="));
    QVERIFY(premier.endsWith("\r\n"));
    QVERIFY(c.definirCode(code, code));
    QVERIFY(octetsDe(c.chemin()) != premier);
    QVERIFY(c.verifierCode(code));
}

void TestClasseReglages::demande_data()
{
    QTest::addColumn<std::optional<QString>>("reponse");
    QTest::addColumn<bool>("accepte");
    QTest::addColumn<int>("messages");
    QTest::newRow("bon code") << std::optional<QString>(code) << true << 0;
    QTest::newRow("mauvais code refusé, et dit") << std::optional<QString>(QStringLiteral("1234")) << false << 1;
    QTest::newRow("abandon : refusé sans message") << std::optional<QString>() << false << 0;
}

void TestClasseReglages::demande()
{
    QFETCH(std::optional<QString>, reponse);
    CodeEnseignant c(dossierClasse);
    QVERIFY(c.definirCode(QString(), code));
    Demandes d;
    d.reponse = reponse;
    QTEST(codeEnseignant::demanderCode(nullptr, c), "accepte");
    QCOMPARE(d.posees, 1);
    QTEST(int(m_boites->messages().size()), "messages");
}

void TestClasseReglages::changerEtRetirer()
{
    CodeEnseignant c(dossierClasse);
    QVERIFY(c.definirCode(QString(), code));
    QVERIFY(!c.definirCode(QStringLiteral("faux"), QStringLiteral("nouveau")));
    QVERIFY(c.verifierCode(code));
    QVERIFY(!c.retirerCode(QStringLiteral("faux")));
    QVERIFY(c.codeDefini());
    QVERIFY(c.definirCode(code, QStringLiteral("nouveau")));
    QVERIFY(!c.verifierCode(code));
    QVERIFY(c.retirerCode(QStringLiteral("nouveau")));
    QVERIFY(!c.codeDefini());
    Demandes d;
    QVERIFY(codeEnseignant::demanderCode(nullptr, c));
    QCOMPARE(d.posees, 0);
}

// A damaged settings file keeps the commands closed and tells the teacher
// which file to delete; nobody is asked a code that cannot be checked.
void TestClasseReglages::fichierAbime()
{
    CodeEnseignant c(dossierClasse);
    ecrireOctets(c.chemin(), octetsLignes({"[code]", "sel=zz", "iterations=1", "empreinte=1234"}));
    QVERIFY(c.codeDefini());
    QVERIFY(!c.verifierCode(QString()));
    Demandes d;
    QVERIFY(!codeEnseignant::demanderCode(nullptr, c));
    QCOMPARE(d.posees, 0);
    QCOMPARE(m_boites->messages().size(), 1);
    QVERIFY(m_boites->messages().first().contains(QDir::toNativeSeparators(c.chemin())));
    QVERIFY(m_boites->messages().first().contains(QStringLiteral("supprimez ce fichier")));
}

void TestClasseReglages::iterations_data()
{
    QTest::addColumn<QString>("iterations");
    QTest::addColumn<bool>("lisible");
    QTest::newRow("celles qu'écrit le programme") << "100000" << true;
    QTest::newRow("le plus petit nombre permis") << "10000" << true;
    QTest::newRow("le plus grand nombre permis") << "1000000" << true;
    QTest::newRow("deux milliards: le programme gèlerait") << "2000000000" << false;
    QTest::newRow("un de trop") << "1000001" << false;
    QTest::newRow("trop peu") << "9999" << false;
    QTest::newRow("zéro") << "0" << false;
    QTest::newRow("négatif") << "-5" << false;
    QTest::newRow("pas un nombre") << "beaucoup" << false;
    QTest::newRow("au-delà des entiers") << "99999999999999999999" << false;
}

// Only a bounded count of rounds is taken: any other makes the file damaged,
// and the teacher is told which file to delete, without anything hashed.
void TestClasseReglages::iterations()
{
    QFETCH(QString, iterations);
    QFETCH(bool, lisible);
    CodeEnseignant c(dossierClasse);
    const QByteArray sel(reglagesCode::tailleSel, 'S');
    const QByteArray empreinte = lisible ? CodeEnseignant::empreinte(sel, code, iterations.toInt())
                                         : QByteArray(reglagesCode::tailleEmpreinte, 'E');
    ecrireOctets(c.chemin(), octetsLignes({QStringLiteral("[code]"), QStringLiteral("sel=") + sel.toHex(),
                                           QStringLiteral("iterations=") + iterations,
                                           QStringLiteral("empreinte=") + empreinte.toHex()}));
    QVERIFY(c.codeDefini());
    QCOMPARE(c.verifierCode(code), lisible);
    QCOMPARE(c.probleme().isEmpty(), lisible);
    if (!lisible) {
        QVERIFY(c.probleme().contains(QDir::toNativeSeparators(c.chemin())));
        QVERIFY(c.probleme().contains(QStringLiteral("supprimez ce fichier")));
        // Nor can the damaged file be replaced by setting a code.
        QVERIFY(!c.definirCode(code, QStringLiteral("nouveau-code")));
    }
}

// 1 s after a wrong code, then 2, 4… up to a minute; a right code clears it.
void TestClasseReglages::attenteCroissante()
{
    Tentatives &t = codeEnseignant::tentatives();
    QCOMPARE(t.attenteRestante(), 0);
    QCOMPARE(t.echec(), 1);
    QCOMPARE(t.attenteRestante(), 1);
    m_maintenant += std::chrono::milliseconds(999);
    QCOMPARE(t.attenteRestante(), 1);
    m_maintenant += std::chrono::milliseconds(1);
    QCOMPARE(t.attenteRestante(), 0);
    QList<int> attentes;
    for (int i = 0; i < 8; ++i)
        attentes.append(t.echec());
    QCOMPARE(attentes, (QList<int>{2, 4, 8, 16, 32, 60, 60, 60}));
    QCOMPARE(t.attenteRestante(), 60);
    // However many codes are tried, the wait stays at its cap.
    for (int i = 0; i < 100; ++i)
        t.echec();
    QCOMPARE(t.attenteRestante(), 60);
    t.reussite();
    QCOMPARE(t.attenteRestante(), 0);
    QCOMPARE(t.echec(), 1);
}

// At the commands: while the wait runs nothing is asked and the box says how
// long; the right code, once the wait is over, opens and clears the count.
void TestClasseReglages::attenteAuxCommandes()
{
    CodeEnseignant c(dossierClasse);
    QVERIFY(c.definirCode(QString(), code));
    Demandes d;
    d.reponse = QStringLiteral("faux-code");
    QVERIFY(!codeEnseignant::demanderCode(nullptr, c));
    QCOMPARE(d.posees, 1);
    QVERIFY2(m_boites->messages().constLast().contains(QStringLiteral("Attendez 1 seconde ")),
             qPrintable(m_boites->messages().constLast()));

    d.reponse = code;
    QVERIFY(!codeEnseignant::demanderCode(nullptr, c));
    QCOMPARE(d.posees, 1);
    QVERIFY2(m_boites->messages().constLast().contains(QStringLiteral("attendez encore 1 seconde")),
             qPrintable(m_boites->messages().constLast()));

    m_maintenant += std::chrono::seconds(1);
    d.reponse = QStringLiteral("faux-code");
    QVERIFY(!codeEnseignant::demanderCode(nullptr, c));
    QCOMPARE(d.posees, 2);
    QVERIFY(m_boites->messages().constLast().contains(QStringLiteral("Attendez 2 secondes")));
    m_maintenant += std::chrono::milliseconds(1999);
    d.reponse = code;
    QVERIFY(!codeEnseignant::demanderCode(nullptr, c));
    QCOMPARE(d.posees, 2);
    m_maintenant += std::chrono::milliseconds(1);
    QVERIFY(codeEnseignant::demanderCode(nullptr, c));
    QCOMPARE(d.posees, 3);
    QCOMPARE(codeEnseignant::tentatives().attenteRestante(), 0);
    d.reponse = QStringLiteral("faux-code");
    QVERIFY(!codeEnseignant::demanderCode(nullptr, c));
    QVERIFY(m_boites->messages().constLast().contains(QStringLiteral("Attendez 1 seconde ")));
}

// The old code typed in the teacher's box counts as any code typed.
void TestClasseReglages::attenteAuDialogue()
{
    QVERIFY(CodeEnseignant(dossierClasse).definirCode(QString(), code));
    DialogueCode d(dossierClasse);
    d.ancien()->setText(QStringLiteral("faux-code"));
    QVERIFY(!d.retirer());
    QVERIFY(m_boites->messages().constLast().contains(QStringLiteral("Attendez 1 seconde ")));
    d.ancien()->setText(code);
    QVERIFY(!d.retirer());
    QVERIFY(m_boites->messages().constLast().contains(QStringLiteral("attendez encore 1 seconde")));
    QVERIFY(CodeEnseignant(dossierClasse).codeDefini());
    m_maintenant += std::chrono::seconds(1);
    QVERIFY(d.retirer());
    QVERIFY(!CodeEnseignant(dossierClasse).codeDefini());
}

// A code of fewer than 6 characters is refused, and the box says so.
void TestClasseReglages::longueurMinimale()
{
    CodeEnseignant c(dossierClasse);
    QVERIFY(!c.definirCode(QString(), QStringLiteral("12345")));
    QVERIFY(!QFile::exists(c.chemin()));
    QVERIFY(c.definirCode(QString(), QStringLiteral("123456")));
    QVERIFY(c.verifierCode(QStringLiteral("123456")));
    DialogueCode d(dossierClasse);
    d.ancien()->setText(QStringLiteral("123456"));
    d.nouveau()->setText(QStringLiteral("4321"));
    d.confirmation()->setText(QStringLiteral("4321"));
    QVERIFY(!d.enregistrer());
    QVERIFY2(m_boites->messages().constLast().contains(QStringLiteral("au moins 6 caractères")),
             qPrintable(m_boites->messages().constLast()));
    QVERIFY(c.verifierCode(QStringLiteral("123456")));
}

void TestClasseReglages::dialogue()
{
    {
        DialogueCode d(dossierClasse);
        QVERIFY(!d.boutonRetirer()->isEnabled());
        d.nouveau()->setText(code);
        d.confirmation()->setText(QStringLiteral("autre"));
        QVERIFY(!d.enregistrer()); // the two new codes differ
        QVERIFY(!CodeEnseignant(dossierClasse).codeDefini());
        d.nouveau()->setText(code);
        d.confirmation()->setText(code);
        QVERIFY(d.enregistrer());
        QVERIFY(CodeEnseignant(dossierClasse).verifierCode(code));
    }
    DialogueCode d(dossierClasse);
    QVERIFY(d.boutonRetirer()->isEnabled());
    d.ancien()->setText(QStringLiteral("faux"));
    QVERIFY(!d.retirer());
    QVERIFY(CodeEnseignant(dossierClasse).codeDefini());
    m_maintenant += std::chrono::seconds(1); // the wait after a wrong code
    d.ancien()->setText(code);
    QVERIFY(d.retirer());
    QVERIFY(!CodeEnseignant(dossierClasse).codeDefini());
}

void TestClasseReglages::durees_data()
{
    QTest::addColumn<QString>("nom");
    QTest::addColumn<DureePartie>("duree");
    QTest::newRow("× 1,5") << "Léa" << DureePartie{DureePartie::Mode::UneEtDemie, 0};
    QTest::newRow("× 2") << "Léa" << DureePartie{DureePartie::Mode::Double, 0};
    QTest::newRow("sans horloge") << "Léa" << DureePartie{DureePartie::Mode::SansHorloge, 15};
    QTest::newRow("nom avec point-virgule et blancs") << " a;b = c " << DureePartie{DureePartie::Mode::Double, 0};
}

void TestClasseReglages::durees()
{
    QFETCH(QString, nom);
    QFETCH(DureePartie, duree);
    DureesClasse(dossierClasse).definirDuree(QStringLiteral("Tom"), {DureePartie::Mode::SansHorloge, 8});
    DureesClasse(dossierClasse).definirDuree(nom, duree);
    QCOMPARE(DureesClasse(dossierClasse).dureePour(nom), duree);
    // Another pupil's length is kept.
    QCOMPARE(DureesClasse(dossierClasse).dureePour(QStringLiteral("Tom")), (DureePartie{DureePartie::Mode::SansHorloge, 8}));
    // Back to normal: the line goes.
    DureesClasse(dossierClasse).definirDuree(nom, {});
    QCOMPARE(DureesClasse(dossierClasse).dureePour(nom), DureePartie());
    QCOMPARE(DureesClasse(dossierClasse).toutes().size(), 1);
}

void TestClasseReglages::dureeParDefautEtFichier()
{
    DureesClasse d(dossierClasse);
    QCOMPARE(d.dureePour(QStringLiteral("Léa")), DureePartie());
    QVERIFY_THROWS_EXCEPTION(ErreurSuites, d.definirDuree(QStringLiteral("Léa"), {DureePartie::Mode::SansHorloge, 0}));
    d.definirDuree(QStringLiteral("Léa"), {DureePartie::Mode::SansHorloge, 20});
    QCOMPARE(octetsDe(d.chemin()).count("\r\n"), 2);
    QVERIFY(octetsDe(d.chemin()).contains(QStringLiteral("sans-horloge 20;Léa\r\n").toUtf8()));
    // The pupil's file and listing are as they were.
    QCOMPARE(octetsDe(eleves + QStringLiteral("Léa")), octetsLignes({"*_*", "1", "Tes résultats :"}));
    QCOMPARE(registre::listerEleves(dossierClasse), QStringList{QStringLiteral("Léa")});
    // A line nobody can read leaves that pupil's games as designed.
    ecrireOctets(d.chemin(), octetsLignes({"x3;Léa", "x2;Tom"}));
    QCOMPARE(d.dureePour(QStringLiteral("Léa")), DureePartie());
    QCOMPARE(d.dureePour(QStringLiteral("Tom")).mode, DureePartie::Mode::Double);
}

// What the game does with a pupil's length: without clock, the rows found
// decide the end and fill the gauge; the ticks do nothing.
void TestClasseReglages::partieSansHorloge()
{
    const DureePartie d{DureePartie::Mode::SansHorloge, 12};
    QVERIFY(!d.finie(dureePartie::ticsParPartie * 5, 11));
    QVERIFY(d.finie(0, 12));
    QCOMPARE(d.avancement(500, 3).centiemes, 25);
    QCOMPARE(d.avancement(0, 12).centiemes, 100);
    QCOMPARE(d.intervallePour(2000), 2000);

    const DureePartie normale;
    QVERIFY(!normale.finie(dureePartie::ticsParPartie - 1, 50));
    QVERIFY(normale.finie(dureePartie::ticsParPartie, 0));
    QCOMPARE(normale.avancement(50, 40).centiemes, 50);
}

void TestClasseReglages::intervalles_data()
{
    QTest::addColumn<DureePartie>("duree");
    QTest::addColumn<int>("intervalle");
    QTest::newRow("normale") << DureePartie() << 2200;
    QTest::newRow("× 1,5") << DureePartie{DureePartie::Mode::UneEtDemie, 0} << 3300;
    QTest::newRow("× 2") << DureePartie{DureePartie::Mode::Double, 0} << 4400;
}

void TestClasseReglages::intervalles()
{
    QFETCH(DureePartie, duree);
    QTEST(duree.intervallePour(2200), "intervalle");
}

QTEST_MAIN(TestClasseReglages)
#include "tst_classeReglages.moc"
