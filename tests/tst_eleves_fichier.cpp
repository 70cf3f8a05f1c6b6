// The pupil file, the names a pupil may have and the listing of the register,
// without the window.

#include "classe/fichiersEleve.h"
#include "commun/fichierTexte.h"
#include "outils.h"
#include "regles/fichierEleve.h"
#include "classe/registre.h"
#include "regles/ordreNoms.h"

#include <QCollator>
#include <QRandomGenerator>
#include <QTextCursor>
#include <QTextDocument>

#include <climits>
#include <filesystem>

// Checks the code behind a class register without opening a window: reading and writing a pupil
// file, turning the results memo back into lines, judging a new name, listing the folder and
// sorting names. Qt Test calls the slots itself, pairing a test with the function of the same name
// ending in _data and running it once per row, with init() before and cleanup() after. Rows carry
// bytes or names in and the expected answer out, so a new case is usually one more row. The tests
// that need files write real ones by relative path, which ties them to the current folder. Sorting
// is checked twice, on fixed rows and on random names compared with QCollator.
class TestElevesFichier : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void lire_data();
    void lire();
    void ecrireRelire();
    void lignesHistorique_data();
    void lignesHistorique();
    void examinerNom_data();
    void examinerNom();
    void memeFichier_data();
    void memeFichier();
    void cheminAbsoluLong();
    void lister();
    void trier_data();
    void trier();
    void trierCommeLeCollateur();

private:
    // Held for the length of one row. lister() starts by expecting an empty register, and other
    // tests write under the same Eleves/VORLAN/, so no file may survive from one row to the next.
    std::unique_ptr<DossierDeTravail> m_dossier;
};

void TestElevesFichier::init() { m_dossier = std::make_unique<DossierDeTravail>(); }

// The reset matters for the order of things: assigning a new object in init() would build it
// before destroying the old one, so the two would overlap.
void TestElevesFichier::cleanup() { m_dossier.reset(); }

namespace {
// A sentinel in the level column. Ordinary values such as 0 or -3 would not do, as rows below
// expect those levels to load. examinerNom() fetches a bool of the same name, which hides this
// constant there.
constexpr int refuse = INT_MIN; // the file does not load
}

// The rows pin the format: the first line may hold anything, the second must be a whole number and
// nothing else, and the history starts at the third. Rows that load leave the reason empty, since
// lire() does not look at it for them.
void TestElevesFichier::lire_data()
{
    QTest::addColumn<QByteArray>("octets");
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QStringList>("historique");
    QTest::addColumn<QString>("raison"); // part of the error text

    // The heading counts as a history line, so a new pupil's history has one entry, not none.
    const QStringList entete{QStringLiteral("Tes résultats :")};
    const QString ligne = QStringLiteral("14/12/2024 -> Niveau 1 (C) 0 à 99 : 7 point(s).");
    QTest::newRow("nouvel élève") << QByteArray("*_*\r\n1\r\nTes r\xc3\xa9sultats :\r\n") << 1 << entete
                                  << QString();
    // Reading applies no range to the level: 60, 0 and -3 come back as they are. A check added to
    // the reader would make these files fail to load.
    QTest::newRow("niveau 60, hors de l'échelle") << QByteArray("*_*\r\n60\r\n") << 60 << QStringList{}
                                                  << QString();
    QTest::newRow("niveau 0") << QByteArray("*_*\r\n0\r\n") << 0 << QStringList{} << QString();
    QTest::newRow("niveau négatif") << QByteArray("*_*\r\n-3\r\n") << -3 << QStringList{} << QString();
    QTest::newRow("marqueur quelconque") << QByteArray("autre\r\n5\r\n") << 5 << QStringList{} << QString();
    // Line ends may be CR LF, LF or CR. The one that closes the last line does not add an empty
    // line to the history, so four LF ends give two history entries after the marker and the
    // level.
    QTest::newRow("LF seul") << QByteArray("*_*\n2\nTes r\xc3\xa9sultats :\n") + ligne.toUtf8() + "\n" << 2
                             << entete + QStringList{ligne} << QString();
    QTest::newRow("CR seul") << QByteArray("*_*\r2\rTes r\xc3\xa9sultats :\r") << 2 << entete << QString();
    QTest::newRow("lettres en ligne 2") << QByteArray("*_*\r\ndeux\r\nTes r\xc3\xa9sultats :\r\n") << refuse
                                        << QStringList{} << QStringLiteral("« deux »");
    // The blank is not trimmed before the number is read. The message quotes the line as it
    // stands, hence two blanks after the opening quote: the one of the quotation mark and the one
    // from the file.
    QTest::newRow("blanc devant le niveau") << QByteArray("*_*\r\n 2\r\n") << refuse << QStringList{}
                                            << QStringLiteral("«  2 »");
    // 99999999999 is above 2147483647, the largest 32-bit int. It must be refused rather than
    // wrapped round to some other level.
    QTest::newRow("niveau trop grand") << QByteArray("*_*\r\n99999999999\r\n") << refuse << QStringList{}
                                       << QStringLiteral("99999999999");
    // An empty second line differs from a missing one: here the message quotes nothing between the
    // two blanks of the quotation marks, while the next two rows must mention the second line
    // itself.
    QTest::newRow("ligne 2 vide") << QByteArray("*_*\r\n\r\nTes r\xc3\xa9sultats :\r\n") << refuse
                                  << QStringList{} << QStringLiteral("«  »");
    QTest::newRow("une seule ligne") << QByteArray("*_*\r\n") << refuse << QStringList{}
                                     << QStringLiteral("deuxième ligne");
    QTest::newRow("fichier vide") << QByteArray() << refuse << QStringList{} << QStringLiteral("deuxième ligne");

    // 5001 history entries: the heading and 5000 results numbered 0 to 4999. Expected lines and
    // bytes grow in the same loop, so they cannot drift apart.
    QStringList long_ = entete;
    QByteArray octets = "*_*\r\n7\r\nTes r\xc3\xa9sultats :\r\n";
    for (int i = 0; i < 5000; ++i) {
        const QString l = QStringLiteral("%1 -> Niveau 7 (C) 0 à 99 : %2 point(s).").arg(i).arg(i % 20);
        long_.append(l);
        octets += l.toUtf8() + "\r\n";
    }
    QTest::newRow("long historique") << octets << 7 << long_ << QString();
}

