/*
 * Carries out the teacher's commands on a chosen pupil, and the archiving of several pupils for a
 * new year. definirEleve decides which pupil, if any, the buttons act on; a button then opens a
 * dialog or question where one is needed, and the answer goes to the matching command. The
 * commands leave the work on the folder to gestionEleves, run it behind a progress display that
 * cannot be cancelled, and emit a signal only once it has succeeded, so that the table is read
 * again. The new year's dialog also offers dates for the period, and blocks its own button while
 * they are refused.
 */
#include "enseignant/commandesEleves.h"

#include "classe/gestionEleves.h"
#include "classe/periodeClasse.h"
#include "classe/registre.h"
#include "commun/boites.h"
#include "commun/progression.h"
#include "commun/erreur.h"
#include "commun/typographie.h"
#include "enseignant/boutons.h"
#include "enseignant/choixDossier.h"
#include "regles/niveaux.h"

#include <QCheckBox>
#include <QDateEdit>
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

// One function for the whole program, shared by every CommandesEleves; it is empty until
// remplacerJour gives one.
CommandesEleves::Jour &jourCourant()
{
    static CommandesEleves::Jour j;
    return j;
}

// An empty function means the computer's date. It is asked anew at each use, so a window left open
// past midnight works with the new day.
QDate aujourdhui() { return jourCourant() ? jourCourant()() : QDate::currentDate(); }

} // namespace

using boutons::bouton;

// Hands back the function it replaces, so that a test can restore it afterwards; giving an empty
// one returns to the computer's date.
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
    // The letter after each & is the button's Alt shortcut. The six buttons use n, m, t, c, v and
    // r: with two alike, the shortcut would only move the focus between them instead of clicking.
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
    m_remettre = bouton(this, QStringLiteral("boutonRemettre"), QStringLiteral("&Remettre dans la classe…"),
                        QStringLiteral("L'élève retiré revient dans la classe avec tous ses fichiers."));
    // These four need a chosen pupil and are switched on and off together. The new year and the
    // return of a removed pupil follow other conditions, so they are kept out of this list.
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
    l->addWidget(m_remettre);
    l->addSpacing(12);
    l->addWidget(m_nouvelleAnnee);
    l->addStretch();

    // The level is read at the click, so turning the spin box changes nothing in the class folder
    // by itself.
    connect(appliquer, &QPushButton::clicked, this, [this] { changerNiveau(m_niveau->value()); });
    connect(renommer, &QPushButton::clicked, this, [this] { demanderNom(); });
    connect(retirer, &QPushButton::clicked, this, [this] { demanderRetrait(); });
    connect(deplacer, &QPushButton::clicked, this, [this] { demanderClasse(); });
    connect(m_nouvelleAnnee, &QPushButton::clicked, this, [this] { demanderNouvelleAnnee(); });
    connect(m_remettre, &QPushButton::clicked, this, [this] { demanderRemise(); });
    // Starts with no pupil chosen. This has to come after the buttons and m_boutons are set, since
    // definirEleve uses them all.
    definirEleve(QString(), 1, true);
}

// At most one of m_nom and m_retire is filled. In the class itself the name goes to m_nom and
// opens the ordinary commands; in a read-only view with a valid retireLe it goes to m_retire and
// only the return is offered; in any other archive both stay empty. The commands test these names
// themselves, so they also refuse when called without a button.
void CommandesEleves::definirEleve(const QString &nom, int niveau, bool modifiable, const QDate &retireLe)
{
    m_nom = modifiable ? nom : QString();
    m_retire = !modifiable && retireLe.isValid() ? nom : QString();
    m_retireLe = retireLe;
    // The date and the name are filled in by a single arg call, so a name that happens to contain
    // %1 or %2 is left as it is.
    m_titre->setText(!m_retire.isEmpty()
                         ? typographie::insecables(QStringLiteral("Élève retiré le %1 : %2"))
                               .arg(retireLe.toString(QStringLiteral("dd/MM/yyyy")), nom)
                     : !modifiable   ? QStringLiteral("Les archives se lisent seulement.")
                     : nom.isEmpty() ? QStringLiteral("Choisissez un élève dans le tableau.")
                                     : typographie::insecables(QStringLiteral("Élève choisi : %1")).arg(nom));
    m_remettre->setVisible(!m_retire.isEmpty());
    m_remettre->setEnabled(!m_retire.isEmpty());
    // Brings the level within the spin box's range: 0 shows as 1, and a level above niveauMaximum
    // shows as niveauMaximum.
    m_niveau->setValue(qBound(1, niveau, niveauMaximum));
    m_niveau->setEnabled(!m_nom.isEmpty());
    for (QPushButton *b : std::as_const(m_boutons))
        b->setEnabled(!m_nom.isEmpty());
    // Needs no chosen pupil, only a class that can be changed: the dialog has its own list of
    // names.
    m_nouvelleAnnee->setEnabled(modifiable);
}

