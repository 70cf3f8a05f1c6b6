// The bare window the program's start-up is compared with (bench/demarrage.sh):
// a Qt main window of the program's size, nothing in it but the menu bar with
// the program's menu titles. Any window with words in it loads the font
// machinery (fontconfig, FreeType, HarfBuzz, the font database) and the
// style's text drawing; a window without a word loads none of it, and would
// count that against the program, whatever it draws. Its fonts are prepared
// as the program's are (commun/policesAbsentes), so neither pays Qt's search
// for a default face that is only a generic name.

#include "commun/policesAbsentes.h"
#include "commun/premiereImage.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    policesAbsentes::relier();
    // The program's menu bar stays in its window (fenetre/fenetrePrincipale).
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    QMainWindow fenetre;
    for (const char *titre : {"&Fichier", "&Différencier", "&Information", "&Classe", "&Affichage"})
        fenetre.menuBar()->addMenu(QString::fromUtf8(titre));
    fenetre.resize(1002, 423 + fenetre.menuBar()->sizeHint().height());
    premiereImage::guetter(&fenetre);
    fenetre.show();
    return application.exec();
}