// Two paths: a row marked with the sentinel must throw and have its message inspected, another
// must load and match the level and the history.
void TestElevesFichier::lire()
{
    QFETCH(QByteArray, octets);
    QFETCH(int, niveau);
    QFETCH(QStringList, historique);
    QFETCH(QString, raison);
    ecrireOctets(QStringLiteral("Paul"), octets);
    if (niveau == refuse) {
        // QFAIL is reached when the load throws nothing, and it leaves the function. Only
        // ErreurSuites is caught, so another type of exception also fails the row.
        try {
            fichiersEleve::lireEleve(QStringLiteral("Paul"));
            QFAIL("chargé");
        } catch (const ErreurSuites &e) {
            // The file is opened by a relative name, but the message must give the absolute path
            // with the system's own separators, between French quotation marks.
            const QString absolu = QDir::toNativeSeparators(QFileInfo(QStringLiteral("Paul")).absoluteFilePath());
            QVERIFY2(e.texte().contains(QStringLiteral("« %1 »").arg(absolu)), qPrintable(e.texte()));
            // A text contains the empty string, so a refused row with an empty reason would pass
            // here without checking anything. Give one to each new refusal.
            QVERIFY2(e.texte().contains(raison), qPrintable(e.texte()));
        }
        return;
    }
    const fichierEleve::Contenu c = fichiersEleve::lireEleve(QStringLiteral("Paul"));
    QCOMPARE(c.niveau, niveau);
    QCOMPARE(c.historique, historique);
}

// What a recorded game writes loads back as the level and the history plus
// the new line, byte for byte in UTF-8 with CR LF.
void TestElevesFichier::ecrireRelire()
{
    // The starting level is passed as text. The result is the three lines of a new file, and the
    // writer ends each with CR LF, the last one included.
    fichierTexte::ecrireLignes(QStringLiteral("Paul"), fichierEleve::nouveau(QStringLiteral("1")));
    QCOMPARE(octetsDe(QStringLiteral("Paul")), QByteArray("*_*\r\n1\r\nTes r\xc3\xa9sultats :\r\n"));
    const QString ligne = QStringLiteral("14/12/2024 -> Niveau 4 (D) 0 à 99 : 12 point(s).");
    // Two things easily lost on the way: a no-break space, which must stay the bytes C2 A0, and an
    // empty line just before the new result.
    const QStringList historique{QStringLiteral("Tes résultats :"), QStringLiteral("tapé\u00a0à la main"),
                                 QString()};
    // The list is put together in file order: marker, level, history with its heading, new line.
    // The reader relies on these positions.
    fichierTexte::ecrireLignes(QStringLiteral("Paul"),
                               QStringList{fichierEleve::marqueur, QStringLiteral("5")} + historique + QStringList{ligne});
    // The empty history entry shows as a second CR LF in a row after the typed line.
    QCOMPARE(octetsDe(QStringLiteral("Paul")),
             QByteArray("*_*\r\n5\r\nTes r\xc3\xa9sultats :\r\ntap\xc3\xa9\xc2\xa0\xc3\xa0 la main\r\n\r\n")
                 + ligne.toUtf8() + "\r\n");
    const fichierEleve::Contenu c = fichiersEleve::lireEleve(QStringLiteral("Paul"));
    QCOMPARE(c.niveau, 5);
    QCOMPARE(c.historique, historique + QStringList{ligne});
    // The new result is found both at the end of the history and on its own as the last line.
    QCOMPARE(c.derniereLigne, ligne);
}

