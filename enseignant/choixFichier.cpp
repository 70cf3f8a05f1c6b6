/*
 * Asks where to save, through the replacement function if one is installed, else Qt's dialog.
 */
#include "enseignant/choixFichier.h"

#include <QFileDialog>

namespace choixFichier {
namespace {

Choix &choixCourant()
{
    static Choix c;
    return c;
}

} // namespace

QString enregistrerSous(QWidget *parent, const QString &titre, const QString &proposition, const QString &filtre)
{
    if (choixCourant())
        return choixCourant()(parent, titre, proposition, filtre);
    return QFileDialog::getSaveFileName(parent, titre, proposition, filtre);
}

Choix remplacer(Choix choix)
{
    // Taken out before the slot is overwritten, so the caller can put it back later.
    Choix ancien = std::move(choixCourant());
    choixCourant() = std::move(choix);
    return ancien;
}

} // namespace choixFichier
