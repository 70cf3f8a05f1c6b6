#include "enseignant/choixPeriode.h"

#include "classe/periodeClasse.h"
#include "commun/boites.h"
#include "commun/typographie.h"

#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QVBoxLayout>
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

QDate aujourdhui() { return QDate::currentDate(); }

// The school year's start, a sensible first guess.
QDate rentree() { return QDate(aujourdhui().month() >= 9 ? aujourdhui().year() : aujourdhui().year() - 1, 9, 1); }

} // namespace

ChoixPeriode::ChoixPeriode(const DossierClasse &classe, QWidget *parent)
    : QWidget(parent), m_dossier(classe), m_choix(new QComboBox(this)),
      m_depuis(editeurJour(this, QStringLiteral("jourDepuis"), QStringLiteral("Le premier jour montré."))),
      m_debut(editeurJour(this, QStringLiteral("debutPeriode"),
                          QStringLiteral("Le premier jour de la période, retenu pour la classe."))),
      m_fin(editeurJour(this, QStringLiteral("finPeriode"),
                        QStringLiteral("Le dernier jour de la période, retenu pour la classe."))),
      m_libelle(new QLabel(this)), m_avertissement(new QLabel(this))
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

    m_depuis->setDate(rentree());
    const PeriodeClasse::Lecture enregistree = PeriodeClasse(classe).examiner();
    montrerDates(enregistree.periode);
    m_probleme = enregistree.probleme;

    m_avertissement->setObjectName(QStringLiteral("avertissementPeriode"));
    m_avertissement->setWordWrap(true);
    // The red of an unreadable file in the table, which prints dark.
    m_avertissement->setStyleSheet(QStringLiteral("color: #a01010"));
    m_avertissement->hide();
    auto *colonne = new QVBoxLayout(this);
    colonne->setContentsMargins(0, 0, 0, 0);
    auto *l = new QHBoxLayout;
    colonne->addLayout(l);
    colonne->addWidget(m_avertissement);
    auto *titre = new QLabel(typographie::insecables(QStringLiteral("&Période :")), this);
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

    connect(m_choix, &QComboBox::currentIndexChanged, this, [this] { appliquer(); });
    connect(m_depuis, &QDateEdit::dateChanged, this, [this] { appliquer(); });
    const auto dates = [this] {
        if (!m_calme)
            definirDates(m_debut->date(), m_fin->date());
    };
    connect(m_debut, &QDateEdit::dateChanged, this, dates);
    connect(m_fin, &QDateEdit::dateChanged, this, dates);
    appliquer();
}

void ChoixPeriode::montrerDates(const Periode &enregistree)
{
    m_calme = true;
    m_debut->setDate(enregistree.debut.isValid() ? enregistree.debut : rentree());
    m_fin->setDate(enregistree.fin.isValid() ? enregistree.fin : aujourdhui());
    m_calme = false;
}

void ChoixPeriode::relire()
{
    const PeriodeClasse::Lecture enregistree = PeriodeClasse(m_dossier).examiner();
    montrerDates(enregistree.periode);
    m_probleme = enregistree.probleme;
    appliquer();
}

void ChoixPeriode::choisir(Periode::Genre genre) { m_choix->setCurrentIndex(m_choix->findData(int(genre))); }

void ChoixPeriode::definirDates(QDate debut, QDate fin)
{
    m_calme = true;
    m_debut->setDate(debut);
    m_fin->setDate(fin);
    m_calme = false;
    if (m_choix->currentData().toInt() == int(Periode::Genre::Classe))
        appliquer();
    else
        choisir(Periode::Genre::Classe);
}

void ChoixPeriode::appliquer()
{
    const auto genre = Periode::Genre(m_choix->currentData().toInt());
    const QDate aujourdhui = ::aujourdhui();
    QString refus;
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
        refus = periodeClasse::refus(m_debut->date(), m_fin->date());
        // Dates the wrong way round would show every pupil with no game:
        // neither stored nor shown, the table keeps the period it had.
        if (!refus.isEmpty())
            break;
        m_periode = Periode::classe(m_debut->date(), m_fin->date());
        // The dates shown are the class's from now on, for every PC and for
        // « --periode classe ».
        PeriodeClasse magasin(m_dossier);
        const PeriodeClasse::Lecture l = magasin.examiner();
        if (l.periode != m_periode || !l.probleme.isEmpty())
            boites::executer(this, [&] {
                magasin.definir(m_periode.debut, m_periode.fin);
                m_probleme.clear();
            });
        break;
    }
    }
    m_depuis->setVisible(genre == Periode::Genre::Depuis);
    for (QWidget *w : {static_cast<QWidget *>(m_debut), static_cast<QWidget *>(m_fin), findChild<QWidget *>(QStringLiteral("motAu"))})
        if (w)
            w->setVisible(genre == Periode::Genre::Classe);
    m_libelle->setText(typographie::insecables(QStringLiteral("Période affichée : %1").arg(m_periode.libelle())));
    if (!refus.isEmpty())
        m_avertissement->setText(
            QStringLiteral("Dates refusées : %1 Corrigez-les ; rien n'est enregistré, et le tableau montre toujours "
                           "la période d'avant.")
                .arg(refus));
    else if (!m_probleme.isEmpty())
        m_avertissement->setText(
            QStringLiteral("%1 Choisissez de nouveau les dates de « Cette période ».").arg(m_probleme));
    else
        m_avertissement->clear();
    m_avertissement->setText(typographie::insecables(m_avertissement->text()));
    m_avertissement->setVisible(!m_avertissement->text().isEmpty());
    emit periodeChangee(m_periode);
}
