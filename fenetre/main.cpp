#include "fenetre/affichage.h"
#include "fenetre/ajustement.h"
#include "fenetre/fenetrePrincipale.h"
#include "enseignant/sansFenetre.h"
#include "fenetre/ligneCommande.h"
#include "commun/boites.h"
#include "commun/policesAbsentes.h"
#include "commun/premiereImage.h"

#include <QApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QTextStream>
#include <QTranslator>

#include <cstdio>

namespace {

// Through fprintf, which the package's fortified build checks (__fprintf_chk).
void ecrire(std::FILE *flux, const QString &texte)
{
    std::fprintf(flux, "%s\n", texte.toLocal8Bit().constData());
}

// Started from the menu, nobody reads stderr: a wrong setting is also shown in
// a box, when there is a screen to show it on.
bool ecranDisponible()
{
#if defined(Q_OS_WIN) || defined(Q_OS_MACOS)
    return true;
#else
    return qEnvironmentVariable("QT_QPA_PLATFORM") != QStringLiteral("offscreen")
        && (qEnvironmentVariableIsSet("DISPLAY") || qEnvironmentVariableIsSet("WAYLAND_DISPLAY"));
#endif
}

} // namespace

int main(int argc, char *argv[])
{
    // Docks and task bars match the window to its menu entry and icon by this
    // name (the entry also gives the window's class, StartupWMClass).
    QGuiApplication::setDesktopFileName(QStringLiteral("fr.ecole.suites"));
    // The command line is read before any window: --help, --version and a wrong
    // class folder are answered without a display. A core application of its
    // own gives the arguments as Qt reads them on every system.
    ligneCommande::Lancement lancement;
    bool commeDuMenu = true;
    {
        QCoreApplication lecture(argc, argv);
        const QStringList arguments = QCoreApplication::arguments().mid(1);
        commeDuMenu = arguments.isEmpty() || arguments.contains(QStringLiteral("--depuis-menu"));
        lancement = ligneCommande::analyser(arguments, ligneCommande::lireReglage());
    }
    switch (lancement.action) {
    case ligneCommande::Lancement::Aide:
    case ligneCommande::Lancement::Version:
        ecrire(stdout, lancement.message);
        return lancement.code;
    case ligneCommande::Lancement::Erreur:
        ecrire(stderr, lancement.message);
        if (commeDuMenu && ecranDisponible()) {
            QApplication boite(argc, argv);
            boites::erreur(nullptr, lancement.message);
        }
        return lancement.code;
    case ligneCommande::Lancement::Exporter: {
        // No window and no display: the class table goes straight to the file.
        QCoreApplication export_(argc, argv);
        QTextStream erreurs(stderr);
        return sansFenetre::exporter(lancement.classe, lancement.exporter, erreurs, lancement.periode);
    }
    case ligneCommande::Lancement::Rapport: {
        // Fonts and painting need a GUI application, but no screen: the
        // offscreen platform draws the PDF on a server or over ssh alike.
#if !defined(Q_OS_WIN) && !defined(Q_OS_MACOS)
        if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
        QGuiApplication rapport(argc, argv);
        QTextStream erreurs(stderr);
        int code = sansFenetre::sortieReussie;
        if (!lancement.exporter.isEmpty())
            code = sansFenetre::exporter(lancement.classe, lancement.exporter, erreurs, lancement.periode);
        if (code == sansFenetre::sortieReussie)
            code = sansFenetre::rapport(lancement.classe, lancement.rapport, erreurs, lancement.periode);
        return code;
    }
    case ligneCommande::Lancement::Fenetre:
        break;
    }
    QApplication application(argc, argv);
    // Before any widget, whose font is taken when it is made: the designed
    // faces the computer lacks, and a default face that is only a generic
    // name, find their stand-ins without ranking every installed font.
    policesAbsentes::relier();
    // Before any window: a screen too small for the designed window draws the
    // whole program smaller, and the size the teacher chose is taken again.
    const ajustement::Reglage echelle = ajustement::preparerEchelle();
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icone.png")));
    QTranslator traductionQt;
    if (ligneCommande::chargerTraductionQt(traductionQt))
        QApplication::installTranslator(&traductionQt);
    FenetrePrincipale fenetre(lancement.classe);
    premiereImage::guetter(&fenetre);
    fenetre.affichage()->montrer(echelle.pleinEcran);
    return application.exec();
}
