#pragma once
// A change of several files of the class folder that happens whole or not at
// all, even when the program is killed halfway (a power cut, a PC switched
// off during a rename of a pupil). Before each step, a journal in the hidden
// `.classe/journal` folder says what is about to be done; a file replaced or
// removed is only set aside, in a hidden `.reprise` folder beside it, until
// the change is whole. The next start (reprendre) finishes a change its
// journal marks as valid, and undoes any other.
//
// The caller holds the locks of the files it changes; the transaction holds
// the lock of its journal, so that another copy of the program never undoes
// a change still under way.

#include "classe/dossierClasse.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class Verrou;

class Transaction
{
public:
    // The journal goes into this class folder's `.classe/journal`. Throws
    // ErreurSuites when it cannot be written there.
    explicit Transaction(const DossierClasse &classe);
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
    void faire(const QList<Pas> &pas);
    // The change is whole: what was set aside is removed. Throws
    // ErreurSuites, everything undone, when the journal cannot say so.
    void valider();

    // Finishes or undoes what killed programs left in this class folder.
    // A journal whose program still works (its lock is held) is left alone.
    static void reprendre(const DossierClasse &classe);

    // Tests stop the program after a given step: called after each step is
    // done, with its number from 1 (the last one is the validation). Returns
    // the previous hook.
    using Etape = std::function<void(int)>;
    static Etape remplacerEtape(Etape etape);

private:
    struct Entree
    {
        bool cree; // else set aside
        QString chemin;
    };

    void ecrireJournal(bool valide);
    void ajouter(bool cree, const QString &chemin);
    void etapeFaite();
    QString aCote(int numero, const QString &chemin) const;
    static bool annuler(const QString &identifiant, const QList<Entree> &entrees);
    static void nettoyer(const QString &identifiant, const QList<Entree> &entrees);

    QString m_journal;
    QString m_identifiant;
    std::unique_ptr<Verrou> m_verrou;
    QList<Entree> m_entrees;
    bool m_valide = false;
    int m_etapes = 0;
};
