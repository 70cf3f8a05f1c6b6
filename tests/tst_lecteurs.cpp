// The readers that turn a text into a whole number: what a file or a field
// holds is taken whole or refused, nothing after a NUL or a blank.

#include "commun/nombres.h"
#include "commun/erreur.h"
#include "regles/reglesParam.h"

#include <QtTest>

class TestLecteurs : public QObject
{
    Q_OBJECT

private slots:
    void versEntier_data();
    void versEntier();
    void champs_data();
    void champs();
    void controlerRemplaceLeTexteNul();
};

void TestLecteurs::versEntier_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<bool>("valide");
    QTest::addColumn<int>("valeur");
    QTest::newRow("12") << QStringLiteral("12") << true << 12;
    QTest::newRow("-3") << QStringLiteral("-3") << true << -3;
    QTest::newRow("007") << QStringLiteral("007") << true << 7;
    QTest::newRow("plus grand entier") << QStringLiteral("2147483647") << true << 2147483647;
    QTest::newRow("plus petit entier") << QStringLiteral("-2147483648") << true << int(-2147483648LL);
    QTest::newRow("nul puis texte") << QStringLiteral("60") + QChar(0) + QStringLiteral("junk") << false << 0;
    QTest::newRow("nul final") << QStringLiteral("60") + QChar(0) << false << 0;
    QTest::newRow("nul devant") << QString(QChar(0)) + QStringLiteral("60") << false << 0;
    QTest::newRow("moins seul") << QStringLiteral("-") << false << 0;
    QTest::newRow("deux moins") << QStringLiteral("--5") << false << 0;
    QTest::newRow("chiffres arabes-indiens") << QStringLiteral("\u0661\u0662") << false << 0;
    QTest::newRow("chiffres pleine chasse") << QStringLiteral("\uff11\uff12") << false << 0;
    QTest::newRow("espace insécable") << QStringLiteral("5\u00a0") << false << 0;
    QTest::newRow("hexadécimal") << QStringLiteral("0x10") << false << 0;
    QTest::newRow("dépasse") << QStringLiteral("2147483648") << false << 0;
    QTest::newRow("vide") << QString() << false << 0;
}

void TestLecteurs::versEntier()
{
    QFETCH(QString, texte);
    QFETCH(bool, valide);
    QFETCH(int, valeur);
    if (valide)
        QCOMPARE(nombres::versEntier(texte), valeur);
    else
        QVERIFY_THROWS_EXCEPTION(ErreurSuites, nombres::versEntier(texte));
}

void TestLecteurs::champs_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<bool>("lu");
    QTest::newRow("valeur") << QStringLiteral("60") << true;
    QTest::newRow("nul puis texte") << QStringLiteral("60") + QChar(0) + QStringLiteral("junk") << false;
    QTest::newRow("nul final") << QStringLiteral("60") + QChar(0) << false;
}

// The fields of the parameter panel and the checks of a set read through the
// same rule.
void TestLecteurs::champs()
{
    QFETCH(QString, texte);
    QFETCH(bool, lu);
    QCOMPARE(reglesParam::lireEcart(texte).has_value(), lu);
    QCOMPARE(reglesParam::lireMini(texte).has_value(), lu);
    QCOMPARE(reglesParam::lireMaxi(texte + QStringLiteral("0")).has_value(), lu);
}

// A set whose share of blanks holds a NUL is corrected, and the text that
// goes on into result lines is the clean number.
void TestLecteurs::controlerRemplaceLeTexteNul()
{
    ParametresIndividuels p;
    p.pourcentVides = QStringLiteral("60") + QChar(0) + QStringLiteral("junk");
    const reglesParam::Controle c = reglesParam::controler(p);
    QCOMPARE(c.parametres.pourcentVides, QStringLiteral("60"));
    QCOMPARE(c.pourcentVides, 60);
    QCOMPARE(c.corrections.size(), 1);
}

QTEST_GUILESS_MAIN(TestLecteurs)
#include "tst_lecteurs.moc"