// One line end at the very end of the memo is dropped, and no more than one: the heading followed
// by one typed end gives one line, by two typed ends gives the heading and an empty line.
void TestElevesFichier::lignesHistorique_data()
{
    QTest::addColumn<QStringList>("historique"); // as loaded into the memo
    QTest::addColumn<QString>("tape");           // then typed at its end
    QTest::addColumn<QStringList>("lignes");

    const QString t = QStringLiteral("Tes résultats :");
    QTest::newRow("tel quel") << QStringList{t, "a"} << QString() << QStringList{t, "a"};
    QTest::newRow("fin de ligne tapée à la fin") << QStringList{t} << QStringLiteral("\n") << QStringList{t};
    QTest::newRow("ligne tapée") << QStringList{t} << QStringLiteral("\nmot du maître") << QStringList{t, "mot du maître"};
    QTest::newRow("deux fins tapées: une ligne vide reste") << QStringList{t} << QStringLiteral("\n\n")
                                                          << QStringList{t, ""};
    // QTextDocument::toPlainText() turns U+00A0 into an ordinary blank, so reading the memo that
    // way would lose this character and fail the row.
    QTest::newRow("espace insécable gardée") << QStringList{QStringLiteral("Bravo\u00a0!")} << QString()
                                              << QStringList{QStringLiteral("Bravo\u00a0!")};
    // An empty QTextDocument still has one block. It must come back as no line at all, not as one
    // empty line.
    QTest::newRow("mémo vide") << QStringList{} << QString() << QStringList{};
    QTest::newRow("ligne vide au milieu") << QStringList{t, "", "b"} << QString() << QStringList{t, "", "b"};
}

void TestElevesFichier::lignesHistorique()
{
    QFETCH(QStringList, historique);
    QFETCH(QString, tape);
    QFETCH(QStringList, lignes);
    QTextDocument document;
    document.setPlainText(fichierEleve::texteHistorique(historique));
    QTextCursor curseur(&document);
    // A new cursor stands at the start of the document; without this move the typed text would go
    // in front of the history.
    curseur.movePosition(QTextCursor::End);
    curseur.insertText(tape);
    // The leading :: is required: inside this class the plain name finds the test slot, which
    // hides the function under test.
    QCOMPARE(::lignesHistorique(document), lignes);
}

