/*
 * Turns the chosen list entry and the day editors into one Periode, which it keeps, names in the
 * label and announces by signal. Every change ends in appliquer(), reached from the list, from the
 * "Depuis" editor, or through definirDates() for the two class dates. Class dates are read from
 * the class's settings at construction and written back only while "Cette période" is the current
 * entry. The m_calme flag keeps the two class editors from triggering a half-made period while
 * code sets them.
 */
#include "enseignant/choixPeriode.h"

#include "classe/periodeClasse.h"
#include "commun/boites.h"

#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>

namespace {

QDateEdit *editeurJour(QWidget *parent, const QString &nom, const QString &aide)
{
    auto *e = new QDateEdit(parent);
    e->setObjectName(nom);
    e->setToolTip(aide);
    e->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    e->setCalendarPopup(true);
    return e;
}

} // namespace

ChoixPeriode::ChoixPeriode(const DossierClasse &classe, QWidget *parent)
    : QWidget(parent), m_dossier(classe), m_choix(new QComboBox(this)),
      m_depuis(editeurJour(this, QStringLiteral("jourDepuis"), QStringLiteral("Le premier jour montré."))),
      m_debut(editeurJour(this, QStringLiteral("debutPeriode"),
                          QStringLiteral("Le premier jour de la période, retenu pour la classe."))),
      m_fin(editeurJour(this, QStringLiteral("finPeriode"),
                        QStringLiteral("Le dernier jour de la période, retenu pour la classe."))),
      m_libelle(new QLabel(this))
{
    setObjectName(QStringLiteral("ChoixPeriode"));
    m_choix->setObjectName(QStringLiteral("choixPeriode"));
    m_choix->setToolTip(QStringLiteral("Les parties montrées dans le tableau, le graphique, l'export et les bilans."));
    m_choix->addItem(QStringLiteral("Tout"), int(Periode::Genre::Tout));
    m_choix->addItem(QStringLiteral("Cette semaine"), int(Periode::Genre::Semaine));
    m_choix->addItem(QStringLiteral("Ce mois-ci"), int(Periode::Genre::Mois));
    m_choix->addItem(QStringLiteral("Depuis le…"), int(Periode::Genre::Depuis));
    m_choix->addItem(QStringLiteral("Cette période"), int(Periode::Genre::Classe));
    m_libelle->setObjectName(QStringLiteral("periodeAffichee"));
    // It wraps rather than widening the window past a small screen.
    m_libelle->setWordWrap(true);

    // From January to August the guess is 1 September of the year before; from September on, that
    // of the current year.
    const QDate aujourdhui = QDate::currentDate();
    // The school year's start, a sensible first guess for both.
    const QDate rentree(aujourdhui.month() >= 9 ? aujourdhui.year() : aujourdhui.year() - 1, 9, 1);
    m_depuis->setDate(rentree);
    const Periode enregistree = PeriodeClasse(classe).lire();
    // Each end falls back on its own, so one valid stored date is kept even when the other is
    // missing. Set before the connections below, these dates store nothing.
    m_debut->setDate(enregistree.debut.isValid() ? enregistree.debut : rentree);
    m_fin->setDate(enregistree.fin.isValid() ? enregistree.fin : aujourdhui);

    auto *l = new QHBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    auto *titre = new QLabel(QStringLiteral("&Période :"), this);
    titre->setBuddy(m_choix);
    l->addWidget(titre);
    l->addWidget(m_choix);
    l->addWidget(m_depuis);
    l->addWidget(m_debut);
    auto *au = new QLabel(QStringLiteral("au"), this);
    au->setObjectName(QStringLiteral("motAu"));
    l->addWidget(au);
    l->addWidget(m_fin);
    l->addSpacing(12);
    l->addWidget(m_libelle, 1);

    // Connected after the list is filled: the first addItem already makes "Tout" current, and
    // would otherwise run appliquer() before the layout and the word "au" exist.
    connect(m_choix, &QComboBox::currentIndexChanged, this, [this] { appliquer(); });
    connect(m_depuis, &QDateEdit::dateChanged, this, [this] { appliquer(); });
    const auto dates = [this] {
        if (!m_calme)
            definirDates(m_debut->date(), m_fin->date());
    };
    connect(m_debut, &QDateEdit::dateChanged, this, dates);
    connect(m_fin, &QDateEdit::dateChanged, this, dates);
    // Starts on "Tout", which hides the date editors and fills the label. Nobody outside can be
    // connected to periodeChangee yet, so the owner reads the first period from periode().
    appliquer();
}

// Choosing the entry already current changes no index, so it emits nothing and appliquer() does
// not run.
void ChoixPeriode::choisir(Periode::Genre genre) { m_choix->setCurrentIndex(m_choix->findData(int(genre))); }

void ChoixPeriode::definirDates(QDate debut, QDate fin)
{
    // Without the flag, setting the first date would store the new start with the old end before
    // the second date is set.
    m_calme = true;
    m_debut->setDate(debut);
    m_fin->setDate(fin);
    m_calme = false;
    // With the entry already current, choisir() would emit nothing, so the period is applied
    // directly; otherwise the change of index calls appliquer().
    if (m_choix->currentData().toInt() == int(Periode::Genre::Classe))
        appliquer();
    else
        choisir(Periode::Genre::Classe);
}

void ChoixPeriode::appliquer()
{
    const auto genre = Periode::Genre(m_choix->currentData().toInt());
    const QDate aujourdhui = QDate::currentDate();
    switch (genre) {
    case Periode::Genre::Tout:
        m_periode = Periode::tout();
        break;
    case Periode::Genre::Semaine:
        m_periode = Periode::semaine(aujourdhui);
        break;
    case Periode::Genre::Mois:
        m_periode = Periode::mois(aujourdhui);
        break;
    case Periode::Genre::Depuis:
        m_periode = Periode::depuis(m_depuis->date());
        break;
    case Periode::Genre::Classe: {
        m_periode = Periode::classe(m_debut->date(), m_fin->date());
        // The dates shown are the class's from now on, for every PC and for
        // « --periode classe ».
        PeriodeClasse magasin(m_dossier);
        // Written only when the days differ, so showing the same period again leaves the settings
        // alone. m_periode is already set, and does not depend on the write.
        if (magasin.lire() != m_periode)
            boites::executer(this, [&] { magasin.definir(m_periode.debut, m_periode.fin); });
        break;
    }
    }
    m_depuis->setVisible(genre == Periode::Genre::Depuis);
    // The word "au" has no member and is found by its object name: renaming it in the constructor
    // would leave it always visible.
    for (QWidget *w : {static_cast<QWidget *>(m_debut), static_cast<QWidget *>(m_fin), findChild<QWidget *>(QStringLiteral("motAu"))})
        if (w)
            w->setVisible(genre == Periode::Genre::Classe);
    m_libelle->setText(QStringLiteral("Période affichée : %1").arg(m_periode.libelle()));
    emit periodeChangee(m_periode);
}
