/*
 * Asks for a folder through the replacement held in one shared static, or through Qt's own dialog
 * while that static is empty.
 */
#include "enseignant/choixDossier.h"

#include <QFileDialog>

namespace choixDossier {
namespace {

Choix &choixCourant()
{
    static Choix c;
    return c;
}

} // namespace

QString choisir(QWidget *parent, const QString &titre)
{
    if (choixCourant())
        return choixCourant()(parent, titre);
    return QFileDialog::getExistingDirectory(parent, titre, QString(), QFileDialog::ShowDirsOnly);
}

Choix remplacer(Choix choix) { return std::exchange(choixCourant(), std::move(choix)); }

} // namespace choixDossier