// A name has three possible outcomes: accepted, refused in silence, or refused with a message. The
// three helpers below each fix one pair of expected flags, so a row cannot ask for a message on an
// accepted name.
void TestElevesFichier::examinerNom_data()
{
    QTest::addColumn<QString>("nom");
    QTest::addColumn<bool>("windows");
    QTest::addColumn<bool>("refuse");
    QTest::addColumn<bool>("dit"); // a refusal explained to the user

    const auto accepte = [](const char *ligne, const QString &nom, bool windows = false) {
        QTest::newRow(ligne) << nom << windows << false << false;
    };
    const auto muet = [](const char *ligne, const QString &nom) {
        QTest::newRow(ligne) << nom << false << true << false;
    };
    const auto dit = [](const char *ligne, const QString &nom, bool windows = false) {
        QTest::newRow(ligne) << nom << windows << true << true;
    };

    accepte("simple", QStringLiteral("Paul"));
    accepte("accents", QStringLiteral("Élodie Lefèvre-Nœl"));
    accepte("null", QStringLiteral("null"));
    // Signs that hide a file at one end of the name are allowed inside it: a dot counts in front,
    // a tilde at the end. In the same way "Thumbs" passes while "Thumbs.db" does not.
    accepte("point au milieu", QStringLiteral("P.aul"));
    accepte("tilde au milieu", QStringLiteral("Pa~ul"));
    accepte("finit en db", QStringLiteral("Thumbs"));
    accepte("cyrillique seul", QStringLiteral("Пётр"));
    accepte("grec seul", QStringLiteral("Νίκος"));
    accepte("arabe seul", QStringLiteral("سارة"));
    // Kanji with kana is a normal mix of scripts, so the rule against mixed alphabets must let it
    // through.
    accepte("japonais: kanji et kana", QStringLiteral("さくら 桜"));
    accepte("latin et chiffres", QStringLiteral("Paul 2"));
    accepte("lettres composées", QStringLiteral("Zoë Maëlle-Çelik"));
    // The folder Param exists when this is examined, yet the name passes: the examination does not
    // look for a folder in the way.
    accepte("nom de dossier, refusé à l'écriture", QStringLiteral("Param"));
    // The longest path counted is that of the parameter file: "Eleves/VORLAN/" is 14 characters,
    // "Param/" 6 and ".param" 6, so 229 + 26 = 255. One more letter gives 256, refused further
    // down.
    accepte("229 lettres: chemin de 255", QString(229, QLatin1Char('a')));
    // The file name is measured in UTF-8 bytes: é takes two, so 124 × 2 + 6 for ".param" = 254.
    // With 125 it is 256, past the 255 bytes common file systems allow.
    accepte("124 é: 254 octets avec .param", QString(124, QChar(0xE9)));

    muet("vide", QString());
    muet("un blanc", QStringLiteral(" "));
    // The same text is handed to the examination as the prompt, so pressing the button without
    // typing a name is refused quietly.
    muet("l'invite", QStringLiteral("Inscrire nouveau joueur ici."));
    muet("barre oblique", QStringLiteral("a/b"));
    muet("barre inverse", QStringLiteral("a\\b"));
    muet("remonte", QStringLiteral("../Paul"));
    // Relies on the file that examinerNom() writes before it calls the register.
    muet("déjà inscrit", QStringLiteral("Inscrit"));

    // Two blanks get a message although a single one is refused in silence.
    dit("deux blancs", QStringLiteral("  "));
    dit("blanc devant", QStringLiteral(" Paul"));
    dit("blanc derrière", QStringLiteral("Paul "));
    dit("espace insécable derrière", QStringLiteral("Paul\u00a0"));
    dit("caché: trois points", QStringLiteral("..."));
    dit("caché: point devant", QStringLiteral(".Paul"));
    dit("caché: tilde final", QStringLiteral("Paul~"));
    dit("caché: ~$ devant", QStringLiteral("~$Paul"));
    dit("caché: Thumbs.db", QStringLiteral("Thumbs.db"));
    dit("caché: desktop.ini", QStringLiteral("Desktop.ini"));
    dit("caché: .tmp", QStringLiteral("Paul.tmp"));
    dit("caché: .swp", QStringLiteral("Paul.SWP"));
    dit("point", QStringLiteral("."));
    dit("deux points", QStringLiteral(".."));
    dit("tabulation", QStringLiteral("a\tb"));
    dit("fin de ligne", QStringLiteral("Paul\n"));
    dit("caractère nul", QString(QChar(0)) + QStringLiteral("a"));
    dit("séparateur de ligne", QStringLiteral("a\u2028b"));
    // A high surrogate without its partner is not a character and has no valid UTF-8 form, so it
    // could not be written faithfully as a file name.
    dit("moitié de paire", QStringLiteral("a") + QChar(0xD83D));
    dit("230 lettres: chemin de 256", QString(230, QLatin1Char('a')));
    dit("125 é: 256 octets avec .param", QString(125, QChar(0xE9)));
    dit("300 octets", QString(150, QChar(0xE9)));

    // What nobody sees, or what turns the text around.
    dit("invisible: forçage droite à gauche (RLO)", QStringLiteral("Pa\u202Eul"));
    // Written as escapes because the characters would not show in the source. Their place varies
    // from row to row, start, middle or end, so a check on the ends alone would not do.
    dit("invisible: marque gauche à droite", QStringLiteral("Paul\u200E"));
    dit("invisible: isolat", QStringLiteral("\u2066Paul"));
    dit("invisible: marque de lettre arabe", QStringLiteral("سا\u061Cرة"));
    dit("invisible: espace sans chasse", QStringLiteral("Pa\u200Bul"));
    dit("invisible: antiliant sans chasse", QStringLiteral("Pa\u200Cul"));
    dit("invisible: liant sans chasse", QStringLiteral("Pa\u200Dul"));
    dit("invisible: gluon de mot", QStringLiteral("Pa\u2060ul"));
    dit("invisible: trait d'union conditionnel", QStringLiteral("Pa\u00ADul"));
    dit("invisible: indicateur d'ordre des octets", QStringLiteral("\uFEFFPaul"));
    dit("invisible: graphème combinant", QStringLiteral("Pa\u034Ful"));
    dit("invisible: sélecteur de variante", QStringLiteral("Paul\uFE0F"));
    dit("invisible: remplissage hangûl", QStringLiteral("Pa\u3164ul"));
    // An ordinary blank between two words is accepted; this one looks the same but would make a
    // second, different name.
    dit("espace insécable au milieu", QStringLiteral("Jean\u00A0Paul"));
    dit("espace fine au milieu", QStringLiteral("Jean\u2009Paul"));
    dit("usage privé", QStringLiteral("Pa\uE000ul"));

    // Letters of another alphabet that look Latin.
    dit("alphabets: a cyrillique dans un nom latin", QStringLiteral("P\u0430ul"));
    dit("alphabets: o grec dans un nom latin", QStringLiteral("Le\u03BF"));
    // The mix is refused between Greek and Cyrillic too, so the rule is not tied to Latin names.
    dit("alphabets: e cyrillique dans un nom grec", QStringLiteral("Νίκ\u0435ος"));

    // What Windows cannot hold, refused on every system.
    dit("partout: CON", QStringLiteral("CON"));
    // These rows pass false for windows and still expect a refusal; part of them come again below
    // with true.
    dit("partout: NUL", QStringLiteral("NUL"));
    dit("partout: COM1", QStringLiteral("COM1"));
    dit("partout: LPT1.txt", QStringLiteral("LPT1.txt"));
    dit("partout: point final", QStringLiteral("Paul."));
    dit("partout: guillemet", QStringLiteral("a\"b"));
    dit("partout: étoile", QStringLiteral("a*b"));
    dit("partout: deux-points", QStringLiteral("a:b"));
    dit("partout: chevron ouvrant", QStringLiteral("a<b"));
    dit("partout: chevron fermant", QStringLiteral("a>b"));
    dit("partout: point d'interrogation", QStringLiteral("Qui?"));
    dit("partout: barre verticale", QStringLiteral("a|b"));

    dit("Windows: CON", QStringLiteral("CON"), true);
    dit("Windows: con.txt", QStringLiteral("con.txt"), true);
    // The device name is what stands before the first dot, without its closing blanks: "NUL .txt"
    // is still NUL.
    dit("Windows: NUL .txt", QStringLiteral("NUL .txt"), true);
    dit("Windows: COM1", QStringLiteral("COM1"), true);
    dit("Windows: lpt9.log", QStringLiteral("lpt9.log"), true);
    dit("Windows: COM0", QStringLiteral("COM0"), true);
    // The superscript digit counts as a digit here: COM¹ is refused like COM1.
    dit("Windows: COM¹", QStringLiteral("COM\u00b9"), true);
    dit("Windows: CONOUT$", QStringLiteral("CONOUT$"), true);
    dit("Windows: deux-points", QStringLiteral("a:b"), true);
    dit("Windows: point d'interrogation", QStringLiteral("Qui?"), true);
    dit("Windows: guillemet", QStringLiteral("a\"b"), true);
    dit("Windows: étoile", QStringLiteral("a*"), true);
    dit("Windows: chevrons", QStringLiteral("<a>"), true);
    dit("Windows: barre verticale", QStringLiteral("a|b"), true);
    dit("Windows: point final", QStringLiteral("Paul."), true);
    dit("Windows: blanc final", QStringLiteral("Paul "), true);
    // Reserved names are compared whole, not as beginnings: CONSOLE starts with CON, COM10 with
    // COM1 and AUXILIAIRE with AUX, and the three are allowed.
    accepte("Windows: CONSOLE", QStringLiteral("CONSOLE"), true);
    accepte("Windows: COM10", QStringLiteral("COM10"), true);
    accepte("Windows: AUXILIAIRE", QStringLiteral("AUXILIAIRE"), true);
    accepte("Windows: accents", QStringLiteral("Élodie"), true);
    dit("Windows: blanc devant", QStringLiteral(" Paul"), true);
}

