#include "enseignant/graphiqueProgression.h"

#include "commun/typographie.h"

#include "classe/bilanClasse.h"
#include "regles/niveaux.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace graphiqueProgression {
namespace {

constexpr qreal margeGauche = 58, margeDroite = 58, margeHaut = 52, margeBas = 62;

// A text size that stays legible when the picture is printed small.
QFont police(const QRectF &cadre, qreal facteur = 1.0)
{
    QFont f;
    f.setPixelSize(int(qBound(11.0, cadre.height() / 34.0, 18.0) * facteur));
    return f;
}

// A hand-edited line may say anything up to 2147483647: the frame is worked
// out on values held within this, so no sum overflows.
constexpr int borneRepere = 1000000;

int borne(int valeur) { return std::clamp(valeur, -borneRepere, borneRepere); }

// A step between axis labels that gives about `voulu` labels.
int pas(int etendue, int voulu)
{
    const int brut = qMax(1, int(std::ceil(double(etendue) / voulu)));
    for (int p : {1, 2, 5, 10, 20, 25, 50, 100})
        if (p >= brut)
            return p;
    return brut;
}

QString dateCourte(const PartieLue &p)
{
    return p.date.isValid() ? p.date.toString(QStringLiteral("dd/MM/yy")) : p.dateTexte;
}

void croix(QPainter &p, QPointF c, qreal r)
{
    p.drawLine(c + QPointF(-r, -r), c + QPointF(r, r));
    p.drawLine(c + QPointF(-r, r), c + QPointF(r, -r));
}

void legende(QPainter &p, QPointF depart, const QList<QPair<QColor, QString>> &entrees)
{
    const QFontMetricsF fm(p.font());
    qreal x = depart.x();
    for (const auto &[couleur, texte] : entrees) {
        p.setPen(QPen(couleur, 3));
        p.drawLine(QPointF(x, depart.y()), QPointF(x + 22, depart.y()));
        p.setPen(Qt::black);
        p.drawText(QPointF(x + 28, depart.y() + fm.ascent() / 2 - 1), texte);
        x += 28 + fm.horizontalAdvance(texte) + 24;
    }
}

} // namespace

qreal Repere::x(int indice) const { return zone.left() + (indice + 0.5) * zone.width() / qMax(1, nombre); }

qreal Repere::yPoints(double points) const { return zone.bottom() - points * zone.height() / qMax(1, pointsMax); }

qreal Repere::yNiveau(double niveau) const
{
    const double etendue = qMax(1, niveauMax - niveauMin);
    // The steps keep to the middle of the height, clear of the points' floor.
    const qreal bas = zone.bottom() - zone.height() * 0.08, haut = zone.top() + zone.height() * 0.08;
    return bas - (niveau - niveauMin) * (bas - haut) / etendue;
}

Repere reperePour(const QList<PartieLue> &parties, const QSizeF &taille)
{
    Repere r;
    r.zone = QRectF(margeGauche, margeHaut, qMax(10.0, taille.width() - margeGauche - margeDroite),
                    qMax(10.0, taille.height() - margeHaut - margeBas));
    r.nombre = int(parties.size());
    int points = pointsPourMonter + 2;
    int nMin = 0, nMax = 0;
    bool niveauVu = false;
    for (const PartieLue &p : parties) {
        if (!p.lisible())
            continue;
        points = qMax(points, borne(p.points) + 1);
        if (p.aNiveau()) {
            const int niveau = borne(p.niveau);
            nMin = niveauVu ? qMin(nMin, niveau) : niveau;
            nMax = niveauVu ? qMax(nMax, niveau) : niveau;
            niveauVu = true;
        }
    }
    const int pp = pas(points, 6);
    r.pointsMax = (points + pp - 1) / pp * pp;
    r.niveauMin = niveauVu ? nMin - 1 : 0;
    r.niveauMax = niveauVu ? nMax + 1 : 2;
    return r;
}

int partieA(const QList<PartieLue> &parties, const QSizeF &taille, QPointF point)
{
    const Repere r = reperePour(parties, taille);
    if (r.nombre == 0 || point.y() < r.zone.top() || point.y() > r.zone.bottom() || point.x() < r.zone.left()
        || point.x() >= r.zone.right())
        return -1;
    return qBound(0, int((point.x() - r.zone.left()) * r.nombre / r.zone.width()), r.nombre - 1);
}

