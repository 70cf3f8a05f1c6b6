#include "enseignant/commandesEleves.h"

#include "classe/gestionEleves.h"
#include "classe/registre.h"
#include "commun/boites.h"
#include "enseignant/boutons.h"
#include "enseignant/choixDossier.h"
#include "regles/niveaux.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

CommandesEleves::Jour &jourCourant()
{
    static CommandesEleves::Jour j;
    return j;
}

QDate aujourdhui() { return jourCourant() ? jourCourant()() : QDate::currentDate(); }

} // namespace

using boutons::bouton;

CommandesEleves::Jour CommandesEleves::remplacerJour(Jour jour) { return std::exchange(jourCourant(), std::move(jour)); }

CommandesEleves::CommandesEleves(const DossierClasse &classe, QWidget *parent)
    : QGroupBox(QStringLiteral("Élèves"), parent), m_dossier(classe), m_titre(new QLabel(this)),
      m_niveau(new QSpinBox(this))
{
    setObjectName(QStringLiteral("commandesEleves"));
    m_titre->setWordWrap(true);
    m_niveau->setObjectName(QStringLiteral("choixNiveau"));
    m_niveau->setRange(1, niveauMaximum);
    m_niveau->setPrefix(QStringLiteral("Niveau "));
    auto *appliquer = bouton(this, QStringLiteral("boutonNiveau"), QStringLiteral("Changer le &niveau"),
                             QStringLiteral("L'élève jouera à ce niveau dès sa prochaine partie."));
    auto *renommer = bouton(this, QStringLiteral("boutonRenommer"), QStringLiteral("Reno&mmer…"),
                            QStringLiteral("Donne un autre nom à l'élève ; ses résultats le suivent."));
    auto *retirer = bouton(this, QStringLiteral("boutonRetirer"), QStringLiteral("Re&tirer de la classe…"),
                           QStringLiteral("L'élève quitte la liste ; ses fichiers sont gardés dans les archives."));
    auto *deplacer = bouton(this, QStringLiteral("boutonDeplacer"), QStringLiteral("Dépla&cer vers une autre classe…"),
                            QStringLiteral("Met l'élève et tous ses résultats dans le dossier d'une autre classe."));
    m_nouvelleAnnee = bouton(this, QStringLiteral("boutonNouvelleAnnee"), QStringLiteral("Nou&velle année…"),
                             QStringLiteral("Range les résultats des élèves choisis dans les archives."));
    m_boutons = {appliquer, renommer, retirer, deplacer};

    auto *l = new QVBoxLayout(this);
    l->addWidget(m_titre);
    auto *niveau = new QHBoxLayout;
    niveau->addWidget(m_niveau);
    niveau->addWidget(appliquer);
    l->addLayout(niveau);
    l->addWidget(renommer);
    l->addWidget(retirer);
    l->addWidget(deplacer);
    l->addSpacing(12);
    l->addWidget(m_nouvelleAnnee);
    l->addStretch();

    connect(appliquer, &QPushButton::clicked, this, [this] { changerNiveau(m_niveau->value()); });
    connect(renommer, &QPushButton::clicked, this, [this] { demanderNom(); });
    connect(retirer, &QPushButton::clicked, this, [this] { demanderRetrait(); });
    connect(deplacer, &QPushButton::clicked, this, [this] { demanderClasse(); });
    connect(m_nouvelleAnnee, &QPushButton::clicked, this, [this] { demanderNouvelleAnnee(); });
    definirEleve(QString(), 1, true);
}

void CommandesEleves::definirEleve(const QString &nom, int niveau, bool modifiable)
{
    m_nom = modifiable ? nom : QString();
    m_titre->setText(!modifiable      ? QStringLiteral("Les archives se lisent seulement.")
                     : nom.isEmpty() ? QStringLiteral("Choisissez un élève dans le tableau.")
                                     : QStringLiteral("Élève choisi : %1").arg(nom));
    m_niveau->setValue(qBound(1, niveau, niveauMaximum));
    m_niveau->setEnabled(!m_nom.isEmpty());
    for (QPushButton *b : std::as_const(m_boutons))
        b->setEnabled(!m_nom.isEmpty());
    m_nouvelleAnnee->setEnabled(modifiable);
}

bool CommandesEleves::faire(const std::function<void()> &commande, const QString &nomApres)
{
    bool fait = false;
    boites::executer(this, [&] {
        commande();
        fait = true;
    });
    if (fait)
        emit classeChangee(nomApres);
    return fait;
}

bool CommandesEleves::changerNiveau(int niveau)
{
    if (m_nom.isEmpty())
        return false;
    const QString nom = m_nom;
    return faire([&] { gestionEleves::changerNiveau(m_dossier, nom, niveau); }, nom);
}

