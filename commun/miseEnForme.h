#pragma once
// The small vocabulary every screen's layout table is written in: a control
// made with its designed name and place, the designer's fonts and colours.


#include "commun/couleur.h"

#include <QPalette>
#include <QString>

class QComboBox;
class QLabel;
class QPushButton;
class QWidget;

namespace miseEnForme {

struct Police
{
    const char *nom;
    int pixels;
    quint32 couleur; // $00BBGGRR
    bool gras = false;
    bool italique = false;
};

constexpr quint32 noir = 0x00000000, marron = 0x00000080, violet = 0x00800080, rouge = 0x000000FF,
                  bleu = 0x00FF0000, marine = 0x00800000;

// A control under its designed name, at its designed place.
template<class W>
W *creer(QWidget *parent, const char *nom, int x, int y, int w, int h)
{
    auto *widget = new W(parent);
    widget->setObjectName(QLatin1String(nom));
    widget->setGeometry(x, y, w, h);
    return widget;
}

void appliquer(QWidget *w, const Police &p, QPalette::ColorRole role);
void fond(QWidget *w, quint32 couleur, QPalette::ColorRole role = QPalette::Window);

QLabel *etiquette(QWidget *parent, const char *nom, int x, int y, int w, int h, const QString &texte,
                  const Police *p = nullptr);
QPushButton *bouton(QWidget *parent, const char *nom, int x, int y, int w, int h, const QString &texte,
                    const Police *p = nullptr);
// A chooser; an editable one keeps what the user types as typed.
void preparerListe(QComboBox *c, bool editable);
template<class C = QComboBox>
C *liste(QWidget *parent, const char *nom, int x, int y, int w, int h, bool editable)
{
    auto *c = creer<C>(parent, nom, x, y, w, h);
    preparerListe(c, editable);
    return c;
}
QLabel *image(QWidget *parent, const char *nom, int x, int y, int w, int h, const char *chemin);

// A panel is a screen's own widget: it takes its designed name, place and colour.
void poserPanneau(QWidget *panneau, const char *nom, int x, int y, int w, int h, quint32 couleur);

} // namespace miseEnForme
