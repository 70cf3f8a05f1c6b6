/*
 * Reads and writes a box's look straight on the widget, keeping no copy: background in its
 * palette, size in its font.
 */
#include "ecrans/caseRangee.h"

#include "commun/couleur.h"

#include <QLineEdit>

QColor couleurDonnee() { return couleurLcl(0x00FEDFAA); }

QColor couleurDe(const QLineEdit *boite) { return boite->palette().color(QPalette::Base); }

void colorer(QLineEdit *boite, const QColor &couleur)
{
    QPalette pal = boite->palette();
    pal.setColor(QPalette::Base, couleur);
    boite->setPalette(pal);
}

int taillePoints(const QLineEdit *boite) { return boite->font().pointSize(); }

void mettreTaille(QLineEdit *boite, int points)
{
    // A font sized in pixels reports -1 here, so it goes on to setFont.
    if (boite->font().pointSize() == points)
        return;
    QFont f = boite->font();
    f.setPointSize(points);
    boite->setFont(f);
}
