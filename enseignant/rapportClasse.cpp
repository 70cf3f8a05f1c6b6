/*
 * Paints the class report on any paged device: a summary table with the pupils per level, then one
 * page per pupil with figures, chart and levels played. peindre() works out the summary's geometry
 * first, because the footers print the total number of pages from the first one on. Pages then
 * owns the painter, scales it to points and starts the pages, while the drawing functions pass a
 * vertical position down the page. The two PDF functions only prepare a writer, in memory or on a
 * file, and call the same peindre().
 */
#include "enseignant/rapportClasse.h"

#include "classe/dureesClasse.h"
#include "enseignant/colonnesClasse.h"
#include "enseignant/exportClasse.h"
#include "enseignant/graphiqueProgression.h"
#include "regles/francais.h"
#include "regles/niveaux.h"
#include "commun/typographie.h"

#include <QBuffer>
#include <QDir>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSet>

namespace rapportClasse {
namespace {

// Every length here is in points (1/72 inch): the painter is scaled to them,
// whatever the device's resolution. Fonts are sized in those points too.
constexpr qreal hauteurPied = 18;
// The chart is drawn at the size of the saved picture, then scaled to the page.
constexpr QSizeF tailleGraphique{900, 520};

// A pixel size, not a point size: the painter's scale already turns one unit into a point, and a
// point size would be converted by the device's resolution a second time.
QFont police(int taille, bool gras = false)
{
    QFont f;
    f.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial"), QStringLiteral("DejaVu Sans")});
    f.setPixelSize(taille);
    f.setBold(gras);
    return f;
}

// The columns of the class table on the summary, with their share of the
// width; « Illisibles » and « Problème » are said under the table instead.
const QList<QPair<int, qreal>> &colonnesResume()
{
    // The shares add up to 1, the full width: widening one column means taking as much from
    // others. The pupil's name must stay first, since rangeeTableau() merges all that follows it
    // when a file is unreadable.
    static const QList<QPair<int, qreal>> c{
        {colonnesClasse::Eleve, 0.14},        {colonnesClasse::Niveau, 0.055},        {colonnesClasse::NiveauDebut, 0.06},
        {colonnesClasse::NiveauFin, 0.06},    {colonnesClasse::NiveauxGagnes, 0.065}, {colonnesClasse::Individuel, 0.085},
        {colonnesClasse::Parties, 0.055},     {colonnesClasse::DerniereDate, 0.11},   {colonnesClasse::DernierPoints, 0.055},
        {colonnesClasse::Meilleur, 0.065},    {colonnesClasse::Moyenne, 0.07},        {colonnesClasse::Passage, 0.07},
        {colonnesClasse::Duree, 0.11}};
    return c;
}

// Wraps the painter for the whole report and keeps references to the device and the content, which
// must both outlive it. Its destruction ends the painting.
class Pages
{
public:
    // At 300 dots per inch the scale is 300 / 72, about 4.17. A4 with margins of 15 mm then
    // measures about 510 by 757 points, at any resolution.
    Pages(QPagedPaintDevice &appareil, const Contenu &contenu, int total)
        : m_appareil(appareil), m_contenu(contenu), m_total(total), m_p(&appareil),
          m_echelle(appareil.logicalDpiX() / 72.0)
    {
        largeur = appareil.width() / m_echelle;
        hauteur = appareil.height() / m_echelle;
        m_p.setRenderHint(QPainter::Antialiasing);
        m_p.scale(m_echelle, m_echelle);
    }

    // A new page, the first one being the device's current page.
    QPainter &page()
    {
        // The device opens on its first page, so only later ones call newPage(). The transform is
        // reset before scaling because scale() multiplies what is there: without it the scale
        // would be applied twice.
        if (m_numero > 0) {
            m_appareil.newPage();
            m_p.resetTransform();
            m_p.scale(m_echelle, m_echelle);
        }
        // Counted before the footer is drawn, since the footer prints this number.
        ++m_numero;
        pied();
        return m_p;
    }

