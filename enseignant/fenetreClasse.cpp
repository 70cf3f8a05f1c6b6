/*
 * Shows a class in a sortable table and keeps a chart, a game-length editor and the pupil commands
 * in step with the row chosen in it. Data goes from the model through the sorting proxy to the
 * table; a choice comes back the other way, and montrerChoisi spreads it to the panels. Row
 * numbers passed between the methods are the model's, so each crossing to or from the table maps
 * them through m_tri. After a reload the pupil is found again by name. The CSV, print and PDF
 * commands all start from contenuRapport, so they share one period and one set of pupils.
 */
#include "enseignant/fenetreClasse.h"

#include "commun/boites.h"
#include "commun/progression.h"
#include "commun/typographie.h"
#include "enseignant/boutons.h"
#include "enseignant/choixFichier.h"
#include "enseignant/choixPeriode.h"
#include "enseignant/codeEnseignant.h"
#include "classe/gestionEleves.h"
#include "enseignant/colonnesClasse.h"
#include "enseignant/commandesEleves.h"
#include "enseignant/dialogueCode.h"
#include "enseignant/exportClasse.h"
#include "enseignant/impressionRapport.h"
#include "enseignant/modeleClasse.h"
#include "enseignant/triClasse.h"
#include "enseignant/panneauProgression.h"
#include "enseignant/tableClasse.h"
#include "regles/francais.h"

#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>

using boutons::bouton;

namespace {

// The day of a removal folder, on its entry of the year chooser.
constexpr int roleRetireLe = Qt::UserRole + 1;

} // namespace

// The order of the steps matters: the table needs its model before relier can listen to its
// selection model, and the buttons must exist before they are placed and connected. The last step
// chooses a row, which fills the panels, so it comes once everything is wired.
FenetreClasse::FenetreClasse(const DossierClasse &classe, QWidget *parent)
    : QDialog(parent), m_dossier(classe), m_modele(new ModeleClasse(classe, this)),
      m_tri(new TriClasse(this)), m_table(new TableClasse(this)), m_graphique(new PanneauProgression(this)),
      m_dureeDe(new QLabel(this)), m_choixDuree(new QComboBox(this)), m_rangees(new QSpinBox(this)),
      m_appliquer(bouton(this, QStringLiteral("boutonAppliquerDuree"), QStringLiteral("Appli&quer"),
                         QStringLiteral("Enregistre la durée des parties de l'élève choisi."))),
      m_commandes(new CommandesEleves(classe, this)), m_choixAnnee(new QComboBox(this)),
      m_periode(new ChoixPeriode(classe, this))
{
    setObjectName(QStringLiteral("FenetreClasse"));
    setWindowTitle(QStringLiteral("Tableau de la classe"));
    // As large as the table and chart want, never larger than the screen.
    QSize taille(1180, 820);
    // Each side is cut on its own, with 20 pixels of width and 40 of height left free: an
    // available area of 1366 x 768 gives 1180 x 728. Without a screen the wanted size stands.
    if (const QScreen *ecran = parent ? parent->screen() : QGuiApplication::primaryScreen())
        taille = taille.boundedTo(ecran->availableGeometry().size() - QSize(20, 40));
    resize(taille);

    preparerTable();
    preparerDuree();
    const Boutons b = creerBoutons();
    disposer(b);
    relier(b);
    listerAnnees();

    ajusterColonnes();
    // The first row of the model, not of the sort. With no pupil, montrerChoisi still has to run,
    // to grey the editors and empty the chart.
    if (m_modele->rowCount() > 0)
        choisir(0);
    else
        montrerChoisi();
}