bool CommandesEleves::renommer(const QString &nouveau)
{
    if (m_nom.isEmpty() || nouveau == m_nom)
        return false;
    const QString nom = m_nom;
    return faire([&] { gestionEleves::renommer(m_dossier, nom, nouveau); }, nouveau);
}

bool CommandesEleves::retirer()
{
    if (m_nom.isEmpty())
        return false;
    const QString nom = m_nom;
    return faire([&] { gestionEleves::retirer(m_dossier, nom, aujourdhui()); }, QString());
}

bool CommandesEleves::deplacer(const QString &autreDossier)
{
    if (m_nom.isEmpty() || autreDossier.isEmpty())
        return false;
    const QString nom = m_nom;
    const bool fait = faire([&] { gestionEleves::deplacer(m_dossier, nom, autreDossier); }, QString());
    if (fait)
        boites::message(this, QStringLiteral("%1 est maintenant dans la classe du dossier « %2 », avec tous ses "
                                                 "résultats.")
                                      .arg(nom, QDir::toNativeSeparators(autreDossier)));
    return fait;
}

bool CommandesEleves::archiver(const QStringList &noms, bool niveauUn)
{
    if (noms.isEmpty())
        return false;
    return faire([&] { gestionEleves::archiver(m_dossier, noms, niveauUn, aujourdhui()); }, m_nom);
}

void CommandesEleves::demanderNom()
{
    bool ok = false;
    // Each dialog belongs to the window, not to this box: a screen reader
    // would name it by the box's title (« Élèves »).
    const QString nouveau = QInputDialog::getText(window(), QStringLiteral("Renommer un élève"),
                                                  QStringLiteral("Nouveau nom de %1 :").arg(m_nom), QLineEdit::Normal,
                                                  m_nom, &ok);
    if (ok)
        renommer(nouveau);
}

void CommandesEleves::demanderRetrait()
{
    const auto reponse = QMessageBox::question(
        window(), QStringLiteral("Retirer un élève"),
        QStringLiteral("Retirer %1 de la classe ? Son fichier, ses paramètres et ses archives sont gardés dans le "
                       "dossier caché « .classe/retires » de la classe, et se relisent dans le tableau.")
            .arg(m_nom));
    if (reponse == QMessageBox::Yes)
        retirer();
}

void CommandesEleves::demanderClasse()
{
    deplacer(choixDossier::choisir(window(), QStringLiteral("Déplacer %1 vers la classe du dossier…").arg(m_nom)));
}

void CommandesEleves::demanderNouvelleAnnee()
{
    auto *d = new DialogueNouvelleAnnee(registre::listerEleves(m_dossier), window());
    d->setAttribute(Qt::WA_DeleteOnClose);
    connect(d, &QDialog::accepted, this, [this, d] { archiver(d->choisis(), d->niveauUn()); });
    d->open();
}

DialogueNouvelleAnnee::DialogueNouvelleAnnee(const QStringList &eleves, QWidget *parent)
    : QDialog(parent), m_liste(new QListWidget(this)),
      m_niveauUn(new QCheckBox(QStringLiteral("Remettre ces élèves au niveau 1"), this))
{
    setObjectName(QStringLiteral("DialogueNouvelleAnnee"));
    setWindowTitle(QStringLiteral("Nouvelle année"));
    m_liste->setObjectName(QStringLiteral("listeNouvelleAnnee"));
    for (const QString &nom : eleves) {
        auto *item = new QListWidgetItem(nom, m_liste);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Checked);
    }
    m_niveauUn->setObjectName(QStringLiteral("caseNiveauUn"));
    m_niveauUn->setToolTip(QStringLiteral("Sinon, chaque élève garde son niveau."));
    auto *explication = new QLabel(
        QStringLiteral("Les résultats des élèves cochés sont rangés dans une archive datée d'aujourd'hui (dossier "
                       "caché « .classe/archives » de la classe) : rien n'est effacé, et le tableau relit les "
                       "archives (liste « Année en cours » en haut)."),
        this);
    explication->setWordWrap(true);
    auto *boutons = new QDialogButtonBox(this);
    boutons->addButton(QStringLiteral("Archiver"), QDialogButtonBox::AcceptRole)->setObjectName(QStringLiteral("boutonArchiver"));
    boutons->addButton(QStringLiteral("Annuler"), QDialogButtonBox::RejectRole);
    connect(boutons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(boutons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *l = new QVBoxLayout(this);
    l->addWidget(explication);
    l->addWidget(m_liste, 1);
    l->addWidget(m_niveauUn);
    l->addWidget(boutons);
    resize(420, 460);
}

QStringList DialogueNouvelleAnnee::choisis() const
{
    QStringList noms;
    for (int i = 0; i < m_liste->count(); ++i)
        if (m_liste->item(i)->checkState() == Qt::Checked)
            noms.append(m_liste->item(i)->text());
    return noms;
}

bool DialogueNouvelleAnnee::niveauUn() const { return m_niveauUn->isChecked(); }