void TestElevesFichier::examinerNom()
{
    QFETCH(QString, nom);
    QFETCH(bool, windows);
    QFETCH(bool, refuse);
    QFETCH(bool, dit);
    const QString eleves = QStringLiteral("Eleves/VORLAN/");
    // Set up for two rows: the name already registered, and the folder that bears a name accepted
    // above.
    ecrireOctets(eleves + QStringLiteral("Inscrit"), "*_*\r\n1\r\n");
    QDir().mkpath(eleves + QStringLiteral("Param"));
    // The last argument picks the Windows rules whatever machine runs the test, so both sets are
    // checked on each system.
    const registre::Refus r = registre::examinerNom(nom, QStringLiteral("Inscrire nouveau joueur ici."), DossierClasse(eleves), windows);
    QCOMPARE(r.refuse, refuse);
    // Checked in both directions: a message where silence is expected fails the row as surely as a
    // missing one.
    QCOMPARE(!r.message.isEmpty(), dit);
}

// Names meet in spite of case and of how an accent is stored: E followed by U+0301 is the same
// letter as U+00C9. Comparing raw strings would miss these pairs.
void TestElevesFichier::memeFichier_data()
{
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QString>("inscrit");
    QTest::newRow("minuscules") << "paul" << "Paul";
    QTest::newRow("capitales") << "PAUL" << "Paul";
    QTest::newRow("É décomposé (NFD) près de É composé") << "E\u0301mile" << "\u00C9mile";
    QTest::newRow("é décomposé, minuscule") << "e\u0301mile" << "\u00C9mile";
    QTest::newRow("É composé près de É décomposé") << "\u00C9MILE" << "E\u0301mile";
    QTest::newRow("capitales accentuées") << "ZOÉ" << "zoé";
    QTest::newRow("cyrillique, casse") << "пётр" << "Пётр";
    // Other files, but the same name to the eye.
    QTest::newRow("lettre pleine chasse") << "\uFF30aul" << "Paul";
    // U+FB01 is one character for "fi", so So + fi + a reads Sofia. Canonical composition leaves
    // such a character alone; matching it takes the compatibility form.
    QTest::newRow("ligature fi") << "So\uFB01a" << "Sofia";
    QTest::newRow("pleine chasse, minuscules") << "\uFF50\uFF41\uFF55\uFF4C" << "Paul";
}