void FenetreClasse::preparerTable()
{
    // The table sees only the proxy: an index taken from the table belongs to m_tri and must be
    // mapped before it is used on m_modele.
    m_tri->setSourceModel(m_modele);
    m_table->setObjectName(QStringLiteral("tableClasse"));
    m_table->setModel(m_tri);
    m_table->setSortingEnabled(true);
    // Must follow setSortingEnabled, which sorts at once by the header's current column; column -1
    // undoes that.
    m_table->sortByColumn(-1, Qt::AscendingOrder); // the chooser's order until a header is clicked
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setAlternatingRowColors(true);
    m_table->verticalHeader()->hide();
    // The height of one line of text plus 8 pixels; ajusterRangees deals with the rows that need
    // more.
    m_table->verticalHeader()->setDefaultSectionSize(m_table->fontMetrics().height() + 8);
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    // The levels of the period beside the level now; the export keeps its order.
    const QList<int> &ordre = colonnesClasse::ordreAffiche();
    // Places are filled from the left, and each column is looked up where it stands now, since
    // earlier moves have shifted it. With the order 0, 2, 1, the second turn brings column 2 to
    // place 1 and pushes column 1 to place 2, where the third turn finds it. Only the display
    // moves: the column numbers used elsewhere in the code stay valid.
    for (int visuelle = 0; visuelle < ordre.size(); ++visuelle)
        m_table->horizontalHeader()->moveSection(m_table->horizontalHeader()->visualIndex(ordre.at(visuelle)),
                                                 visuelle);
    // The reason a file cannot be read wraps in its column rather than being cut.
    m_table->setWordWrap(true);
}

void FenetreClasse::preparerDuree()
{
    m_choixDuree->setObjectName(QStringLiteral("choixDuree"));
    // The mode travels as the entry's data: montrerChoisi finds the entry by it and appliquerDuree
    // casts it back. The entries can thus change order or wording, but each must carry a value of
    // DureePartie::Mode.
    m_choixDuree->addItem(QStringLiteral("Normale"), int(DureePartie::Mode::Normale));
    m_choixDuree->addItem(QStringLiteral("Plus longue (× 1,5)"), int(DureePartie::Mode::UneEtDemie));
    m_choixDuree->addItem(QStringLiteral("Plus longue (× 2)"), int(DureePartie::Mode::Double));
    m_choixDuree->addItem(QStringLiteral("Sans horloge"), int(DureePartie::Mode::SansHorloge));
    m_choixDuree->setToolTip(QStringLiteral("Une partie plus longue laisse plus de temps ; sans horloge, la partie "
                                            "finit après le nombre de rangées choisi. Une partie sans horloge est "
                                            "enregistrée, mais ne change ni le niveau ni la vitesse de l'horloge."));
    m_rangees->setObjectName(QStringLiteral("rangeesSansHorloge"));
    // The box holds its value within these bounds, so appliquerDuree can store it without checking
    // it again.
    m_rangees->setRange(DureePartie::rangeesMin, DureePartie::rangeesMax);
    m_rangees->setValue(DureePartie::rangeesParDefaut);
    m_rangees->setSuffix(QStringLiteral(" rangées"));
}

// Each button has its Alt letter, for a teacher without a mouse.
FenetreClasse::Boutons FenetreClasse::creerBoutons()
{
    Boutons b;
    b.exporter = bouton(this, QStringLiteral("boutonExporterCsv"), QStringLiteral("&Exporter pour un tableur…"),
                        QStringLiteral("Écrit le tableau de la classe et toutes les parties en fichiers CSV."));
    b.recharger = bouton(this, QStringLiteral("boutonActualiser"), QStringLiteral("&Actualiser"),
                         QStringLiteral("Relit les fichiers des élèves."));
    b.code = bouton(this, QStringLiteral("boutonCode"), QStringLiteral("C&ode de l'enseignant…"),
                    QStringLiteral("Met, change ou retire le code qui protège les commandes de l'enseignant."));
    b.fermer = bouton(this, QStringLiteral("boutonFermer"), QStringLiteral("&Fermer"), QString());
    b.imprimer = bouton(this, QStringLiteral("boutonImprimer"), QStringLiteral("&Imprimer…"),
                        QStringLiteral("Imprime le bilan de la classe, puis une page par élève, sur la période "
                                       "affichée."));
    b.pdf = bouton(this, QStringLiteral("boutonEnregistrerPdf"), QStringLiteral("Enregistrer en P&DF…"),
                   QStringLiteral("Enregistre les mêmes bilans dans un fichier PDF, à imprimer ou à envoyer."));
    return b;
}

