/*
 * Feeds the class table from memory: the files are read in one go, and the cells are then answered
 * from the lists kept here. The pupils are held twice, once with every game and once restricted to
 * the period, so changing the period filters again without touching the disk. Game lengths are
 * kept beside them by pupil name, in a cache that follows what is stored. Reading and storing run
 * through aCote while the members stay unchanged; they are updated only afterwards.
 */
#include "enseignant/modeleClasse.h"

#include "commun/aCote.h"
#include "enseignant/colonnesClasse.h"
#include "regles/niveaux.h"

#include <QBrush>
#include <QColor>
#include <QDate>

// The first reading happens here, so the model is already filled when the constructor returns.
ModeleClasse::ModeleClasse(const DossierClasse &classe, QObject *parent)
    : QAbstractTableModel(parent), m_dossier(classe), m_durees{DureesClasse(classe), {}}
{
    charger();
}

void ModeleClasse::charger()
{
    // A large class takes a while to read: beside the window, which keeps repainting.
    QList<BilanEleve> complete;
    // The work fills locals and reads copies of the members: the window may repaint meanwhile and
    // call data(), which must find the old lists whole.
    QHash<QString, DureePartie> durees;
    const std::optional<DossierClasse> archive = m_archive;
    const DossierClasse dossier = m_dossier;
    const DureesClasse magasin = m_durees.magasin;
    aCote::executer([&] {
        complete = archive ? bilanClasse::chargerArchive(*archive, dossier) : bilanClasse::chargerClasse(dossier);
        durees = magasin.toutes();
    });
    // The lists and the cache change together inside the reset, so a view never pairs new rows
    // with old lengths.
    beginResetModel();
    m_complete = std::move(complete);
    m_classe = bilanClasse::restreindre(m_complete, m_periode);
    m_durees.cache = std::move(durees);
    endResetModel();
}

void ModeleClasse::lireArchive(const std::optional<DossierClasse> &archive)
{
    m_archive = archive;
    charger();
}

void ModeleClasse::definirPeriode(const Periode &periode)
{
    beginResetModel();
    m_periode = periode;
    // Filtered from the complete list, not from the rows shown, so that widening the period brings
    // the games back.
    m_classe = bilanClasse::restreindre(m_complete, m_periode);
    endResetModel();
}

// The row counts in m_classe: a row taken from a sorted view must be mapped back to this model
// first.
void ModeleClasse::definirDuree(int rangee, const DureePartie &duree)
{
    const QString nom = m_classe.at(rangee).nom;
    // Under the settings' lock, which another PC may hold a moment.
    DureesClasse magasin = m_durees.magasin;
    // Stored before the cache is touched: if this throws, the table goes on showing the old
    // length.
    aCote::executer([&] { magasin.definirDuree(nom, duree); });
    // The normal length is kept as an absence from the cache; data() then gets a default
    // DureePartie for that name.
    if (duree.mode == DureePartie::Mode::Normale)
        m_durees.cache.remove(nom);
    else
        m_durees.cache.insert(nom, duree);
    const QModelIndex i = index(rangee, colonnesClasse::Duree);
    emit dataChanged(i, i);
}

// A table has no children, so a valid parent has no rows.
int ModeleClasse::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : int(m_classe.size()); }

int ModeleClasse::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(colonnesClasse::Nombre);
}

QVariant ModeleClasse::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_classe.size())
        return {};
    const BilanEleve &b = m_classe.at(index.row());
    const DureePartie duree = m_durees.cache.value(b.nom);
    const int c = index.column();
    switch (role) {
    case Qt::DisplayRole:
        return colonnesClasse::texte(b, duree, c);
    case RoleTri:
        return colonnesClasse::cle(b, duree, c);
    case Qt::AccessibleTextRole: {
        // A screen reader says an empty cell is empty rather than nothing.
        const QString texte = colonnesClasse::texte(b, duree, c);
        return texte.isEmpty() ? QStringLiteral("vide") : texte;
    }
    case Qt::ToolTipRole:
        // A problem with the pupil's files takes over the tooltip in every column, ahead of the
        // meaning of a level.
        if (!b.erreur.isEmpty() || !b.erreurParametres.isEmpty())
            return colonnesClasse::texte(b, duree, colonnesClasse::Erreur);
        if (c == colonnesClasse::Niveau)
            return significationNiveau(b.niveau);
        if (c == colonnesClasse::NiveauDebut && b.niveauDebut)
            return significationNiveau(*b.niveauDebut);
        if (c == colonnesClasse::NiveauFin && b.niveauFin)
            return significationNiveau(*b.niveauFin);
        return {};
    case Qt::ForegroundRole:
        // A file that cannot be read stands out, in a red that prints dark.
        if (!b.erreur.isEmpty())
            return QBrush(QColor(0xA0, 0x10, 0x10));
        return {};
    case Qt::TextAlignmentRole:
        // Columns of free text align left; the short values are centred.
        if (c == colonnesClasse::Eleve || c == colonnesClasse::Erreur || c == colonnesClasse::Duree)
            return int(Qt::AlignLeft | Qt::AlignVCenter);
        return int(Qt::AlignCenter);
    default:
        return {};
    }
}

QVariant ModeleClasse::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return colonnesClasse::titreCourt(section);
    if (orientation == Qt::Horizontal && role == Qt::ToolTipRole)
        return colonnesClasse::titre(section);
    // The rest is left to Qt, which numbers the rows in the vertical header.
    return QAbstractTableModel::headerData(section, orientation, role);
}