    // A line of text cut with « … » to fit.
    void ecrire(const QRectF &r, const QString &t, const QFont &f, int alignement = Qt::AlignLeft)
    {
        // The text is measured with the same font and in the same points as the rectangle, so the
        // cut falls at its right edge.
        m_p.setFont(f);
        m_p.drawText(r, alignement | Qt::AlignVCenter,
                     QFontMetricsF(f).elidedText(typographie::insecables(t), Qt::ElideRight, r.width()));
    }

    // A text wrapped in this width from y; returns the height it took.
    qreal paragraphe(qreal x, qreal y, qreal l, const QString &t, const QFont &f)
    {
        // The font is set first because boundingRect() measures with the painter's current one.
        // The height of 1000 is only room to measure in; the text is then drawn at the height
        // found.
        m_p.setFont(f);
        const QString texte = typographie::insecables(t);
        const QRectF r = m_p.boundingRect(QRectF(x, y, l, 1000), Qt::TextWordWrap, texte);
        m_p.drawText(QRectF(x, y, l, r.height()), Qt::TextWordWrap, texte);
        return r.height();
    }

    qreal largeur = 0, hauteur = 0;

private:
    // Fills the last hauteurPied points of the page, less a gap of 4 above. It leaves the pen
    // black, which the drawing functions count on when they start a page.
    void pied()
    {
        m_p.setPen(QColor(0x55, 0x55, 0x55));
        // Every page says what it holds and when it was made, even apart
        // from the others; the day first, so that a long period is what a
        // narrow page cuts.
        ecrire(QRectF(0, hauteur - hauteurPied + 4, largeur * 0.84, hauteurPied - 4),
               QStringLiteral("Suites — classe %1, fait le %2 — %3")
                   .arg(m_contenu.classe, m_contenu.jour.toString(QStringLiteral("dd/MM/yyyy")),
                        exportClasse::decrire(m_contenu.provenance())),
               police(8));
        // Right-aligned in the last 16 % of the width, which the text on the left leaves free.
        ecrire(QRectF(0, hauteur - hauteurPied + 4, largeur, hauteurPied - 4),
               QStringLiteral("page %1 sur %2").arg(m_numero).arg(m_total), police(8), Qt::AlignRight);
        m_p.setPen(Qt::black);
    }

    QPagedPaintDevice &m_appareil;
    const Contenu &m_contenu;
    int m_total;
    QPainter m_p;
    qreal m_echelle;
    int m_numero = 0;
};

// The summary's geometry: the table's rows on the first page after the
// title, the rows a page after it, the levels below the last rows.
struct Resume
{
    // Heights in points. reserveNiveaux is kept free on each table page, because any of them may
    // be the last, with the levels written under its rows.
    static constexpr qreal haut = 52, entete = 34, reserveNiveaux = 150, ligneMin = 11, ligneMax = 16;
    qreal ligne = ligneMax;
    int parPage = 0, parPageSuite = 0;
    int pages = 1;