// The table over the chart, the pupil commands and the teacher's settings;
// the buttons under them.
void FenetreClasse::disposer(const Boutons &b)
{
    auto *reglages = new QGroupBox(QStringLiteral("Réglages de l'enseignant"), this);
    auto *r = new QVBoxLayout(reglages);
    m_dureeDe->setWordWrap(true);
    // A label takes no focus itself: the buddy is what lets the Alt letter set in montrerChoisi
    // reach the chooser.
    m_dureeDe->setBuddy(m_choixDuree);
    r->addWidget(m_dureeDe);
    r->addWidget(m_choixDuree);
    r->addWidget(m_rangees);
    auto *sansHorloge = new QLabel(QStringLiteral("Sans horloge, la partie est enregistrée mais ne change ni le "
                                                  "niveau ni la vitesse de l'horloge."),
                                   reglages);
    sansHorloge->setObjectName(QStringLiteral("noteSansHorloge"));
    sansHorloge->setWordWrap(true);
    r->addWidget(sansHorloge);
    r->addWidget(m_appliquer);
    r->addSpacing(16);
    r->addWidget(b.code);
    r->addStretch();
    reglages->setMaximumWidth(260);

    auto *bas = new QWidget(this);
    auto *l = new QHBoxLayout(bas);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(m_graphique, 1);
    m_commandes->setMaximumWidth(240);
    l->addWidget(m_commandes);
    l->addWidget(reglages);

    // On a small screen (800 x 600, a whiteboard at factor 2) the window
    // fits: the commands under the table scroll rather than widen or lengthen it.
    auto *defilement = new QScrollArea(this);
    // showEvent finds this area and the splitter by their object names. If a name changes here
    // only, the search gives null and the first sizing is skipped without a word.
    defilement->setObjectName(QStringLiteral("defilementClasse"));
    defilement->setWidgetResizable(true);
    defilement->setFrameShape(QFrame::NoFrame);
    // The layout of bas is already in place, as QScrollArea asks before setWidget; the area then
    // becomes the owner of bas.
    defilement->setWidget(bas);
    auto *separation = new QSplitter(Qt::Vertical, this);
    separation->setObjectName(QStringLiteral("separationClasse"));
    separation->addWidget(m_table);
    separation->addWidget(defilement);
    // The table takes what the window gains; the commands' height is set
    // when the window shows (showEvent).
    separation->setStretchFactor(0, 1);
    separation->setStretchFactor(1, 0);

    auto *boutons = new QHBoxLayout;
    boutons->addWidget(b.exporter);
    boutons->addWidget(b.imprimer);
    boutons->addWidget(b.pdf);
    boutons->addWidget(b.recharger);
    boutons->addStretch();
    boutons->addWidget(b.fermer);

    auto *fenetre = new QVBoxLayout(this);
    // insecables works on the sentence before the path goes in, so the path is shown with its own
    // characters.
    auto *dossier = new QLabel(typographie::insecables(QStringLiteral("Élèves du dossier « %1 ». Cliquez sur un "
                                                                     "titre de colonne, ou tapez Ctrl+T dans le "
                                                                     "tableau, pour trier."))
                                   .arg(QDir::toNativeSeparators(m_dossier.racine())),
                               this);
    // A long path wraps rather than widening the window past the screen.
    dossier->setWordWrap(true);
    m_choixAnnee->setObjectName(QStringLiteral("choixAnnee"));
    m_choixAnnee->setToolTip(QStringLiteral("L'année en cours, ou une archive (nouvelle année, élèves retirés)."));
    auto *haut = new QHBoxLayout;
    haut->addWidget(dossier, 1);
    haut->addWidget(m_choixAnnee);
    fenetre->addLayout(haut);
    fenetre->addWidget(m_periode);
    fenetre->addWidget(separation, 1);
    fenetre->addLayout(boutons);
}

