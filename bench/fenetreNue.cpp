// The bare window the program's start-up is compared with (bench/demarrage.sh):
// a Qt window of the program's size, nothing in it.

#include "commun/premiereImage.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QWidget fenetre;
    fenetre.resize(1002, 448);
    premiereImage::guetter(&fenetre);
    fenetre.show();
    return application.exec();
}
