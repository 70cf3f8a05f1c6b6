#pragma once
// A change of several files of the class folder that happens whole or not at
// all, even when the program is killed halfway (a power cut, a PC switched
// off during a rename of a pupil). Before each step, a journal in the hidden
// `.classe/journal` folder says what is about to be done; a file replaced or
// removed is only set aside, in a hidden `.reprise` folder beside it, until
// the change is whole. The next start (reprendre) finishes a change its
// journal marks as valid, and undoes any other.
//
// The journal names every file relative to the class folder, so that any PC
// finds them under any mount; the next start acts on nothing outside the
// class folder (an absolute path, a `..`, a link leading out are refused),
// and undoes a file only while it holds, byte for byte, what the change wrote
// (its size and SHA-256 are in the journal): a file changed since, a game
// saved meanwhile, is kept. A journal that cannot be followed whole stays
// where it is, and says why.
//
// The caller holds the locks of the files it changes; the transaction holds
// the lock of its journal, so that another copy of the program never undoes
// a change still under way.

#include "classe/dossierClasse.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class Verrou;

// The locks of a change to the class folder, always taken in one order
// (pupils' files, then parameter files, then the rest, each sorted), so that
// two changes, or a change and the next start's recovery, never wait on each
// other. Released in reverse order.
class VerrousEnOrdre
{
public:
    VerrousEnOrdre() = default;
    VerrousEnOrdre(const VerrousEnOrdre &) = delete;
    VerrousEnOrdre &operator=(const VerrousEnOrdre &) = delete;
    ~VerrousEnOrdre();
    // Throws ErreurSuites when one cannot be taken; those taken are kept.
    void prendre(QStringList chemins);

private:
    std::vector<std::unique_ptr<Verrou>> m_verrous;
};

class Transaction
{
public:
    // The journal goes into this class folder's `.classe/journal`. Throws
    // ErreurSuites when it cannot be written there. A pupil moved to
    // another class changes files in that one too (autre): a mark in its
    // own `.classe/journal/autres/` shows the next start that this change
    // did write there.
    explicit Transaction(const DossierClasse &classe, const std::optional<DossierClasse> &autre = {});
    // Not validated: every step is undone.
    ~Transaction();
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;

    // A new file of these lines; refused when a file is there already.
    void creer(const QString &chemin, const QStringList &lignes);
    // The file becomes these lines (made when missing); the old one is set aside.
    void remplacer(const QString &chemin, const QStringList &lignes);
    // The file goes (set aside until the change is whole); nothing when missing.
    void retirer(const QString &chemin);

    // One of the steps above, to be taken with others in their order.
    struct Pas
    {
        enum class Genre { Creer, Remplacer, Retirer };
        Genre genre;
        QString chemin;
        QStringList lignes; // of the file made or replaced
    };
    // These steps in this class folder (and the other class of a move),
    // then validated: all of them or none.
    static void faireTout(const DossierClasse &classe, const QList<Pas> &pas,
                          const std::optional<DossierClasse> &autre = {});
    // The change is whole: what was set aside is removed. Throws
    // ErreurSuites, everything undone, when the journal cannot say so.
    void valider();

    // Finishes or undoes what killed programs left in this class folder.
    // A journal whose program still works (its lock is held) is left alone.
    // Returns, in French, why each journal left in place could not be
    // followed whole (empty when all went well).
    static QStringList reprendre(const DossierClasse &classe);

    // Tests stop the program after a given step: called after each step is
    // done, with its number from 1 (the last one is the validation). Returns
    // the previous hook.
    using Etape = std::function<void(int)>;
    static Etape remplacerEtape(Etape etape);

private:
    void faire(const QList<Pas> &pas);

    struct Entree
    {
        bool cree;   // else set aside
        bool autre;  // in the other class of a move
        QString relatif;
        // What a created file holds as written; none in a journal written
        // before they were kept, whose files are then never removed.
        qint64 taille = -1;
        QByteArray empreinte;
    };
    // Where a journal's entries are, as found by this start.
    struct Racines
    {
        QString classe;
        QString autre;
    };

    void ecrireJournal(bool valide);
    void ajouter(bool cree, const QString &chemin, const QByteArray *contenu = nullptr);
    void etapeFaite();
    QString absolu(const Entree &e) const;
    void finir();
    static QString cheminDe(const Racines &racines, const Entree &e);
    static QString aCote(const QString &identifiant, int numero, const QString &chemin);
    // Whether the undo was whole; what it had to keep goes to gardes.
    static bool annuler(const QString &identifiant, const Racines &racines, const QList<Entree> &entrees,
                        QStringList &gardes);
    static void nettoyer(const QString &identifiant, const Racines &racines, const QList<Entree> &entrees);

    DossierClasse m_classe;
    std::optional<DossierClasse> m_autre;
    QString m_marque;
    QString m_journal;
    QString m_identifiant;
    std::unique_ptr<Verrou> m_verrou;
    QList<Entree> m_entrees;
    bool m_valide = false;
    int m_etapes = 0;
};