void FenetreClasse::relier(const Boutons &b)
{
    // Setting a model on a view gives it a new selection model, so this connection holds only
    // because preparerTable has already run. Another setModel later would leave it on the old one.
    connect(m_table->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { montrerChoisi(); });
    // Also fires when montrerChoisi changes the entry from code, not only when the teacher does.
    connect(m_choixDuree, &QComboBox::currentIndexChanged, this, [this] {
        m_rangees->setEnabled(m_choixDuree->currentData().toInt() == int(DureePartie::Mode::SansHorloge));
    });
    connect(m_appliquer, &QPushButton::clicked, this, [this] { appliquerDuree(); });
    connect(b.exporter, &QPushButton::clicked, this, [this] { exporterCsv(); });
    connect(b.recharger, &QPushButton::clicked, this, [this] { actualiser(); });
    connect(b.code, &QPushButton::clicked, this, [this] { ouvrirCode(); });
    connect(b.imprimer, &QPushButton::clicked, this, [this] { imprimer(); });
    connect(b.pdf, &QPushButton::clicked, this, [this] { enregistrerPdf(); });
    // The row is read before the model changes period and chosen again after, so that the chart is
    // redrawn from the new figures even when the selection has not moved. This counts on a period
    // change leaving each pupil in the same row.
    connect(m_periode, &ChoixPeriode::periodeChangee, this, [this](const Periode &p) {
        const int r = rangeeChoisie();
        m_modele->definirPeriode(p);
        if (r >= 0)
            choisir(r);
        else
            montrerChoisi();
    });
    // The period chooser was built before the connection above, so its starting period has to be
    // handed over by hand.
    m_modele->definirPeriode(m_periode->periode());
    connect(b.fermer, &QPushButton::clicked, this, &QDialog::accept);
    // The period is read again before the pupils, so that they are shown over the right one.
    // actualiser keeps the pupil chosen before; choisirNom then moves to the one the command
    // names, if the table has it. The years are listed again because the command may have made an
    // archive.
    connect(m_commandes, &CommandesEleves::classeChangee, this, [this](const QString &nom) {
        // A new school year may have set the class's period.
        m_periode->relire();
        actualiser();
        choisirNom(nom);
        listerAnnees();
        emit elevesChanges();
    });
    // activated comes from the user's choice only, so the setCurrentIndex calls made in this class
    // do not load a year a second time.
    connect(m_choixAnnee, &QComboBox::activated, this, &FenetreClasse::choisirAnnee);
    // The pupil is back in the class, so the window leaves the archive (entry 0 is the current
    // year) before looking for the name. The list is rebuilt first, as the archive may no longer
    // be there.
    connect(m_commandes, &CommandesEleves::eleveRemis, this, [this](const QString &nom) {
        listerAnnees();
        choisirAnnee(0);
        choisirNom(nom);
        emit elevesChanges();
    });
}

void FenetreClasse::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The commands under the table get the height they need, the table the
    // rest; in a window too small for both they scroll.
    auto *separation = findChild<QSplitter *>(QStringLiteral("separationClasse"));
    auto *defilement = findChild<QScrollArea *>(QStringLiteral("defilementClasse"));
    // Done at the first showing only, so that a splitter the teacher has moved stays where it is
    // when the window is shown again.
    if (!m_commandesPlacees && separation && defilement && defilement->widget()) {
        m_commandesPlacees = true;
        // Forces the layout now; the width and height read below would otherwise be those from
        // before the window had its size.
        layout()->activate();
        const QWidget *bas = defilement->widget();
        const int largeur = defilement->viewport()->width();
        // The wrapped labels make the height depend on the width, hence heightForWidth where the
        // layout offers it.
        const int besoin = (bas->hasHeightForWidth() ? bas->heightForWidth(largeur) : bas->minimumSizeHint().height())
                           + 2 * defilement->frameWidth();
        const int total = separation->height();
        // The table keeps at least a quarter of the height: with 600 pixels in all and 500 needed,
        // the commands get 450 and scroll, and the table gets 150.
        const int hauteur = qMin(besoin, total - total / 4);
        separation->setSizes({total - hauteur, hauteur});
    }
    // The table's real width is known only now.
    ajusterColonnes();
}

