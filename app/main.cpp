/*
 * Creates the QApplication first, as widgets need it, then shows the window and runs events.
 */
#include "app/fenetrePrincipale.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icone.png")));
    FenetrePrincipale fenetre;
    fenetre.show();
    return application.exec();
}
