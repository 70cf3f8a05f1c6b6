#pragma once
// A pupil's progress as a picture: the points of each game, the level as
// steps on a second axis, the 10-point line that passes a level, and the
// lines that could not be read, marked where they stand. Drawn with QPainter
// alone, dark on white, so that it prints as well as it shows.

#include "regles/partieLue.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QRectF>
#include <QSize>

class QPainter;

namespace graphiqueProgression {

inline const QColor couleurPoints{0x1F, 0x3A, 0x93};
inline const QColor couleurNiveau{0xB3, 0x4D, 0x00};
inline const QColor couleurPassage{0x00, 0x66, 0x2E};
inline const QColor couleurIllisible{0x80, 0x80, 0x80};

// Where things go in a picture of this logical size: the tests find the pass
// line through it.
struct Repere
{
    QRectF zone; // the plotting area, inside the axes
    int nombre = 0; // game lines, unreadable ones included
    int pointsMax = 0;
    int niveauMin = 0, niveauMax = 0;

    qreal x(int indice) const;
    qreal yPoints(double points) const;
    qreal yNiveau(double niveau) const;
};

Repere reperePour(const QList<PartieLue> &parties, const QSizeF &taille);

// The game under this point of a chart of this size (its column), -1 when none.
int partieA(const QList<PartieLue> &parties, const QSizeF &taille, QPointF point);
// What the chart's tooltip says there: the game's date and points, and what
// its level asks (« Niveau 14 : suites décroissantes de 5 en 5… »).
QString aideA(const QList<PartieLue> &parties, const QSizeF &taille, QPointF point);

// Paints the chart into this rectangle of the painter (logical pixels).
void peindre(QPainter &p, const QList<PartieLue> &parties, const QRectF &cadre, const QString &titre = QString());

// An image of taille logical pixels at this pixel ratio (taille × dpr pixels).
QImage dessinerProgression(const QList<PartieLue> &parties, QSize taille, qreal dpr,
                           const QString &titre = QString());

} // namespace graphiqueProgression
