#pragma once
// The class folder: the one place that lists, registers, reads and saves the
// pupils and their parameter sets. Nothing else opens a pupil's file.

#include "classe/dossierClasse.h"
#include "classe/registre.h"
#include "regles/dureePartie.h"
#include "regles/fichierEleve.h"
#include "regles/parametresIndividuels.h"

#include <QString>
#include <QStringList>

#include <optional>

class Classe
{
public:
    explicit Classe(const DossierClasse &dossier = DossierClasse());

    const DossierClasse &dossier() const { return m_dossier; }

    // Makes the folder if needed, clears what interrupted saves left, and
    // lists the pupils in the order the chooser shows them. A teacher's
    // change cut short that could not be finished or undone whole is left as
    // it is, and said in avertissements.
    QStringList listerEleves(QStringList *avertissements = nullptr) const;

    // A refused name writes nothing; the refusal may carry a message.
    registre::Refus inscrire(const QString &nom) const;

    // The pupil has a file: a regular file directly in the folder (a name with
    // a path separator names none).
    bool aUnFichier(const QString &nom) const;

    // Throws ErreurSuites naming the file when it cannot be read.
    fichierEleve::Contenu lireEleve(const QString &nom) const;

    // One more result line after the pupil's lines as they are on disk now,
    // under the lock of his file; the level read now goes up by one for a game
    // won, or becomes niveauChoisi when the menu moved the pupil since his file
    // was read, unless the file's level is no longer niveauLu, the one the game
    // began with (enregistrement::enregistrerPartie). Returns what was written.
    // Throws ErreurSuites; the file is then untouched.
    fichierEleve::Contenu enregistrerPartie(const QString &nom, const QString &ligneResultat, bool niveauGagne,
                                            std::optional<int> niveauChoisi, int niveauLu) const;

    // A pupil's set; a pupil whose parameter file is missing gets the new
    // pupil's set, made again on disk. Nothing for a name that is no pupil.
    std::optional<ParametresIndividuels> lireParametres(const QString &nom) const;
    void sauverParametres(const QString &nom, const ParametresIndividuels &parametres) const;
    // The face the pupil chose for the boxes, empty when none; and his choice.
    QString policeDe(const QString &nom) const;
    void retenirPolice(const QString &nom, const QString &police) const;

    // How long the pupil's games last; as designed unless the teacher set otherwise.
    DureePartie dureePour(const QString &nom) const;

private:
    DossierClasse m_dossier;
};