    Resume(qreal hauteur, int eleves)
    {
        const qreal place = hauteur - hauteurPied - haut - entete - reserveNiveaux;
        // Rows shrink to hold the class on one page, within 11 to 16 points. With about 503 points
        // free, 30 pupils would get 16.8 and are held to 16; 60 would get 8.4 and are raised to
        // 11, which overflows to a second page. qMax avoids dividing by zero for an empty class.
        ligne = qBound(ligneMin, place / qMax(1, eleves), ligneMax);
        parPage = qMax(1, int(place / ligne));
        // Later pages repeat the column heads but not the title, so they hold more rows: at 11
        // points, 50 against 45 on the first.
        parPageSuite = qMax(1, int((hauteur - hauteurPied - entete - reserveNiveaux) / ligne));
        // Adds one page for each started batch of remaining rows: 60 pupils leave 15 after the
        // first 45, hence two pages.
        for (int reste = eleves - parPage; reste > 0; reste -= parPageSuite)
            ++pages;
    }
};

// Draws the column heads and returns the position of the first row under them.
qreal enteteTableau(Pages &pages, QPainter &p, qreal y)
{
    qreal x = 0;
    p.fillRect(QRectF(0, y, pages.largeur, Resume::entete), QColor(0xE4, 0xE8, 0xF2));
    for (const auto &[colonne, part] : colonnesResume()) {
        const qreal l = part * pages.largeur;
        p.setFont(police(7, true));
        p.drawText(QRectF(x + 1, y, l - 2, Resume::entete), Qt::AlignCenter | Qt::TextWordWrap,
                   typographie::insecables(colonnesClasse::titreCourt(colonne)));
        x += l;
    }
    return y + Resume::entete;
}

void rangeeTableau(Pages &pages, QPainter &p, qreal y, qreal h, const BilanEleve &b, const DureePartie &duree, bool grise)
{
    if (grise)
        p.fillRect(QRectF(0, y, pages.largeur, h), QColor(0xF4, 0xF4, 0xF4));
    // The text follows the row's height: 10 for a row of 16 points, 7 for a row of 11.
    const QFont f = police(int(qMin(10.0, h * 0.68)));
    qreal x = 0;
    for (const auto &[colonne, part] : colonnesResume()) {
        const qreal l = part * pages.largeur;
        // An unreadable file has no figures to show: after the name, one message takes the rest of
        // the width and the row's other columns are skipped.
        if (!b.erreur.isEmpty() && colonne != colonnesClasse::Eleve) {
            p.setPen(QColor(0xA0, 0x10, 0x10));
            pages.ecrire(QRectF(x + 3, y, pages.largeur - x - 6, h), QStringLiteral("fichier illisible (voir plus bas)"), f);
            p.setPen(Qt::black);
            break;
        }
        pages.ecrire(QRectF(x + 3, y, l - 6, h), colonnesClasse::texte(b, duree, colonne), f,
                     colonne == colonnesClasse::Eleve ? Qt::AlignLeft : Qt::AlignHCenter);
        x += l;
    }
    p.setPen(QPen(QColor(0xCC, 0xCC, 0xCC), 0.5));
    p.drawLine(QPointF(0, y + h), QPointF(pages.largeur, y + h));
    p.setPen(Qt::black);
}

QString eleves(int n) { return typographie::nombre(n, QStringLiteral("élève"), QStringLiteral("élèves")); }

void peindreResume(Pages &pages, const Contenu &c, const Resume &geo)
{
    QPainter *p = &pages.page();
    pages.ecrire(QRectF(0, 0, pages.largeur, 26), QStringLiteral("Bilan de la classe %1").arg(c.classe), police(18, true));
    pages.ecrire(QRectF(0, 26, pages.largeur, 18),
                 QStringLiteral("%1Période : %2. Bilan fait le %3, %4.")
                     .arg(c.archive.isEmpty() ? QString() : c.archive + QStringLiteral(". "), c.periode.libelle(),
                          c.jour.toString(QStringLiteral("dd/MM/yyyy")), eleves(int(c.eleves.size()))),
                 police(10));
    qreal y = enteteTableau(pages, *p, Resume::haut);
    for (int i = 0; i < c.eleves.size(); ++i) {
        // Breaks at the rows Resume counted, for example 45, 95 and 145 with 45 rows then 50 a
        // page. Both must change together, or the printed total of pages would no longer match.
        if (i >= geo.parPage && (i - geo.parPage) % geo.parPageSuite == 0) {
            p = &pages.page();
            y = enteteTableau(pages, *p, 0);
        }
        const BilanEleve &b = c.eleves.at(i);
        rangeeTableau(pages, *p, y, geo.ligne, b, c.durees.value(b.nom), i % 2);
        y += geo.ligne;
    }

    y += 14;
    pages.ecrire(QRectF(0, y, pages.largeur, 18), QStringLiteral("Élèves à chaque niveau"), police(12, true));
    y += 20;
    QStringList niveaux;
    // QMap iterates in key order, so the levels come out from lowest to highest.
    const QMap<int, int> parNiveau = elevesParNiveau(c.eleves);
    for (auto it = parNiveau.cbegin(); it != parNiveau.cend(); ++it)
        // « niveau 13 : 1 élève » is never cut: the line breaks between them.
        niveaux.append(QStringLiteral("niveau %1 : %2").arg(it.key()).arg(eleves(it.value())).replace(QLatin1Char(' '), typographie::insecable));
    QStringList lignes{niveaux.isEmpty() ? QStringLiteral("Aucun élève.") : niveaux.join(QStringLiteral(" · "))};
    int individuels = 0;
    QStringList illisibles;
    for (const BilanEleve &b : c.eleves) {
        // Adds 1 or 0. A pupil whose file is unreadable is listed below instead of being counted
        // here.
        individuels += b.erreur.isEmpty() && b.individuel;
        if (!b.erreur.isEmpty())
            illisibles.append(b.nom + QStringLiteral(" : ") + b.erreur);
    }
    if (individuels)
        lignes.append(QStringLiteral("Avec des paramètres individuels (ils ne suivent pas les niveaux) : %1.")
                          .arg(eleves(individuels)));
    for (const QString &l : std::as_const(illisibles))
        lignes.append(QStringLiteral("Fichier illisible, %1").arg(l));
    for (const QString &l : std::as_const(lignes)) {
        if (y > pages.hauteur - hauteurPied - 30) {
            p = &pages.page();
            y = 0;
        }
        y += pages.paragraphe(0, y, pages.largeur, l, police(10)) + 4;
    }
}

// Starts exactly one page whatever the pupil's state, as peindre() counts one per pupil in the
// total. For an unreadable file it stops after the error, with no figures or chart.
void peindreEleve(Pages &pages, const Contenu &c, const BilanEleve &b)
{
    QPainter &p = pages.page();
    pages.ecrire(QRectF(0, 0, pages.largeur, 26), QStringLiteral("Bilan ") + francais::de(b.nom), police(18, true));
    qreal y = 36;
    const qreal colonne = 140;
    // Writes a label and its value, then moves y down by the taller of the two plus 3 points, so a
    // long value that wraps pushes the next line down.
    const auto ligne = [&](const QString &libelle, const QString &valeur) {
        pages.ecrire(QRectF(0, y, colonne - 8, 16), libelle, police(11, true));
        y += qMax<qreal>(16, pages.paragraphe(colonne, y + 1, pages.largeur - colonne, valeur, police(11))) + 3;
    };
    ligne(QStringLiteral("Classe"), c.classe);
    if (!c.archive.isEmpty())
        ligne(QStringLiteral("Archive"), c.archive);
    ligne(QStringLiteral("Période"), c.periode.libelle());
    if (!b.erreur.isEmpty()) {
        ligne(QStringLiteral("Fichier illisible"), b.erreur);
        return;
    }
    // The levels of the period, not the level of the day the report is made:
    // a past term's report says where that term began and ended.
    const QString aucun = QStringLiteral("— (aucune partie sur les niveaux avant la fin de la période)");
    ligne(QStringLiteral("Niveau au début"), b.niveauDebut ? significationNiveau(*b.niveauDebut) : aucun);
    QString niveauFin = b.niveauFin ? significationNiveau(*b.niveauFin) : aucun;
    if (b.individuel)
        niveauFin += QStringLiteral(" (joue pour l'instant avec des paramètres individuels)");
    ligne(QStringLiteral("Niveau à la fin"), niveauFin);
    // The line is left out when the number of levels gained is not known; a known zero is written
    // « aucun ».
    if (const std::optional<int> gagnes = b.niveauxGagnes())
        ligne(QStringLiteral("Niveaux gagnés"), *gagnes == 0 ? QStringLiteral("aucun")
                                                : QString::number(*gagnes));
    QString parties = QString::number(b.nbParties);
    if (b.nbIllisibles)
        parties += QStringLiteral(" (et %1)").arg(typographie::nombre(b.nbIllisibles, QStringLiteral("ligne illisible"),
                                                                     QStringLiteral("lignes illisibles")));
    ligne(QStringLiteral("Parties jouées"), parties);
    const auto points = [](double n, const QString &chiffres) {
        return typographie::nombre(n, chiffres, QStringLiteral("point"), QStringLiteral("points"));
    };
    ligne(QStringLiteral("Meilleur score"),
          b.meilleur ? points(*b.meilleur, QString::number(*b.meilleur)) : QStringLiteral("—"));
    ligne(QStringLiteral("Moyenne de la période"),
          b.moyenne ? points(*b.moyenne, colonnesClasse::decimal(*b.moyenne)) : QStringLiteral("—"));
    ligne(QStringLiteral("Dernière partie"),
          b.derniere ? QStringLiteral("le %1, %2")
                           .arg(colonnesClasse::date(*b.derniere),
                                points(b.derniere->points, QString::number(b.derniere->points)))
                     : QStringLiteral("—"));
    ligne(QStringLiteral("Durée des parties"), c.durees.value(b.nom).libelle());

    y += 8;
    // On a width of 510 points the scale is about 0.57, and the chart's 520 units take some 295
    // points of height.
    const qreal echelle = pages.largeur / tailleGraphique.width();
    p.save();
    // Moved before being scaled, so that y still counts in points of the page. The save and
    // restore around the chart bring the page's own scale back for the text below.
    p.translate(0, y);
    p.scale(echelle, echelle);
    graphiqueProgression::peindre(p, b.parties, QRectF(QPointF(0, 0), tailleGraphique),
                                  QStringLiteral("Progression ") + francais::de(b.nom));
    p.restore();
    y += tailleGraphique.height() * echelle + 12;

    // What each level of the chart's steps asks.
    pages.ecrire(QRectF(0, y, pages.largeur, 16), QStringLiteral("Niveaux joués pendant la période"), police(11, true));
    y += 18;
    const QList<int> joues = niveauxJoues(b.parties);
    if (joues.isEmpty())
        pages.ecrire(QRectF(0, y, pages.largeur, 14), QStringLiteral("Aucune partie sur les niveaux."), police(9));
    // When they do not all fit, the newest are listed, those the pupil works
    // on now; one line says how many older ones are left out.
    const int place = qMax(1, int((pages.hauteur - hauteurPied - 4 - y) / 13));
    const QList<int> montres = niveauxMontres(joues, place);
    if (montres.size() < joues.size()) {
        const int anciens = int(joues.size() - montres.size());
        pages.ecrire(QRectF(0, y, pages.largeur, 13),
                     anciens > 1 ? QStringLiteral("%1 niveaux plus anciens ne tiennent pas sur la page ; voici les "
                                                  "plus récents :")
                                       .arg(anciens)
                                 : QStringLiteral("1 niveau plus ancien ne tient pas sur la page ; voici les plus "
                                                  "récents :"),
                     police(9));
        y += 13;
    }
    for (const int niveau : montres) {
        pages.ecrire(QRectF(0, y, pages.largeur, 13), significationNiveau(niveau), police(9));
        y += 13;
    }
}

} // namespace

// Counts by the pupil's current level. Unreadable files are left out, and a level without pupils
// has no entry.
QMap<int, int> elevesParNiveau(const QList<BilanEleve> &eleves)
{
    QMap<int, int> n;
    for (const BilanEleve &b : eleves)
        if (b.erreur.isEmpty())
            ++n[b.niveau];
    return n;
}

// Lists each level once, in the order of its first readable game: games at 12, 13, 12 and 14 give
// 12, 13, 14. The set answers whether a level was seen; the list keeps the order.
QList<int> niveauxJoues(const QList<PartieLue> &parties)
{
    QList<int> joues;
    QSet<int> vus;
    for (const PartieLue &p : parties)
        if (p.lisible() && p.aNiveau() && !vus.contains(p.niveau)) {
            vus.insert(p.niveau);
            joues.append(p.niveau);
        }
    return joues;
}

QList<int> niveauxMontres(const QList<int> &joues, int place)
{
    if (joues.size() <= place)
        return joues;
    // One line is given up to the note about the older levels: 8 levels in 5 places give the last
    // 4, and the note says 4 are missing. With a single place the list is empty and only the note
    // remains.
    return joues.mid(joues.size() - qMax(0, place - 1));
}

void peindre(QPagedPaintDevice &appareil, const Contenu &contenu, aCote::Avancement *avancement,
             const std::function<void()> &abandonner)
{
    // The same height in points as Pages computes, needed before Pages exists because its
    // constructor takes the total of pages.
    const qreal hauteur = appareil.height() / (appareil.logicalDpiX() / 72.0);
    const Resume geo(hauteur, int(contenu.eleves.size()));
    Pages pages(appareil, contenu, geo.pages + int(contenu.eleves.size()));
    // One step for the summary and one per pupil.
    if (avancement)
        avancement->annoncer(contenu.eleves.size() + 1);
    try {
        peindreResume(pages, contenu, geo);
        for (qsizetype i = 0; i < contenu.eleves.size(); ++i) {
            // A cancellation is looked for between two pupils, so a page begun is always
            // completed.
            if (avancement) {
                avancement->avancer();
                avancement->verifier();
            }
            if (!contenu.partiesDe) {
                peindreEleve(pages, contenu, contenu.eleves.at(i));
                continue;
            }
            // With partiesDe, the games are fetched for this pupil alone and put in a copy that is
            // dropped after the page, so the class's games are never all held here at once.
            // Without it, the games already in the content are drawn.
            BilanEleve b = contenu.eleves.at(i);
            b.parties = contenu.partiesDe(i);
            peindreEleve(pages, contenu, b);
        }
    } catch (const aCote::Annule &) {
        // Pages is declared outside the try, so its painter is still open here: a print job can be
        // aborted before the painter's end would complete it. The exception then goes on, so the
        // caller knows the report is not whole.
        if (abandonner)
            abandonner();
        throw;
    }
}

QByteArray pdf(const Contenu &contenu)
{
    QByteArray octets;
    QBuffer tampon(&octets);
    tampon.open(QIODevice::WriteOnly);
    {
        QPdfWriter ecrivain(&tampon);
        ecrivain.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(15, 15, 15, 15),
                                           QPageLayout::Millimeter));
        // Set before painting starts, because Pages reads the resolution once to compute its
        // scale.
        ecrivain.setResolution(300);
        ecrivain.setTitle(QStringLiteral("Bilan de la classe %1").arg(contenu.classe));
        ecrivain.setCreator(QStringLiteral("Suites"));
        peindre(ecrivain, contenu);
    }
    return octets;
}

void enregistrerPdf(const Contenu &contenu, const QString &chemin, aCote::Avancement *avancement)
{
    const auto fichier = exportClasse::ouvrirEntier(chemin);
    {
        // Each page goes to the file as it is done: a class of any size
        // holds one page in memory.
        QPdfWriter ecrivain(&fichier->appareil());
        ecrivain.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(15, 15, 15, 15),
                                           QPageLayout::Millimeter));
        ecrivain.setResolution(300);
        ecrivain.setTitle(QStringLiteral("Bilan de la classe %1").arg(contenu.classe));
        ecrivain.setCreator(QStringLiteral("Suites"));
        peindre(ecrivain, contenu, avancement);
    }
    // Reached only when the painting succeeded, a cancellation leaving by exception before it. The
    // block above has already destroyed the writer, so nothing more is written to the file after
    // this.
    fichier->valider();
}

} // namespace rapportClasse
