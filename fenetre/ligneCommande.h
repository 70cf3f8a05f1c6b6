#pragma once
// What the program is asked to do when it starts: the options of its command
// line and the class-folder setting, read before any window exists, so that
// --help and --version answer without a display and a wrong folder is refused
// before a single pupil file is touched.

#include "classe/dossierClasse.h"
#include "regles/periode.h"

#include <QString>
#include <QStringList>

class QTranslator;

namespace ligneCommande {

struct Lancement
{
    // Exporter and Rapport open no window; with both options, Rapport does both.
    enum Action { Fenetre, Aide, Version, Exporter, Rapport, Erreur };

    Action action = Fenetre;
    // The class folder.
    DossierClasse classe;
    // True when neither the option nor the setting chose the class folder.
    bool parDefaut = true;
    // The CSV file of --exporter, the PDF file of --rapport, empty otherwise.
    QString exporter;
    QString rapport;
    // The games --exporter and --rapport look at (--periode); « classe »
    // leaves its dates to be read from the class folder.
    Periode periode;
    // What to print: the help or the version on stdout, the error on stderr.
    QString message;
    // The exit code for Aide, Version and Erreur.
    int code = 0;
};

// arguments: the command line without the program's name. reglage: the value
// of the dossierClasse setting, empty when there is none. The option wins over
// the setting; a folder chosen either way must exist, be a folder and be
// writable; the usual folder, for the window, must be writable or possible to
// make. Reads the file system, nothing else.
Lancement analyser(const QStringList &arguments, const QString &reglage);

// The setting (organisation "Suites", application "suites", key dossierClasse):
// the account's own, or else the computer's, which every account without its
// own reads. Where each is kept (a file, or a registry key under Windows), as
// the help names them, and the one that holds the value read.
QString lireReglage();
QString emplacementReglage();
QString emplacementReglageCommun();
QString emplacementReglageLu();

QString aide();
QString version();

// The window's caption with the class folder added when it is not the usual
// one; a caption that already shows it is returned as it is.
QString legendeDossier(const QString &legende, const DossierClasse &classe, bool parDefaut);

// Loads Qt's own French texts (standard buttons, context menus): those in
// the program's own folder (translations/, as the Windows installer lays
// them), else those installed with Qt. False when neither is there.
bool chargerTraductionQt(QTranslator &traducteur);

} // namespace ligneCommande