// On a share or under Windows these names are the file of a pupil already
// there, or they read as his name in the list: refused with a message naming
// him, and nobody's file changes. The
// pupils there, even two that are one file elsewhere, stay listed as they are.
void TestElevesFichier::memeFichier()
{
    QFETCH(QString, nom);
    QFETCH(QString, inscrit);
    const QString eleves = QStringLiteral("Eleves/VORLAN/");
    ecrireOctets(eleves + inscrit, "*_*\r\n4\r\n");
    // A second pupil, so that the message has to pick the right name out of several.
    ecrireOctets(eleves + QStringLiteral("Bruno"), "*_*\r\n1\r\n");
    QDir().mkpath(eleves + QStringLiteral("Param"));
    const registre::Refus r = registre::examinerNom(nom, QStringLiteral("Inscrire nouveau joueur ici."), DossierClasse(eleves), false);
    QVERIFY(r.refuse);
    QVERIFY2(r.message.contains(QStringLiteral("« %1 »").arg(inscrit)), qPrintable(r.message));
    // The message shows the typed name beside the registered one, as the difference may be hard to
    // see.
    QVERIFY2(r.message.contains(QStringLiteral("« %1 »").arg(nom)), qPrintable(r.message));
    // Examining a name is a question and writes nothing: level 4 is still there.
    QCOMPARE(octetsDe(eleves + inscrit), QByteArray("*_*\r\n4\r\n"));
    // Made by hand on a system that tells them apart, both stay listed; where
    // the system does not (Windows, for case), it wrote the one file there is.
    ecrireOctets(eleves + nom, "*_*\r\n2\r\n");
    // Asks the disk instead of guessing from the system: if the registered pupil's file now holds
    // the level 2 just written under the other name, both names open one file.
    const bool unSeulFichier = octetsDe(eleves + inscrit) == QByteArray("*_*\r\n2\r\n");
    // Bruno and the registered pupil make 2; the second spelling makes 3 where it is a file of its
    // own.
    QCOMPARE(registre::listerEleves(DossierClasse(eleves)).size(), unSeulFichier ? 2 : 3);
    // The very same name stays a silent refusal.
    QCOMPARE(registre::examinerNom(inscrit, QStringLiteral("Inscrire nouveau joueur ici."), DossierClasse(eleves), false)
                 .message,
             QString());
}