QString aideA(const QList<PartieLue> &parties, const QSizeF &taille, QPointF point)
{
    const int i = partieA(parties, taille, point);
    if (i < 0)
        return {};
    const PartieLue &p = parties.at(i);
    if (!p.lisible())
        return QStringLiteral("Ligne illisible : %1").arg(p.texte);
    const QString partie = QStringLiteral("Partie du %1 : %2")
                               .arg(dateCourte(p), typographie::nombre(p.points, QStringLiteral("point"),
                                                                      QStringLiteral("points")));
    if (p.aNiveau())
        return partie + QLatin1Char('\n') + significationNiveau(p.niveau);
    return partie + QStringLiteral("\nParamètres individuels : suites %1, de %2 à %3").arg(libelleSens(p), p.mini(), p.maxi());
}

namespace {

// The title over the chart, bold and centred.
void peindreTitre(QPainter &p, const QRectF &cadre, const QString &titre, const QFont &normale, const QFontMetricsF &fm)
{
    QFont grasse = police(cadre, 1.15);
    grasse.setBold(true);
    p.setFont(grasse);
    p.setPen(Qt::black);
    p.drawText(QRectF(0, 4, cadre.width(), fm.height() * 1.3), Qt::AlignHCenter | Qt::AlignTop, titre);
    p.setFont(normale);
}

// The points axis, left, with its grid and its name.
void peindreAxePoints(QPainter &p, const Repere &r, const QFontMetricsF &fm)
{
    const int pasPoints = pas(r.pointsMax, 6);
    for (int v = 0; v <= r.pointsMax; v += pasPoints) {
        const qreal y = r.yPoints(v);
        p.setPen(QPen(QColor(0xDD, 0xDD, 0xDD), 1));
        if (v > 0)
            p.drawLine(QPointF(r.zone.left(), y), QPointF(r.zone.right(), y));
        p.setPen(couleurPoints);
        p.drawText(QRectF(0, y - fm.height() / 2, r.zone.left() - 8, fm.height()), Qt::AlignRight | Qt::AlignVCenter,
                   QString::number(v));
    }
    p.save();
    p.translate(14, r.zone.center().y());
    p.rotate(-90);
    p.drawText(QRectF(-r.zone.height() / 2, -fm.height() / 2, r.zone.height(), fm.height()), Qt::AlignCenter,
               QStringLiteral("Points"));
    p.restore();
}

// The level axis, right, with its name.
void peindreAxeNiveau(QPainter &p, const Repere &r, const QRectF &cadre, const QFontMetricsF &fm)
{
    const int pasNiveau = pas(r.niveauMax - r.niveauMin, 12);
    p.setPen(couleurNiveau);
    // From the first multiple of the step above the floor, one label a step.
    const int premier = r.niveauMin + 1 + (pasNiveau - (r.niveauMin + 1) % pasNiveau) % pasNiveau;
    for (int n = premier; n < r.niveauMax; n += pasNiveau) {
        const qreal y = r.yNiveau(n);
        p.drawText(QRectF(r.zone.right() + 8, y - fm.height() / 2, margeDroite - 10, fm.height()),
                   Qt::AlignLeft | Qt::AlignVCenter, QString::number(n));
    }
    p.save();
    p.translate(cadre.width() - 12, r.zone.center().y());
    p.rotate(90);
    p.drawText(QRectF(-r.zone.height() / 2, -fm.height() / 2, r.zone.height(), fm.height()), Qt::AlignCenter,
               QStringLiteral("Niveau"));
    p.restore();
}

// The level as steps: flat over each game, a rise or a fall between.
void peindreNiveaux(QPainter &p, const QList<PartieLue> &parties, const Repere &r, qreal largeur)
{
    QPainterPath marches;
    bool ouvert = false;
    for (int i = 0; i < r.nombre; ++i) {
        const PartieLue &pt = parties.at(i);
        if (!pt.lisible())
            continue;
        if (!pt.aNiveau()) {
            ouvert = false; // an individual game has no level: the steps break
            continue;
        }
        const qreal y = r.yNiveau(pt.niveau), g = r.x(i) - largeur / 2, d = r.x(i) + largeur / 2;
        // A game at the level of the one before lengthens its step: a long
        // history stays a short path (a class's reports draw thousands).
        if (ouvert && marches.currentPosition().y() == y) {
            marches.setElementPositionAt(marches.elementCount() - 1, d, y);
            continue;
        }
        if (ouvert)
            marches.lineTo(g, y);
        else
            marches.moveTo(g, y);
        marches.lineTo(d, y);
        ouvert = true;
    }
    p.setPen(QPen(couleurNiveau, 2.5, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(marches);
}

// The pass line, above the steps and below the points, with its label.
void peindrePassage(QPainter &p, const Repere &r, const QFont &normale, const QFontMetricsF &fm)
{
    const qreal yPassage = r.yPoints(pointsPourMonter);
    p.setPen(QPen(couleurPassage, 2.5));
    p.drawLine(QPointF(r.zone.left(), yPassage), QPointF(r.zone.right(), yPassage));
    QFont grasse = normale;
    grasse.setBold(true);
    p.setFont(grasse);
    // At the left, where a pupil's first games are usually low, on white, so
    // that no step or point line hides it.
    const QString dix = typographie::nombre(pointsPourMonter, QStringLiteral("point"), QStringLiteral("points"));
    const qreal largeurDix = QFontMetricsF(grasse).horizontalAdvance(dix) + 8;
    const QRectF etiquette(r.zone.left() + 6, yPassage - fm.height() - 4, largeurDix, fm.height() + 2);
    p.fillRect(etiquette, Qt::white);
    p.drawText(etiquette, Qt::AlignCenter, dix);
    p.setFont(normale);
}

// More games than half the pixel columns: the line keeps, in each column,
// its first and last point and its highest and lowest, in their order. It
// draws the same ink, and a long history costs a few points a column.
QPolygonF resserrer(const QPolygonF &ligne)
{
    QPolygonF court;
    qsizetype debut = 0;
    while (debut < ligne.size()) {
        const int colonne = int(std::floor(ligne.at(debut).x()));
        qsizetype fin = debut + 1, haut = debut, bas = debut;
        for (; fin < ligne.size() && int(std::floor(ligne.at(fin).x())) == colonne; ++fin) {
            if (ligne.at(fin).y() < ligne.at(haut).y())
                haut = fin;
            if (ligne.at(fin).y() > ligne.at(bas).y())
                bas = fin;
        }
        court << ligne.at(debut);
        for (const qsizetype i : {qMin(haut, bas), qMax(haut, bas), fin - 1})
            if (i != debut && (court.isEmpty() || court.constLast() != ligne.at(i)))
                court << ligne.at(i);
        debut = fin;
    }
    return court;
}

// The points of every readable game, joined, with a dot a game while they
// can be told apart; past that the line says it all.
void peindrePoints(QPainter &p, const QList<PartieLue> &parties, const Repere &r, qreal largeur)
{
    QPolygonF ligne;
    for (int i = 0; i < r.nombre; ++i)
        if (parties.at(i).lisible())
            ligne << QPointF(r.x(i), r.yPoints(parties.at(i).points));
    p.setPen(QPen(couleurPoints, 2));
    p.drawPolyline(largeur < 0.5 ? resserrer(ligne) : ligne);
    if (largeur >= 3) {
        p.setBrush(couleurPoints);
        const qreal rayon = qBound(1.5, largeur / 4, 4.0);
        for (const QPointF &pt : std::as_const(ligne))
            p.drawEllipse(pt, rayon, rayon);
    }
}

// Lines that could not be read stay in their place, as grey crosses; how
// many there are.
int peindreIllisibles(QPainter &p, const QList<PartieLue> &parties, const Repere &r, qreal largeur)
{
    int illisibles = 0;
    p.setPen(QPen(couleurIllisible, 2));
    for (int i = 0; i < r.nombre; ++i)
        if (!parties.at(i).lisible()) {
            ++illisibles;
            croix(p, QPointF(r.x(i), r.zone.bottom() - 8), qMin(5.0, qMax(2.5, largeur / 3)));
        }
    return illisibles;
}

// Dates under a few games, evenly spread, never touching, the first and the last;
// below them what the axis counts, and the unreadable lines.
void peindreBas(QPainter &p, const QList<PartieLue> &parties, const Repere &r, const QFontMetricsF &fm,
                int illisibles)
{
    p.setPen(Qt::black);
    const qreal largeurDate = fm.horizontalAdvance(QStringLiteral("00/00/00")) + 14;
    const int etiquettes = qMax(2, int(r.zone.width() / largeurDate));
    // The games labelled, never two dates closer than a date's width (the
    // rounding of the spread would put « 27/11/26 » against « 30/11/26 »);
    // the last one always (the one before it given up for it), unless it
    // would touch the first.
    QList<int> marquees;
    for (int k = 0; k < qMin(etiquettes, r.nombre); ++k) {
        const int i = r.nombre == 1 ? 0 : int(std::lround(double(k) * (r.nombre - 1) / qMax(1, qMin(etiquettes, r.nombre) - 1)));
        const bool derniere = i == r.nombre - 1;
        while (!marquees.isEmpty() && r.x(i) - r.x(marquees.constLast()) < largeurDate && derniere
               && marquees.size() > 1)
            marquees.removeLast();
        if (!marquees.isEmpty() && (i == marquees.constLast() || r.x(i) - r.x(marquees.constLast()) < largeurDate))
            continue;
        marquees.append(i);
    }
    for (const int i : std::as_const(marquees)) {
        const qreal x = r.x(i);
        p.drawLine(QPointF(x, r.zone.bottom()), QPointF(x, r.zone.bottom() + 4));
        const QString t = parties.at(i).lisible() ? dateCourte(parties.at(i)) : QStringLiteral("?");
        p.drawText(QRectF(x - largeurDate / 2, r.zone.bottom() + 6, largeurDate, fm.height()), Qt::AlignCenter, t);
    }
    // The games counted as the report counts them, the unreadable lines apart.
    QString bas = QStringLiteral("Parties, de la plus ancienne à la plus récente (%1)").arg(r.nombre - illisibles);
    p.drawText(QRectF(r.zone.left(), r.zone.bottom() + 6 + fm.height(), r.zone.width(), fm.height() * 1.4),
               Qt::AlignLeft | Qt::AlignVCenter, bas);
    if (illisibles) {
        p.setPen(couleurIllisible);
        const QString t = typographie::nombre(illisibles, QStringLiteral("ligne illisible"),
                                              QStringLiteral("lignes illisibles"));
        const QRectF zoneTexte(r.zone.left(), r.zone.bottom() + 6 + fm.height(), r.zone.width(), fm.height() * 1.4);
        p.drawText(zoneTexte, Qt::AlignRight | Qt::AlignVCenter, t);
        p.setPen(QPen(couleurIllisible, 2));
        croix(p, QPointF(r.zone.right() - fm.horizontalAdvance(t) - 12, zoneTexte.center().y()), 4.5);
    }
}

} // namespace

void peindre(QPainter &p, const QList<PartieLue> &parties, const QRectF &cadre, const QString &titre)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(cadre, Qt::white);
    p.translate(cadre.topLeft());
    Repere r = reperePour(parties, cadre.size());
    const QFont normale = police(cadre);
    p.setFont(normale);
    const QFontMetricsF fm(normale);

    if (!titre.isEmpty())
        peindreTitre(p, cadre, titre, normale, fm);
    legende(p, QPointF(r.zone.left(), r.zone.top() - fm.height() * 0.7),
            {{couleurPoints, QStringLiteral("Points")}, {couleurNiveau, QStringLiteral("Niveau")},
             {couleurPassage, typographie::insecables(QStringLiteral("%1 points : niveau réussi").arg(pointsPourMonter))}});
    peindreAxePoints(p, r, fm);
    peindreAxeNiveau(p, r, cadre, fm);

    p.setPen(QPen(Qt::black, 1.5));
    p.drawLine(r.zone.bottomLeft(), r.zone.topLeft());
    p.drawLine(r.zone.bottomLeft(), r.zone.bottomRight());
    p.drawLine(r.zone.bottomRight(), r.zone.topRight());

    if (parties.isEmpty()) {
        p.setPen(Qt::black);
        p.drawText(r.zone, Qt::AlignCenter, QStringLiteral("Aucune partie enregistrée."));
        p.restore();
        return;
    }

    const qreal largeur = r.zone.width() / r.nombre;
    peindreNiveaux(p, parties, r, largeur);
    peindrePassage(p, r, normale, fm);
    peindrePoints(p, parties, r, largeur);
    const int illisibles = peindreIllisibles(p, parties, r, largeur);
    peindreBas(p, parties, r, fm, illisibles);
    p.restore();
}

QImage dessinerProgression(const QList<PartieLue> &parties, QSize taille, qreal dpr, const QString &titre)
{
    QImage image(taille * dpr, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    image.fill(Qt::white);
    QPainter p(&image);
    peindre(p, parties, QRectF(QPointF(0, 0), QSizeF(taille)), titre);
    p.end();
    return image;
}

} // namespace graphiqueProgression