FenetreClasse *FenetreClasse::ouvrir(QWidget *parent, const DossierClasse &classe)
{
    // Asked before anything is built, so a refusal leaves no window behind. On success show()
    // returns at once, and the pointer handed back is valid only until the window closes.
    if (!codeEnseignant::demanderCode(parent, CodeEnseignant(classe)))
        return nullptr;
    auto *f = new FenetreClasse(classe, parent);
    f->setAttribute(Qt::WA_DeleteOnClose);
    f->show();
    return f;
}

int FenetreClasse::rangeeChoisie() const
{
    const QModelIndexList choisies = m_table->selectionModel()->selectedRows();
    // The table gives the row as sorted, the proxy turns it into the model's: if the sort puts the
    // model's row 4 on top, choosing the top line gives 4. Single selection means there is one row
    // at most.
    return choisies.isEmpty() ? -1 : m_tri->mapToSource(choisies.constFirst()).row();
}

// Calls montrerChoisi itself, because selectionChanged stays silent when the row was already
// selected, and the data behind it may have changed.
void FenetreClasse::choisir(int rangee)
{
    const QModelIndex i = m_tri->mapFromSource(m_modele->index(rangee, 0));
    m_table->selectionModel()->select(i, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    m_table->setCurrentIndex(i);
    montrerChoisi();
}

// Brings the chart, the length editor and the pupil commands in line with the selection and the
// year shown. It only reads the model, so it may be called as often as needed.
void FenetreClasse::montrerChoisi()
{
    const int r = rangeeChoisie();
    const bool choisi = r >= 0;
    // An archive is read only; the lengths belong to the class's pupils.
    m_choixDuree->setEnabled(choisi && !m_modele->archive());
    m_appliquer->setEnabled(choisi && !m_modele->archive());
    // With no pupil the commands get an empty name and level 1. The date is null unless the year
    // shown is a removal folder, the only entries listerAnnees gives one.
    m_commandes->definirEleve(choisi ? m_modele->eleve(r).nom : QString(), choisi ? m_modele->eleve(r).niveau : 1,
                              !m_modele->archive(), m_choixAnnee->currentData(roleRetireLe).toDate());
    if (!choisi) {
        m_graphique->definir({}, QString());
        m_dureeDe->setText(QStringLiteral("Choisissez un élève dans le tableau."));
        m_rangees->setEnabled(false);
        return;
    }
    const BilanEleve &b = m_modele->eleve(r);
    m_graphique->definir(b.parties, b.nom);
    // Its Alt letter leads to the chooser; an « & » in a name is a letter.
    m_dureeDe->setText(typographie::insecables(QStringLiteral("D&urée des parties %1 :"))
                           .arg(francais::de(b.nom).replace(QLatin1Char('&'), QStringLiteral("&&"))));
    // value() gives a default DureePartie for a pupil who has no entry.
    const DureePartie d = m_modele->durees().value(b.nom);
    m_choixDuree->setCurrentIndex(m_choixDuree->findData(int(d.mode)));
    m_rangees->setValue(d.mode == DureePartie::Mode::SansHorloge ? d.rangees : DureePartie::rangeesParDefaut);
    // Repeated here although relier has a handler for it: currentIndexChanged says nothing when
    // two pupils chosen in turn have the same mode.
    m_rangees->setEnabled(d.mode == DureePartie::Mode::SansHorloge);
}

void FenetreClasse::actualiser()
{
    // The name is kept rather than the row, since a pupil added or removed shifts the rows. It is
    // copied before charger replaces what the model holds.
    const int r = rangeeChoisie();
    const QString nom = r >= 0 ? m_modele->eleve(r).nom : QString();
    m_modele->charger();
    ajusterColonnes();
    choisirNom(nom);
}

// Looks for the exact name and takes the first match. When there is none the selection is left
// alone, and the panels are still refreshed from it.
void FenetreClasse::choisirNom(const QString &nom)
{
    for (int i = 0; i < m_modele->rowCount(); ++i)
        if (m_modele->eleve(i).nom == nom) {
            choisir(i);
            return;
        }
    montrerChoisi();
}

void FenetreClasse::ajusterColonnes()
{
    m_table->resizeColumnsToContents();
    // The reason a file cannot be read takes the room the other columns
    // leave (never less than 240 pixels) and wraps there, so that the table
    // needs no scrolling to read it.
    int autres = 0;
    for (int c = 0; c < colonnesClasse::Nombre; ++c)
        if (c != colonnesClasse::Erreur)
            autres += m_table->columnWidth(c);
    // With a table 1100 pixels wide and 700 taken by the others, a reason that wants 900 gets 400,
    // while one that wants 150 keeps 150. With 950 taken, the floor of 240 applies.
    const int place = qMax(240, m_table->viewport()->width() - autres);
    m_table->setColumnWidth(colonnesClasse::Erreur, qMin(m_table->columnWidth(colonnesClasse::Erreur), place));
    // After the widths, because the height of a wrapped text depends on the width of its column.
    ajusterRangees();
}

// The cast holds because the constructor builds m_table as a TableClasse; the member is only
// declared under its base type.
void FenetreClasse::ajusterRangees()
{
    // Only a row that gives a reason (a file that cannot be read) wraps.
    static_cast<TableClasse *>(m_table)->ajusterRangees([this](int rangee) {
        // The row handed in is the table's, so it goes through the proxy before the pupil is read.
        const BilanEleve &b = m_modele->eleve(m_tri->mapToSource(m_tri->index(rangee, 0)).row());
        return !b.erreur.isEmpty() || !b.erreurParametres.isEmpty();
    });
}

// Rebuilds the chooser without loading anything: it shows the year again, while choisirAnnee is
// what changes the model's pupils.
void FenetreClasse::listerAnnees()
{
    const QSignalBlocker bloque(m_choixAnnee);
    // The entry is remembered by its folder, not its place, since a new archive may shift the
    // others.
    const QString montre = m_choixAnnee->currentData().toString();
    m_choixAnnee->clear();
    // Must stay first and without a folder: choisirAnnee reads an empty path as the class itself,
    // and eleveRemis comes back to it as entry 0.
    m_choixAnnee->addItem(QStringLiteral("Année en cours"), QString());
    for (const gestionEleves::Archive &a : gestionEleves::archives(m_dossier)) {
        m_choixAnnee->addItem(a.libelle(), a.dossier.racine());
        if (a.retires)
            m_choixAnnee->setItemData(m_choixAnnee->count() - 1, a.jour, roleRetireLe);
    }
    // findData gives -1 for an archive that has gone; the current year is then shown in the
    // chooser.
    m_choixAnnee->setCurrentIndex(qMax(0, m_choixAnnee->findData(montre)));
}

void FenetreClasse::choisirAnnee(int index)
{
    // Changes nothing when the user has just picked the entry, but is needed for a call from code.
    // It comes before montrerChoisi, which reads the removal day from the current entry.
    m_choixAnnee->setCurrentIndex(index);
    const QString archive = m_choixAnnee->itemData(index).toString();
    // nullopt brings the model back to the class; a folder makes it read that archive.
    m_modele->lireArchive(archive.isEmpty() ? std::nullopt : std::optional(DossierClasse(archive)));
    ajusterColonnes();
    if (m_modele->rowCount() > 0)
        choisir(0);
    else
        montrerChoisi();
}

bool FenetreClasse::appliquerDuree()
{
    const int r = rangeeChoisie();
    if (r < 0)
        return false;
    // The number of rows is taken from the box only without a clock; in the other modes it keeps
    // the default of DureePartie.
    DureePartie d;
    d.mode = DureePartie::Mode(m_choixDuree->currentData().toInt());
    if (d.mode == DureePartie::Mode::SansHorloge)
        d.rangees = m_rangees->value();
    bool fait = false;
    boites::executer(this, [&] {
        // When the save throws, the next line is not reached and the method returns false.
        m_modele->definirDuree(r, d);
        fait = true;
    });
    // « Sans horloge, 12 rangées » is longer than what the column held.
    m_table->resizeColumnToContents(colonnesClasse::Duree);
    return fait;
}

bool FenetreClasse::exporterCsv()
{
    // Taken once, before the file dialog, so that the suggested name, the rows and the final
    // message all describe the same content.
    const exportClasse::Provenance provenance = contenuRapport().provenance();
    QString chemin = choixFichier::enregistrerSous(
        this, QStringLiteral("Exporter la classe pour un tableur"),
        exportClasse::nomDeFichier(provenance, QStringLiteral("export"), QStringLiteral(".csv")),
        QStringLiteral("Fichier CSV (*.csv)"));
    if (chemin.isEmpty())
        return false;
    // Before the check below, so that the path checked is the very one written.
    chemin = exportClasse::avecExtension(chemin, QStringLiteral(".csv"));
    bool fait = false;
    boites::executer(this, [&] {
        // Throws before any file is opened, which leaves fait false. The folder tested is the
        // class's, even while an archive is shown.
        exportClasse::verifierDestination(m_dossier, chemin);
        // Beside the window, row by row; cancelled, neither file changes.
        const QList<BilanEleve> classe = m_modele->classe();
        // Like the pupils, held in a local that the export reads by reference, so the work does
        // not go through the model while it runs.
        const QHash<QString, DureePartie> durees = m_modele->durees();
        fait = progression::executer(
            this, QStringLiteral("Export de la classe pour un tableur…"),
            [&](aCote::Avancement &a) { exportClasse::exporterClasse(classe, durees, chemin, provenance, &a); },
            progression::Annulation::Permise);
    });
    // The games file holds those of the period only: the message says which.
    const QString parties = provenance.periode.genre == Periode::Genre::Tout
                                ? QStringLiteral("toutes ses parties")
                                : QStringLiteral("ses parties de la période");
    // The four texts go in through a single arg call: a folder whose name holds « %2 » is not
    // taken for a place to fill, as it would be with calls in a chain.
    if (fait)
        boites::message(this, QStringLiteral("Le tableau de la classe (%1) est exporté dans « %2 », et %3 dans "
                                             "« %4 ». Ouvrez-les avec votre tableur.")
                                  .arg(exportClasse::decrire(provenance), QDir::toNativeSeparators(chemin), parties,
                                       QDir::toNativeSeparators(exportClasse::cheminParties(chemin))));
    return fait;
}

void FenetreClasse::ouvrirCode()
{
    // On the heap and deleted on close, because open() returns at once and the dialog outlives
    // this method.
    auto *d = new DialogueCode(m_dossier, this);
    d->setAttribute(Qt::WA_DeleteOnClose);
    d->open();
}

rapportClasse::Contenu FenetreClasse::contenuRapport() const
{
    // The values go in by position, so their order must follow that of Contenu. The archive's
    // label is the chooser's text, and is empty for the class itself.
    return {m_dossier.nom(), m_modele->periode(), QDate::currentDate(), m_modele->classe(), m_modele->durees(),
            m_modele->archive() ? m_choixAnnee->currentText() : QString()};
}

// The content is gathered again at each call, so the print follows the period and the year on show
// at that moment.
bool FenetreClasse::imprimer() { return impressionRapport::imprimer(this, contenuRapport()); }

bool FenetreClasse::enregistrerPdf() { return impressionRapport::enregistrerPdf(this, m_dossier, contenuRapport()); }
