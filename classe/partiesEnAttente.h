#pragma once
// Games whose save failed, kept on this PC for this account until they reach
// their pupils' files: one file per class and per running program, outside
// the class folder (a share that is gone or full is why they wait). A
// program that ends with games still waiting leaves its file; the next one
// started on that class takes it over and writes them.

#include "classe/dossierClasse.h"

#include <QList>
#include <QString>

#include <optional>

struct PartieEnAttente
{
    QString nom;
    QString ligne;
    bool niveauGagne = false;
    std::optional<int> niveauChoisi;
    int niveauLu = 1; // the file's level when the game began
    bool operator==(const PartieEnAttente &) const = default;
};

class PartiesEnAttente
{
public:
    explicit PartiesEnAttente(const DossierClasse &classe);

    // The games this program holds for the class, in their order, in place
    // of what its file held; no game, no file. False when the file could
    // not be written (the games then wait in memory only).
    bool garder(const QList<PartieEnAttente> &parties) const;
    // These games, followed by those that programs no longer running left
    // for this class, kept in this program's file before theirs go. A file
    // with a line that cannot be read is left where it is.
    QList<PartieEnAttente> reprendre(const QList<PartieEnAttente> &parties) const;

    // Where the files are kept, and this program's file for the class.
    static QString dossier();
    QString fichier() const { return fichierDe(m_programme); }

private:
    QString fichierDe(qint64 programme) const;

    QString m_prefixe;
    QString m_classe;
    qint64 m_programme;
};