// The path of every save must fit the system's limit, from wherever the
// program was started.
void TestElevesFichier::cheminAbsoluLong()
{
    // The folder adds 200 characters to the absolute path, while the register's relative path
    // stays as short as before.
    const QString profond = QString(200, QLatin1Char('p'));
    QVERIFY(QDir().mkpath(profond));
    QVERIFY(QDir::setCurrent(profond));
    const DossierClasse classe;
    // The same name and folder are asked about twice. Without the Windows rules the deep start
    // folder is no obstacle; with them it is, so there the absolute path must be measured.
    QVERIFY(registre::obstacle(QStringLiteral("Paul"), classe, false).isEmpty());
    QVERIFY(!registre::obstacle(QStringLiteral("Paul"), classe, true).isEmpty());
}

// Only pupils are listed: folders, hidden files and what systems and editors
// leave on shared folders and USB keys are not.
void TestElevesFichier::lister()
{
    const QString eleves = QStringLiteral("Eleves/VORLAN/");
    // Nothing has been registered at this point: the answer is an empty list, not an error.
    QCOMPARE(registre::listerEleves(DossierClasse(eleves)), QStringList{});
    QStringList fichiers{"Paul", "Zoé", "copie.txt", "Thumbs.db", "desktop.ini", ".DS_Store", "._Paul",
                         "Paul~", ".~lock.Paul#", ".Paul.swp", "Paul.swp", "s.tmp", "~$Paul", "Paul.lock", ".cache"};
    // Written in the order the listing must give, since the comparison counts order. Case is
    // ignored: by character code "Paul" would come before "copie.txt".
    QStringList listes{QStringLiteral("copie.txt"), QStringLiteral("Paul"), QStringLiteral("Zoé")};
#ifndef Q_OS_WIN
    // Windows drops the blanks that end a name: it has no file of blanks.
    fichiers.append(QStringLiteral("  "));
    // Put first because blanks sort before letters. examinerNom() refuses this name for a new
    // pupil, but a file already there is still listed.
    listes.prepend(QStringLiteral("  "));
#endif
    for (const QString &f : fichiers)
        ecrireOctets(eleves + f, "*_*\r\n1\r\n");
    for (const char *d : {"Param", ".ecriture", "sous-dossier"})
        QVERIFY(QDir().mkpath(eleves + QString::fromUtf8(d)));
    QCOMPARE(registre::listerEleves(DossierClasse(eleves)), listes);
}

void TestElevesFichier::trier_data()
{
    QTest::addColumn<QStringList>("noms");
    QTest::addColumn<QStringList>("ordre");
    // Accents weigh less than letters: élise, Émile and Eva are ordered by l, m and v, the second
    // letter.
    QTest::newRow("accents après la lettre") << QStringList{"zoé", "Émile", "bob", "Eva", "élise"}
                                             << QStringList{"bob", "élise", "Émile", "Eva", "zoé"};
    QTest::newRow("casse sans effet") << QStringList{"bernard", "Alice", "alain", "Bruno"}
                                      << QStringList{"alain", "Alice", "bernard", "Bruno"};
    // Names equal but for case fall back on character codes, A (65) before a (97). This row and
    // the next give the same result from opposite inputs, so the order does not depend on how the
    // folder was read.
    QTest::newRow("égaux sauf la casse: toujours le même ordre") << QStringList{"a", "A"} << QStringList{"A", "a"};
    QTest::newRow("égaux sauf la casse, dans l'autre sens") << QStringList{"A", "a"} << QStringList{"A", "a"};
    QTest::newRow("nombres par valeur") << QStringList{"eleve10", "eleve2", "eleve1"}
                                        << QStringList{"eleve1", "eleve2", "eleve10"};
    // Œ sorts as the letters o and e, so Odile comes first: d before e.
    QTest::newRow("ligature et cédille") << QStringList{"Œdipe", "Odile", "Céline", "Cyril"}
                                         << QStringList{"Céline", "Cyril", "Odile", "Œdipe"};
    // The first accent that differs decides: coté comes before côte because its o is plain.
    // Reading accents from the end of the word would swap these two.
    QTest::newRow("accents de gauche à droite") << QStringList{"côté", "cote", "côte", "coté"}
                                                << QStringList{"cote", "coté", "côte", "côté"};
    QTest::newRow("signes avant chiffres, chiffres avant lettres")
        << QStringList{"Jean", "Jean-Marc", "Jean Marc", "Jean2", "Jean_Marc", "Jean'", "Jean.M"}
        << QStringList{"Jean", "Jean Marc", "Jean_Marc", "Jean-Marc", "Jean.M", "Jean'", "Jean2"};
    // 001, 01 and 1 have the same value, so the character codes settle it: 0 comes before 1 at the
    // first place where they differ.
    QTest::newRow("zéros de tête sans valeur") << QStringList{"a1", "a01", "a2", "a001", "a10"}
                                               << QStringList{"a001", "a01", "a1", "a2", "a10"};
    // The two long numbers do not fit in 64 bits, so converting them to integers would fail here;
    // as plain text, the one starting with 1 would wrongly come first.
    QTest::newRow("nombre plus long que tout entier")
        << QStringList{"n123456789012345678901", "n99999999999999999999", "n9"}
        << QStringList{"n9", "n99999999999999999999", "n123456789012345678901"};
}