// The common path of the commands that end with classeChangee. nomApres is the name the table
// should show afterwards, empty when the pupil is no longer in the class.
bool CommandesEleves::faire(const std::function<void()> &commande, const QString &nomApres)
{
    bool fait = false;
    // Beside the window: a new school year moves every pupil's files, and
    // the locks of pupils another PC saves are waited for. All or nothing,
    // never stopped halfway.
    boites::executer(this, [&] {
        progression::executer(
            this, QStringLiteral("Un instant : modification du dossier de la classe…"),
            [&](aCote::Avancement &) { commande(); }, progression::Annulation::Refusee);
        // Reached only when the command returned normally; an exception skips it, so fait stays
        // false and no signal is sent.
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
    // A copy, so that the command and the signal speak of the same pupil even if definirEleve
    // changes m_nom in the meantime.
    const QString nom = m_nom;
    return faire([&] { gestionEleves::changerNiveau(m_dossier, nom, niveau); }, nom);
}

bool CommandesEleves::renommer(const QString &nouveau)
{
    // An unchanged name stops here, without touching the folder or reading the table again. An
    // empty new name is not stopped here and goes on to gestionEleves.
    if (m_nom.isEmpty() || nouveau == m_nom)
        return false;
    const QString nom = m_nom;
    // The table has to look for the pupil under the new name, since the old one has left the list.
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
    // An empty folder counts as no choice made.
    if (m_nom.isEmpty() || autreDossier.isEmpty())
        return false;
    const QString nom = m_nom;
    const bool fait = faire([&] { gestionEleves::deplacer(m_dossier, nom, autreDossier); }, QString());
    // By now classeChangee has been emitted and the choice in the table may have changed, so the
    // message uses the copied name and not m_nom.
    if (fait)
        boites::message(this, QStringLiteral("%1 est maintenant dans la classe du dossier « %2 », avec tous ses "
                                                 "résultats.")
                                      .arg(nom, QDir::toNativeSeparators(autreDossier)));
    return fait;
}

// Works on the names given, not on the chosen pupil, whose name only serves to show the same line
// again afterwards. Without a periode, the dates of the class's period stay as they are.
bool CommandesEleves::archiver(const QStringList &noms, bool niveauUn, const std::optional<Periode> &periode)
{
    if (noms.isEmpty())
        return false;
    QString periodeRefusee;
    const bool fait = faire(
        [&] {
            // The archive comes first: if it throws, the period is not touched and still matches
            // the results left in place.
            gestionEleves::archiver(m_dossier, noms, niveauUn, aujourdhui());
            if (!periode)
                return;
            // The year is archived whatever happens to the period: said apart.
            try {
                PeriodeClasse(m_dossier).definir(periode->debut, periode->fin);
            } catch (const ErreurSuites &e) {
                // The text is kept for later instead of letting the exception out: that would
                // leave fait false, and the table would not be read again although the results
                // have moved.
                periodeRefusee = e.texte();
            }
        },
        m_nom);
    if (!periodeRefusee.isEmpty())
        boites::erreur(this, QStringLiteral("Les résultats sont archivés, mais la nouvelle période n'est pas "
                                            "enregistrée. %1 Choisissez ses dates dans le tableau.")
                                 .arg(periodeRefusee));
    return fait;
}

// Takes the same steps as faire but acts on m_retire and ends with eleveRemis instead of
// classeChangee, which is why it does not go through faire.
bool CommandesEleves::remettre()
{
    if (m_retire.isEmpty())
        return false;
    // Name and day are copied together, as they describe the same removal and definirEleve
    // replaces both.
    const QString nom = m_retire;
    const QDate jour = m_retireLe;
    bool fait = false;
    boites::executer(this, [&] {
        progression::executer(
            this, QStringLiteral("Un instant : modification du dossier de la classe…"),
            [&](aCote::Avancement &) { gestionEleves::remettre(m_dossier, nom, jour); },
            progression::Annulation::Refusee);
        fait = true;
    });
    if (fait)
        emit eleveRemis(nom);
    return fait;
}

void CommandesEleves::demanderRemise()
{
    const auto reponse = QMessageBox::question(
        window(), QStringLiteral("Remettre un élève dans la classe"),
        typographie::insecables(
            QStringLiteral("Remettre %1 dans la classe ? Son fichier, ses paramètres et ses archives reviennent du "
                           "dossier des élèves retirés le %2, et son nom revient dans la liste « Qui joue ? ».")
                .arg(m_retire, m_retireLe.toString(QStringLiteral("dd/MM/yyyy")))));
    // Only a plain Yes goes on; closing the box leaves the pupil among those removed.
    if (reponse == QMessageBox::Yes)
        remettre();
}

void CommandesEleves::demanderNom()
{
    bool ok = false;
    // Each dialog belongs to the window, not to this box: a screen reader
    // would name it by the box's title (« Élèves »).
    const QString nouveau = QInputDialog::getText(window(), QStringLiteral("Renommer un élève"),
                                                  QStringLiteral("Nouveau nom de %1 :").arg(m_nom), QLineEdit::Normal,
                                                  m_nom, &ok);
    // ok tells a cancelled dialog from an emptied field, as both give an empty text. The field
    // starts with the present name, so accepting it untouched ends in renommer, which does
    // nothing.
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
    // The answer needs no test here, since deplacer refuses an empty folder.
    deplacer(choixDossier::choisir(window(), QStringLiteral("Déplacer %1 vers la classe du dossier…").arg(m_nom)));
}

void CommandesEleves::demanderNouvelleAnnee()
{
    // Created on the heap because open() returns at once, while the dialog is still on screen;
    // WA_DeleteOnClose frees it later. The same day serves to suggest the period.
    auto *d = new DialogueNouvelleAnnee(registre::listerEleves(m_dossier), window(), aujourdhui());
    d->setAttribute(Qt::WA_DeleteOnClose);
    // The three answers are returned by value before archiver starts, so the work no longer
    // depends on the dialog. With this as context, the connection ends if the box is destroyed
    // first.
    connect(d, &QDialog::accepted, this,
            [this, d] { archiver(d->choisis(), d->niveauUn(), d->nouvellePeriode()); });
    d->open();
}

namespace nouvelleAnnee {

// From June on, the year meant is the coming one: 20 June 2025 and 1 September 2025 both give 31
// August 2026. From January to May it is the one under way: 15 March 2026 also gives 31 August
// 2026.
QDate finDeLAnnee(QDate jour) { return QDate(jour.month() >= 6 ? jour.year() + 1 : jour.year(), 8, 31); }

} // namespace nouvelleAnnee

// Builds the dialog with every pupil ticked and a period running from jour to the end of the
// school year, then has verifierDates set the first state. The day comes from the caller, so a day
// fixed by a test applies here too.
DialogueNouvelleAnnee::DialogueNouvelleAnnee(const QStringList &eleves, QWidget *parent, QDate jour)
    : QDialog(parent), m_liste(new QListWidget(this)),
      m_niveauUn(new QCheckBox(QStringLiteral("Remettre ces élèves au niveau 1"), this)),
      m_casePeriode(new QCheckBox(
          typographie::insecables(QStringLiteral("Dates de « Cette période » pour la nouvelle année : du")), this)),
      m_debut(new QDateEdit(jour, this)), m_fin(new QDateEdit(nouvelleAnnee::finDeLAnnee(jour), this)),
      m_refus(new QLabel(this))
{
    setObjectName(QStringLiteral("DialogueNouvelleAnnee"));
    setWindowTitle(QStringLiteral("Nouvelle année"));
    m_liste->setObjectName(QStringLiteral("listeNouvelleAnnee"));
    for (const QString &nom : eleves) {
        auto *item = new QListWidgetItem(nom, m_liste);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // Setting a state is what makes the tick box appear. All start ticked, so the teacher only
        // unticks the exceptions.
        item->setCheckState(Qt::Checked);
    }
    m_niveauUn->setObjectName(QStringLiteral("caseNiveauUn"));
    m_niveauUn->setToolTip(QStringLiteral("Sinon, chaque élève garde son niveau."));
    // Last year's period would show no game of the new year: a new one is
    // offered, from today to the end of the school year.
    m_casePeriode->setObjectName(QStringLiteral("caseNouvellePeriode"));
    m_casePeriode->setChecked(true);
    m_casePeriode->setToolTip(QStringLiteral("Sinon, « Cette période » garde ses dates de l'an dernier."));
    for (QDateEdit *e : {m_debut, m_fin}) {
        e->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        e->setCalendarPopup(true);
    }
    m_debut->setObjectName(QStringLiteral("debutNouvellePeriode"));
    m_debut->setAccessibleName(QStringLiteral("Premier jour de la nouvelle période"));
    m_fin->setObjectName(QStringLiteral("finNouvellePeriode"));
    m_fin->setAccessibleName(QStringLiteral("Dernier jour de la nouvelle période"));
    m_refus->setObjectName(QStringLiteral("refusNouvellePeriode"));
    m_refus->setWordWrap(true);
    m_refus->setStyleSheet(QStringLiteral("color: #a01010"));
    auto *explication = new QLabel(
        typographie::insecables(QStringLiteral(
            "Les résultats des élèves cochés sont rangés dans une archive datée d'aujourd'hui (dossier caché "
            "« .classe/archives » de la classe) : rien n'est effacé, et le tableau relit les archives (liste "
            "« Année en cours » en haut).")),
        this);
    explication->setWordWrap(true);
    auto *boutons = new QDialogButtonBox(this);
    // Kept in a member because verifierDates switches it off while the dates are refused.
    m_archiver = boutons->addButton(QStringLiteral("Archiver"), QDialogButtonBox::AcceptRole);
    m_archiver->setObjectName(QStringLiteral("boutonArchiver"));
    boutons->addButton(QStringLiteral("Annuler"), QDialogButtonBox::RejectRole);
    connect(boutons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(boutons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *periode = new QHBoxLayout;
    periode->addWidget(m_casePeriode);
    periode->addWidget(m_debut);
    auto *au = new QLabel(QStringLiteral("au"), this);
    periode->addWidget(au);
    periode->addWidget(m_fin);
    periode->addStretch();
    auto *l = new QVBoxLayout(this);
    l->addWidget(explication);
    // The stretch of 1 gives the list the extra height when the dialog is enlarged.
    l->addWidget(m_liste, 1);
    l->addWidget(m_niveauUn);
    l->addLayout(periode);
    l->addWidget(m_refus);
    l->addWidget(boutons);
    connect(m_casePeriode, &QCheckBox::toggled, this, [this] { verifierDates(); });
    connect(m_debut, &QDateEdit::dateChanged, this, [this] { verifierDates(); });
    connect(m_fin, &QDateEdit::dateChanged, this, [this] { verifierDates(); });
    // The box was ticked and the dates were set before these connections existed, so no signal has
    // run the check yet.
    verifierDates();
    resize(480, 480);
}

// Returns the ticked names in the order of the list. With none ticked the list is empty, and
// archiver then does nothing.
QStringList DialogueNouvelleAnnee::choisis() const
{
    QStringList noms;
    for (int i = 0; i < m_liste->count(); ++i)
        if (m_liste->item(i)->checkState() == Qt::Checked)
            noms.append(m_liste->item(i)->text());
    return noms;
}

bool DialogueNouvelleAnnee::niveauUn() const { return m_niveauUn->isChecked(); }

// Nothing means that the class's period keeps its dates. Otherwise the two dates have passed
// refus, since the Archiver button is off while it gives a reason.
std::optional<Periode> DialogueNouvelleAnnee::nouvellePeriode() const
{
    if (!m_casePeriode->isChecked())
        return std::nullopt;
    return Periode::classe(m_debut->date(), m_fin->date());
}

// Gives the reason the dates cannot be used, empty when they can. With the box unticked they are
// not used at all, so even a reversed pair must not block the archiving.
QString DialogueNouvelleAnnee::refus() const
{
    return m_casePeriode->isChecked() ? periodeClasse::refus(m_debut->date(), m_fin->date()) : QString();
}

// Puts the whole dialog in step with the tick box and the dates: the fields can be edited only
// when they count, and the reason for a refusal shows exactly while the Archiver button is off.
// Anything new that affects refus has to call this as well, or the button would keep its former
// state.
void DialogueNouvelleAnnee::verifierDates()
{
    m_debut->setEnabled(m_casePeriode->isChecked());
    m_fin->setEnabled(m_casePeriode->isChecked());
    const QString r = refus();
    m_refus->setText(r.isEmpty() ? QString() : typographie::insecables(QStringLiteral("Dates refusées : %1").arg(r)));
    m_refus->setVisible(!r.isEmpty());
    m_archiver->setEnabled(r.isEmpty());
}
