/*
 * Writes a class as two semicolon-separated CSV tables, one with a row per pupil and one with a
 * row per game, each row ending with the period and the export day. Cells go through Lignes, which
 * quotes and encodes them into a buffer and hands it on when a packet is full; vider() has to be
 * called after the last row, or the rest stays in the buffer. exporterPar() streams both tables to
 * disk side by side, while csvClasse() and csvParties() build the same rows in memory. A row
 * function must write as many cells as its header before the ending.
 */
#include "enseignant/exportClasse.h"

#include "classe/dossierClasse.h"
#include "commun/fichierTexte.h"
#include "commun/erreur.h"
#include "enseignant/colonnesClasse.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>

namespace exportClasse {
namespace {

QString affiche(const QString &chemin) { return QDir::toNativeSeparators(chemin); }

QString forme(PartieLue::Forme f)
{
    switch (f) {
    case PartieLue::Forme::Niveaux:
        return QStringLiteral("niveaux");
    case PartieLue::Forme::Individuelle:
        return QStringLiteral("paramètres individuels");
    case PartieLue::Forme::Cloture:
        return QStringLiteral("fermeture");
    case PartieLue::Forme::Illisible:
        break;
    }
    return QStringLiteral("illisible");
}

// A whole or decimal number (French comma) or a dd/MM/yyyy date: what the
// program writes. A bound of an individual line is written as the parameter
// file says, and may be any text: it is then a text.
bool chiffre(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// Tests the shape only: 99/99/9999 passes as a date. In "-12,5" the sign is skipped, two digits
// are counted, then at least one decimal is required after the comma, so "12," fails. An empty
// cell passes, and more than 15 digits before the comma fail.
bool nombreOuDateEcrits(QStringView t)
{
    if (t.isEmpty())
        return true;
    // dd/MM/yyyy
    if (t.size() == 10 && t.at(2) == QLatin1Char('/') && t.at(5) == QLatin1Char('/')) {
        for (const qsizetype i : {0, 1, 3, 4, 6, 7, 8, 9})
            if (!chiffre(t.at(i)))
                return false;
        return true;
    }
    // -?[0-9]{1,15}(,[0-9]+)?
    qsizetype i = t.front() == QLatin1Char('-') ? 1 : 0;
    const qsizetype debut = i;
    while (i < t.size() && chiffre(t.at(i)))
        ++i;
    if (i == debut || i - debut > 15)
        return false;
    if (i == t.size())
        return true;
    if (t.at(i) != QLatin1Char(','))
        return false;
    const qsizetype decimales = ++i;
    while (i < t.size() && chiffre(t.at(i)))
        ++i;
    return i > decimales && i == t.size();
}

// The columns the program fills with its own numbers and dates; every other
// cell may hold what a pupil typed or a file says, and is a text.
bool nombreOuDate(const BilanEleve &b, int colonne)
{
    switch (colonne) {
    case colonnesClasse::Niveau:
    case colonnesClasse::Parties:
    case colonnesClasse::DernierPoints:
    case colonnesClasse::Meilleur:
    case colonnesClasse::Moyenne:
    case colonnesClasse::Illisibles:
    case colonnesClasse::NiveauDebut:
    case colonnesClasse::NiveauFin:
    case colonnesClasse::NiveauxGagnes:
        return true;
    case colonnesClasse::DerniereDate:
        // A last game that is absent or has no valid date leaves this cell to be written as a
        // text.
        return b.derniere && b.derniere->date.isValid();
    default:
        return false;
    }
}

} // namespace

namespace {

const QString modeleEchec = QStringLiteral("Impossible d'écrire le fichier « %1 » : %2 Choisissez un autre dossier ou "
                                           "fermez le fichier s'il est ouvert dans un autre programme.");

} // namespace

std::unique_ptr<fichierTexte::EcritureEntiere> ouvrirEntier(const QString &chemin)
{
    // Never through a link, which would replace what it leads to, nor in
    // place of a device: neither is a file the teacher chose.
    const QFileInfo cible(chemin);
    const auto refus = [&chemin](const QString &raison) {
        return ErreurSuites(QStringLiteral("Impossible d'écrire le fichier « %1 » : %2 Choisissez un autre nom ou un "
                                           "autre dossier.")
                                .arg(affiche(chemin), raison));
    };
    // The link test comes first, because exists() follows links and is false for one that leads
    // nowhere.
    if (cible.isSymLink())
        throw refus(fichierTexte::raisonLien(chemin));
    if (cible.exists() && !cible.isFile())
        throw refus(QStringLiteral("ce n'est pas un fichier ordinaire (un dossier ou un périphérique porte ce nom)."));
    // The temporary file lies beside the file: the teacher's folder gets no
    // working folder of ours.
    return std::make_unique<fichierTexte::EcritureEntiere>(chemin, cible.absolutePath(), modeleEchec);
}

void ecrireEntier(const QString &chemin, const QByteArray &octets)
{
    const auto f = ouvrirEntier(chemin);
    f->ecrire(octets);
    f->valider();
}

QString avecExtension(const QString &chemin, const QString &extension)
{
    // The case is ignored, so "classe.CSV" stays as it is instead of becoming "classe.CSV.csv".
    return chemin.endsWith(extension, Qt::CaseInsensitive) ? chemin : chemin + extension;
}

// Gives the cell as the CSV needs it: a;b becomes "a;b" in quotes, and =A1 becomes "'=A1", the
// apostrophe keeping a spreadsheet from reading a formula. White space at either end also brings
// quotes, and an empty text stays empty.
QString champ(const QString &texte)
{
    static const QString debutsDeFormule = QStringLiteral("=+-@\t\r");
    const bool formule = !texte.isEmpty() && debutsDeFormule.contains(texte.front());
    const bool guillemets = formule || texte.contains(QLatin1Char(';')) || texte.contains(QLatin1Char('"'))
                            || texte.contains(QLatin1Char('\r')) || texte.contains(QLatin1Char('\n'))
                            || (!texte.isEmpty() && (texte.front().isSpace() || texte.back().isSpace()));
    if (!guillemets)
        return texte;
    QString t = texte;
    // Inner quotes are doubled before the outer pair is added, or the outer pair would be doubled
    // as well.
    t.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + (formule ? QStringLiteral("'") : QString()) + t + QLatin1Char('"');
}

Lignes::Lignes(std::function<void(const QByteArray &)> vider) : m_vider(std::move(vider))
{
    m_tampon.reserve(taillePaquet + 4096);
    // The UTF-8 byte order mark, by which spreadsheets recognise the encoding; without it accented
    // names may be read in another one.
    m_tampon += "\xEF\xBB\xBF";
}

void Lignes::utf8(QStringView t)
{
    const qsizetype n = m_tampon.size();
    // One UTF-16 unit takes at most three bytes in UTF-8, so room is made for the worst case and
    // the excess cut off afterwards: "É" grows the buffer by 3 and keeps 2. data() is taken after
    // resize(), which may move the buffer.
    m_tampon.resize(n + t.size() * 3);
    char *fin = m_versUtf8.appendToBuffer(m_tampon.data() + n, t);
    m_tampon.truncate(fin - m_tampon.constData());
}

void Lignes::separer()
{
    // The separator goes before a cell, except the first of a row, so a cell writer has to call
    // this once even when its text is empty.
    if (m_cellules++ > 0)
        m_tampon += ';';
}

void Lignes::texte(QStringView t)
{
    separer();
    if (!t.isEmpty() && !besoinDeGuillemets(t)) {
        utf8(t);
        return;
    }
    utf8(champ(t.toString()));
}

void Lignes::nombre(QStringView t)
{
    // Tested before separer(), because texte() separates for itself and a second call would add an
    // empty cell. A bound written "-x" thus becomes a quoted text.
    if (!nombreOuDateEcrits(t)) {
        texte(t);
        return;
    }
    separer();
    utf8(t);
}

void Lignes::cellule(const Cellule &c)
{
    if (c.estNombre)
        nombre(c.texte);
    else
        texte(c.texte);
}

// The bytes go in as they are, so they have to be already quoted and encoded, as celluleFaite()
// returns them.
void Lignes::faite(const QByteArray &octets)
{
    separer();
    m_tampon += octets;
}

void Lignes::finRangee()
{
    m_tampon += "\r\n";
    m_cellules = 0;
    // Packets are cut only between rows, so the buffer can pass taillePaquet by the length of a
    // row.
    if (m_tampon.size() >= taillePaquet)
        vider();
}

void Lignes::vider()
{
    if (m_tampon.isEmpty())
        return;
    m_vider(m_tampon);
    m_tampon.clear();
}

// Runs a cell through a Lignes of its own to get its final bytes. The constructor's byte order
// mark is cleared first, or it would land in the middle of a row wherever the piece is used.
QByteArray Lignes::celluleFaite(const Cellule &c)
{
    QByteArray o;
    Lignes l([&o](const QByteArray &b) { o += b; });
    l.m_tampon.clear();
    l.cellule(c);
    l.vider();
    return o;
}

// Has to agree with the conditions in champ(): texte() writes a cell bare when this says false, so
// a case added only there would be missed.
bool besoinDeGuillemets(QStringView t)
{
    if (t.isEmpty())
        return false;
    static const QString debutsDeFormule = QStringLiteral("=+-@\t\r");
    if (debutsDeFormule.contains(t.front()) || t.front().isSpace() || t.back().isSpace())
        return true;
    for (const QChar c : t)
        if (c == QLatin1Char(';') || c == QLatin1Char('"') || c == QLatin1Char('\r') || c == QLatin1Char('\n'))
            return true;
    return false;
}

QByteArray csv(const QList<QList<Cellule>> &rangees)
{
    QByteArray o;
    Lignes l([&o](const QByteArray &b) { o += b; });
    for (const QList<Cellule> &r : rangees) {
        for (const Cellule &c : r)
            l.cellule(c);
        l.finRangee();
    }
    l.vider();
    return o;
}

QString decrire(const Provenance &p)
{
    return p.archive.isEmpty() ? p.periode.libelle() : QStringLiteral("%1 — %2").arg(p.archive, p.periode.libelle());
}

// Joins class, archive if any, period, and subject with the day, separated by commas. An archive
// "A/B" becomes "a-b", since a slash would split the path, and days are written with dashes for
// the same reason.
QString nomDeFichier(const Provenance &p, const QString &quoi, const QString &extension)
{
    const auto jour = [](QDate d) { return d.toString(QStringLiteral("dd-MM-yyyy")); };
    const Periode &q = p.periode;
    QString periode;
    switch (q.genre) {
    case Periode::Genre::Tout:
        periode = QStringLiteral("toutes les parties");
        break;
    case Periode::Genre::Depuis:
    case Periode::Genre::Mois:
        periode = QStringLiteral("depuis le %1").arg(jour(q.debut));
        break;
    case Periode::Genre::Semaine:
        periode = QStringLiteral("semaine du %1").arg(jour(q.debut));
        break;
    case Periode::Genre::Classe:
        periode = q.debut.isValid() && q.fin.isValid() ? QStringLiteral("période du %1 au %2").arg(jour(q.debut), jour(q.fin))
                  : q.debut.isValid()                  ? QStringLiteral("période depuis le %1").arg(jour(q.debut))
                  : q.fin.isValid()                    ? QStringLiteral("période jusqu'au %1").arg(jour(q.fin))
                                                       : QStringLiteral("toutes les parties");
        break;
    }
    QStringList morceaux{p.classe};
    if (!p.archive.isEmpty())
        morceaux.append(QString(p.archive).replace(QLatin1Char('/'), QLatin1Char('-')).toLower());
    morceaux.append(periode);
    morceaux.append(QStringLiteral("%1 du %2").arg(quoi, jour(p.jour)));
    // A class folder's name is a valid file name; nothing else here holds
    // a character Windows refuses.
    return morceaux.join(QStringLiteral(", ")) + extension;
}

namespace {

// The two cells that end each row: what the file holds, and its day.
QList<Cellule> cellulesProvenance(const Provenance &p)
{
    return {decrire(p), Cellule::nombre(p.jour.toString(QStringLiteral("dd/MM/yyyy")))};
}

const QList<Cellule> &titresProvenance()
{
    static const QList<Cellule> t{QStringLiteral("Période"), QStringLiteral("Exporté le")};
    return t;
}

// The cells every row of a file ends with, made once.
QByteArray finDeRangee(const Provenance &p)
{
    QByteArray o;
    // Each cell brings its own separator, so the result can be put after a row whose cells are
    // already written. The order matches titresProvenance().
    for (const Cellule &c : cellulesProvenance(p))
        o += ';' + Lignes::celluleFaite(c);
    return o;
}

void rangee(Lignes &l, const QList<Cellule> &cellules)
{
    for (const Cellule &c : cellules)
        l.cellule(c);
}

} // namespace

void ecrireEnteteClasse(Lignes &l)
{
    // ecrireRangeeClasse() walks the same column numbers, which keeps titles and cells aligned.
    for (int c = 0; c < colonnesClasse::Nombre; ++c)
        l.texte(colonnesClasse::titre(c));
    rangee(l, titresProvenance());
    l.finRangee();
}

void ecrireRangeeClasse(Lignes &l, const BilanEleve &b, const DureePartie &duree, const QByteArray &fin)
{
    for (int c = 0; c < colonnesClasse::Nombre; ++c) {
        const QString t = colonnesClasse::texte(b, duree, c);
        if (nombreOuDate(b, c))
            l.nombre(t);
        else
            l.texte(t);
    }
    l.ajouterFin(fin);
    l.finRangee();
}

QByteArray csvClasse(const QList<BilanEleve> &classe, const QHash<QString, DureePartie> &durees,
                     const Provenance &provenance)
{
    QByteArray o;
    Lignes l([&o](const QByteArray &b) { o += b; });
    ecrireEnteteClasse(l);
    const QByteArray fin = finDeRangee(provenance);
    for (const BilanEleve &b : classe)
        ecrireRangeeClasse(l, b, durees.value(b.nom), fin);
    l.vider();
    return o;
}

void ecrireEnteteParties(Lignes &l)
{
    // Nine titles, so each row of ecrireRangeesParties() has to hold nine cells before its ending.
    for (const char *titre : {"Élève", "Date", "Forme", "Niveau", "Suite", "De", "À", "Points", "Ligne illisible"})
        l.texte(QString::fromUtf8(titre));
    rangee(l, titresProvenance());
    l.finRangee();
}

void ecrireRangeesParties(Lignes &l, const BilanEleve &b, const QByteArray &fin)
{
    // What repeats from row to row is made once: the pupil's cell, the
    // words of the forms and directions, the dates of a file (a handful
    // over thousands of games).
    const QByteArray nom = Lignes::celluleFaite(b.nom);
    static const QByteArray illisible = Lignes::celluleFaite(QStringLiteral("illisible"));
    // The pupil carries an error: name, empty date, form, five empty cells and the error make the
    // nine cells. The games in b.parties, if there are some, still follow.
    if (!b.erreur.isEmpty()) {
        l.faite(nom);
        l.vide();
        l.faite(illisible);
        for (int i = 0; i < 5; ++i)
            l.vide();
        l.texte(b.erreur);
        l.ajouterFin(fin);
        l.finRangee();
    }
    // Indexed by the value of p.forme, so the order here has to follow that of the enumerators in
    // PartieLue::Forme. Being static, the cells are encoded once for the whole run.
    static const QByteArray formes[] = {Lignes::celluleFaite(forme(PartieLue::Forme::Niveaux)),
                                        Lignes::celluleFaite(forme(PartieLue::Forme::Individuelle)),
                                        Lignes::celluleFaite(forme(PartieLue::Forme::Cloture)),
                                        Lignes::celluleFaite(forme(PartieLue::Forme::Illisible))};
    // Starts invalid, so the first valid date differs from it and fills dateFaite; ten games of
    // one day in a row then encode the date once.
    QDate jourFait;
    QByteArray dateFaite;
    for (const PartieLue &p : b.parties) {
        l.faite(nom);
        // An unreadable line fills only the name, the form and the last column, which holds its
        // text.
        if (!p.lisible()) {
            l.vide();
            l.faite(formes[int(p.forme)]);
            for (int i = 0; i < 5; ++i)
                l.vide();
            l.texte(p.texte);
            l.ajouterFin(fin);
            l.finRangee();
            continue;
        }
        if (p.date.isValid()) {
            if (p.date != jourFait) {
                jourFait = p.date;
                dateFaite = Lignes::celluleFaite(Cellule::nombre(colonnesClasse::date(p)));
            }
            l.faite(dateFaite);
        } else {
            l.texte(p.dateTexte);
        }
        l.faite(formes[int(p.forme)]);
        if (p.aNiveau())
            l.entier(p.niveau);
        else
            l.vide();
        l.texte(libelleSens(p));
        // The bounds are cut from the line's own text by position, without a copy; sliced() needs
        // positions that lie within p.texte. A bound that is not a number ends up as a text cell.
        l.nombre(QStringView(p.texte).sliced(p.debutMini, p.longueurMini));
        l.nombre(QStringView(p.texte).sliced(p.debutMaxi, p.longueurMaxi));
        l.entier(p.points);
        l.vide();
        l.ajouterFin(fin);
        l.finRangee();
    }
}

QByteArray csvParties(const QList<BilanEleve> &classe, const Provenance &provenance)
{
    QByteArray o;
    Lignes l([&o](const QByteArray &b) { o += b; });
    ecrireEnteteParties(l);
    const QByteArray fin = finDeRangee(provenance);
    for (const BilanEleve &b : classe)
        ecrireRangeesParties(l, b, fin);
    l.vider();
    return o;
}

// "classe.csv" and "classe" both give "classe-parties.csv"; chop(4) removes the ending whatever
// its case.
QString cheminParties(const QString &fichierCsv)
{
    QString base = fichierCsv;
    if (base.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive))
        base.chop(4);
    return base + QStringLiteral("-parties.csv");
}

void verifierDestination(const DossierClasse &classe, const QString &fichierCsv)
{
    const QFileInfo eleves(classe.racine());
    const QString dossierCsv = QFileInfo(fichierCsv).absolutePath();
    // QFileInfo compares the places on disk, so another spelling of the same folder is caught too.
    // Only the folder directly holding the file counts: a subfolder of the class is accepted.
    if (eleves.exists() && QFileInfo(dossierCsv) == eleves)
        throw ErreurSuites(QStringLiteral("Le fichier « %1 » serait pris pour un élève dans le dossier de la "
                                          "classe « %2 » : choisissez un autre dossier.")
                               .arg(affiche(fichierCsv), affiche(classe.racine())));
}

void exporterClasse(const QList<BilanEleve> &classe, const QHash<QString, DureePartie> &durees,
                    const QString &fichierCsv, const Provenance &provenance, aCote::Avancement *avancement)
{
    exporterPar(
        fichierCsv, provenance, qsizetype(classe.size()),
        [&](const std::function<void(const BilanEleve &)> &chacun) {
            for (const BilanEleve &b : classe)
                chacun(b);
        },
        durees, avancement);
}

// parcourir is called once and has to call the function it receives once per pupil; eleves only
// gives the progress its total. avancement may be null.
void exporterPar(const QString &fichierCsv, const Provenance &provenance, qsizetype eleves,
                 const std::function<void(const std::function<void(const BilanEleve &)> &)> &parcourir,
                 const QHash<QString, DureePartie> &durees, aCote::Avancement *avancement)
{
    // Both files are written as they are made, row by row, each into its
    // temporary file; both take their names only once every row is on disk,
    // so a failure or a cancel leaves the files as they were.
    const auto classe = ouvrirEntier(fichierCsv);
    const auto parties = ouvrirEntier(cheminParties(fichierCsv));
    Lignes lignesClasse([&](const QByteArray &o) { classe->ecrire(o); });
    Lignes lignesParties([&](const QByteArray &o) { parties->ecrire(o); });
    const QByteArray fin = finDeRangee(provenance);
    ecrireEnteteClasse(lignesClasse);
    ecrireEnteteParties(lignesParties);
    if (avancement)
        avancement->annoncer(eleves);
    parcourir([&](const BilanEleve &b) {
        if (avancement)
            avancement->verifier();
        ecrireRangeeClasse(lignesClasse, b, durees.value(b.nom), fin);
        ecrireRangeesParties(lignesParties, b, fin);
        if (avancement)
            avancement->avancer();
    });
    // Sends the rows that did not fill a packet to their files; this has to come before valider(),
    // or they would be missing.
    lignesClasse.vider();
    lignesParties.vider();
    // The last look for a cancel: after it both files take their names.
    if (avancement)
        avancement->verifier();
    classe->valider();
    parties->valider();
}

} // namespace exportClasse
