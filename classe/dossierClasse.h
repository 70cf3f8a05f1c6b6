#pragma once
// The class folder as one value: made once where the folder is chosen (the
// command line, the setting, « Ouvrir une autre classe… ») and handed to
// whatever reads or writes it. It knows the paths of everything the class
// keeps; it reads and writes nothing itself.

#include <QString>
#include <QStringList>

class DossierClasse
{
public:
    // Where classes have always been kept: below the working folder.
    static inline const QString habituel = QStringLiteral("Eleves/VORLAN/");
    // The same folder in the user's own folder (Documents under Windows):
    // the class of the menu entry.
    static DossierClasse personnel();

    // A folder path with or without its closing '/'.
    explicit DossierClasse(const QString &racine = habituel);

    // The folder itself, ending with '/': a pupil's file is this followed
    // directly by the pupil's name.
    const QString &racine() const { return m_racine; }
    // The parameter folder `Param/`, ending with '/'.
    QString param() const { return m_racine + QStringLiteral("Param/"); }
    // The program's own hidden folder `.classe/` (settings, journals,
    // archives, removed pupils), ending with '/': the pupil listing passes
    // over folders, so nothing in it is ever taken for a pupil.
    QString interne() const { return m_racine + QStringLiteral(".classe/"); }
    // The hidden working folder of the saves made in the folder itself.
    QString travail() const;

    // A path given relative to the folder (« .classe/periode.ini »).
    QString chemin(const QString &relatif) const { return m_racine + relatif; }
    // The pupil's file and parameter file. The name must have passed the
    // register's rules (registre::nomSansSeparateur): it is taken as it is.
    QString eleve(const QString &nom) const { return m_racine + nom; }
    QString parametres(const QString &nom) const { return param() + nomParametres(nom); }
    // The parameter file's own name, without its folder.
    static QString nomParametres(const QString &nom) { return nom + QStringLiteral(".param"); }

    // The folder where classes have always been kept, here or in the home folder.
    bool parDefaut() const;
    // The folder as the teacher finds it: absolute, cleaned, without a
    // closing separator (the system's separators for nomAffiche).
    QString absolu() const;
    QString nomAffiche() const;
    // Its last name: « VORLAN », « CM1 B ».
    QString nom() const;
    // The same folder, however its path was written.
    bool memeDossier(const DossierClasse &autre) const { return absolu() == autre.absolu(); }

    // What « le dossier de la classe » means in every text that names it.
    static QString definition();
    // A folder that is a class folder itself, not one that holds
    // Eleves/VORLAN: its path ends in Eleves/VORLAN, or it holds the
    // parameter folder or the hidden folder that the program makes there.
    static bool estUneClasse(const QString &dossier);
    // The class folder that holds this folder somewhere below it (its Param
    // folder, its hidden folder), or an empty text when none does.
    static QString classeAutour(const QString &dossier);
    // The classes directly below the folder (and its Eleves/VORLAN).
    static QStringList classesDedans(const QString &dossier);
    // Why the folder cannot be taken for a class: it lies inside one and
    // would make a class within the class, or it holds classes, which would
    // all be found inside it from then on. Empty when it can.
    static QString refusCommeClasse(const QString &dossier);

    bool operator==(const DossierClasse &) const = default;

private:
    QString m_racine;
};