// Plain names are ordered without opening the collator: on random lists of
// the characters a class uses, and of others the collator alone orders, the
// order is the collator's.
void TestElevesFichier::trierCommeLeCollateur()
{
#ifdef Q_OS_WIN
    QSKIP("le collateur de Windows n'est pas celui d'ICU : il passe sur les traits d'union et les apostrophes");
#endif
    QCollator francais{QLocale(QLocale::French)};
    francais.setCaseSensitivity(Qt::CaseInsensitive);
    francais.setNumericMode(true);
    // The collator can call two different names equal. Falling back on character codes makes the
    // order total, so a list has one correct result and the comparisons below are exact.
    const auto ordreCollateur = [&francais](const QString &a, const QString &b) {
        const int c = francais.compare(a, b);
        return c != 0 ? c < 0 : a < b;
    };
    const QString simples = QStringLiteral("aAbeEécçCnñoôöOÔzZ 0019-_,.'\u2019àÀèÈêëïîùûüÿáíóúýÉÇÑǹćń");
    const QString autres = QStringLiteral("æœßøåãõ()!&\u00a0ǎ");
    // A fixed seed: a failing pair comes back on the next run.
    QRandomGenerator hasard(20261217);
    const auto nom = [&](const QString &alphabet) {
        QString n;
        // bounded(6) gives 0 to 5, so names have 1 to 6 characters. Short names make near ties
        // frequent, which is where two orders are likely to differ.
        for (int k = 1 + int(hasard.bounded(6)); k > 0; --k)
            n += alphabet.at(hasard.bounded(alphabet.size()));
        return n;
    };
    for (int essai = 0; essai < 3000; ++essai) {
        const QString a = nom(simples), b = nom(simples);
        // Makes sure the pair really takes the path that avoids the collator; otherwise the
        // comparison would prove nothing about it.
        QVERIFY2(ordreNoms::simple(a) && ordreNoms::simple(b), qPrintable(a + QLatin1Char('|') + b));
        QStringList paire{a, b};
        ordreNoms::trier(paire);
        // When both draws are the same name, the two arrangements are equal and the check holds
        // either way.
        QVERIFY2(paire == (ordreCollateur(a, b) ? QStringList{a, b} : QStringList{b, a}),
                 qPrintable(QStringLiteral("« %1 » et « %2 »").arg(a, b)));
    }
    for (int essai = 0; essai < 200; ++essai) {
        // In odd rounds the eighth name may draw from both alphabets, so a list can hold plain
        // names beside one that needs the collator. The order must not change at that border.
        const bool melange = essai % 2;
        QStringList noms;
        for (int i = 0; i < 20; ++i)
            noms.append(nom(melange && i == 7 ? simples + autres : simples));
        QStringList attendu = noms;
        // The reference sorts its own copy of the list, so both sorts start from the same
        // arrangement.
        std::sort(attendu.begin(), attendu.end(), ordreCollateur);
        ordreNoms::trier(noms);
        QCOMPARE(noms, attendu);
    }
    for (const QChar c : autres)
        QVERIFY2(!ordreNoms::simple(QString(c)), qPrintable(QString(c)));
}

void TestElevesFichier::trier()
{
    // trier() sorts in place, so the fetched list is the input and then the result.
    QFETCH(QStringList, noms);
    QFETCH(QStringList, ordre);
    ordreNoms::trier(noms);
    QCOMPARE(noms, ordre);
}

// The Q_OBJECT class is declared in a .cpp file, so moc's output has to be included after it;
// without that the program does not link.
QTEST_MAIN(TestElevesFichier)
#include "tst_eleves_fichier.moc"
