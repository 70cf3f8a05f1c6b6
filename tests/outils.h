#pragma once
// What every test suite shares: a fresh working folder for each test function,
// and a recorder in place of the message and error boxes, so that no test
// writes into the checkout or waits on a modal box; the bench that puts the
// window on top of them.

#include "dossierDeTravail.h"
#include "fenetreTest.h"
#include "commun/annonces.h"
#include "commun/boites.h"
#include "commun/erreur.h"
#include "commun/terminaison.h"
#include "outilsParam.h"

#include <QComboBox>
#include <QDir>
#include <QList>
#include <QPair>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QtTest>

#include <functional>
#include <memory>

// Records the boxes the program shows; an optional action runs while a box
// "is open", so a test can look at the window at that moment.
class Boites
{
public:
    Boites()
    {
        m_ancien = boites::remplacer([this](boites::Boite b, const QString &t) {
            m_vues.append({b, t});
            if (pendant)
                pendant(b, t);
        });
        m_ancienneFin = terminaison::remplacer([this] { ++terminaisons; });
    }
    ~Boites()
    {
        boites::remplacer(std::move(m_ancien));
        terminaison::remplacer(std::move(m_ancienneFin));
    }
    Boites(const Boites &) = delete;
    Boites &operator=(const Boites &) = delete;

    QStringList messages() const { return textes(boites::Boite::Message); }
    QStringList erreurs() const { return textes(boites::Boite::Erreur); }
    void vider() { m_vues.clear(); }

    std::function<void(boites::Boite, const QString &)> pendant;
    int terminaisons = 0;

private:
    QStringList textes(boites::Boite b) const
    {
        QStringList r;
        for (const auto &v : m_vues)
            if (v.first == b)
                r.append(v.second);
        return r;
    }
    QList<QPair<boites::Boite, QString>> m_vues;
    boites::Recepteur m_ancien;
    std::function<void()> m_ancienneFin;
};

// What a test function on the window starts from: a fresh working folder,
// the recorder of boxes, and the window at its designed widths, those of a
// 1024-pixel screen, whatever screen the tests run on.
// Texts said to screen readers wait on a clock that stands still: a test
// says at once what waits with annonces::finirAttente().
struct HorlogeArretee
{
    HorlogeArretee() : m_avant(annonces::remplacerHorloge([] { return qint64(0); })) {}
    ~HorlogeArretee() { annonces::remplacerHorloge(std::move(m_avant)); }
    annonces::Horloge m_avant;
};

struct Banc
{
    Banc() { form->ajusterLargeursPour(1024); }
    FenetreTest &f() { return *form; }

    HorlogeArretee horloge;
    DossierDeTravail dossier;
    Boites boites;
    std::unique_ptr<FenetreTest> form = std::make_unique<FenetreTest>();
};

// The history box's lines as they stand, each block as it is (a
// non-breaking space stays one, which QTextDocument::toPlainText would not
// keep); an empty last line is no line (the cursor after a final line end
// makes one).
inline QStringList lignesHistorique(const QTextDocument &document)
{
    QStringList lignes;
    lignes.reserve(document.blockCount());
    for (QTextBlock b = document.begin(); b.isValid(); b = b.next())
        lignes.append(b.text());
    if (!lignes.isEmpty() && lignes.constLast().isEmpty())
        lignes.removeLast();
    return lignes;
}

// The texts of a chooser's list, in its order.
inline QStringList itemsDe(const QComboBox *c)
{
    QStringList l;
    for (int i = 0; i < c->count(); ++i)
        l.append(c->itemText(i));
    return l;
}

// The mean colour difference of two pictures of one size (sum of the three
// channels' differences), and the share of pixels that differ by more than 120.
inline QPair<double, double> ecartImages(const QImage &a, const QImage &b)
{
    qint64 somme = 0, loin = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            const int d = qAbs(qRed(p) - qRed(q)) + qAbs(qGreen(p) - qGreen(q)) + qAbs(qBlue(p) - qBlue(q));
            somme += d;
            loin += d > 120;
        }
    const double n = double(a.width()) * a.height();
    return {somme / n, loin / n};
}

// Saves what a window shows now as $SUITES_ECRANS/<nom>.png (the build tree's
// "ecrans" folder under ctest), to compare by eye with the design.
inline void enregistrerEcran(QWidget *fenetre, const QString &nom)
{
    const QString dossier = qEnvironmentVariable("SUITES_ECRANS", QDir::currentPath() + "/ecrans");
    QVERIFY(QDir().mkpath(dossier));
    fenetre->show();
    QVERIFY(QTest::qWaitForWindowExposed(fenetre));
    const QImage image = fenetre->grab().toImage();
    QVERIFY(!image.isNull());
    QVERIFY(image.save(dossier + QLatin1Char('/') + nom + QStringLiteral(".png")));
}
