#include "classe/registre.h"

#include "commun/erreur.h"
#include "commun/fichierTexte.h"
#include "commun/verrou.h"
#include "regles/ordreNoms.h"

#include <QDirIterator>
#include <QLocale>
#include <QFileInfo>

#include <algorithm>

namespace registre {
namespace {

// The longest name of one entry on the usual file systems (ext4, NTFS, FAT32
// long names), in bytes of UTF-8 for the first, which is the stricter.
constexpr qsizetype longueurNomMax = 255;
// A path handed to the file operations never held more than 255 characters.
constexpr qsizetype longueurCheminMax = 255;
// MAX_PATH without its final null; elsewhere PATH_MAX without it.
constexpr qsizetype longueurAbsolueWindows = 259;
constexpr qsizetype longueurAbsolueAutre = 4095;

QString cite(const QString &nom) { return QStringLiteral("« %1 »").arg(nom); }

bool caractereDeControle(QChar c)
{
    return c.category() == QChar::Other_Control || c == QChar::LineSeparator
           || c == QChar::ParagraphSeparator;
}

// Characters nobody sees, or that turn the text around (right-to-left
// override, zero-width spaces and joiners, soft hyphen, byte order mark…):
// two names that differ only by them look the same in the list. So do the
// blanks other than the plain space (non-breaking, thin, ideographic…).
bool caractereInvisible(char32_t c)
{
    switch (QChar::category(c)) {
    case QChar::Other_Format:
    case QChar::Other_NotAssigned:
    case QChar::Other_PrivateUse:
        return true;
    case QChar::Separator_Space:
        return c != U' ';
    default:
        break;
    }
    // Default-ignorable letters and marks that draw nothing.
    return c == 0x034F || c == 0x115F || c == 0x1160 || c == 0x17B4 || c == 0x17B5 || (c >= 0x180B && c <= 0x180F)
           || c == 0x2800 || c == 0x3164 || (c >= 0xFE00 && c <= 0xFE0F) || c == 0xFFA0
           || (c >= 0xE0100 && c <= 0xE01EF);
}

QString nomAlphabet(QChar::Script s)
{
    switch (s) {
    case QChar::Script_Latin:
        return QStringLiteral("latin");
    case QChar::Script_Cyrillic:
        return QStringLiteral("cyrillique");
    case QChar::Script_Greek:
        return QStringLiteral("grec");
    case QChar::Script_Arabic:
        return QStringLiteral("arabe");
    case QChar::Script_Hebrew:
        return QStringLiteral("hébreu");
    case QChar::Script_Armenian:
        return QStringLiteral("arménien");
    case QChar::Script_Georgian:
        return QStringLiteral("géorgien");
    case QChar::Script_Han:
        return QStringLiteral("chinois");
    default:
        return QStringLiteral("un autre alphabet");
    }
}

// The writings that go together in one name: Japanese (with its Chinese
// characters), Chinese with bopomofo, Korean, each with Latin letters.
bool alphabetsCompatibles(const QList<QChar::Script> &alphabets)
{
    if (alphabets.size() <= 1)
        return true;
    using S = QChar::Script;
    static const QList<QList<S>> ensembles{
        {S::Script_Latin, S::Script_Han, S::Script_Hiragana, S::Script_Katakana},
        {S::Script_Latin, S::Script_Han, S::Script_Bopomofo},
        {S::Script_Latin, S::Script_Han, S::Script_Hangul}};
    return std::any_of(ensembles.cbegin(), ensembles.cend(), [&](const QList<S> &e) {
        return std::all_of(alphabets.cbegin(), alphabets.cend(), [&](S s) { return e.contains(s); });
    });
}

QString obstacleCaracteres(const QString &nom)
{
    QList<QChar::Script> alphabets;
    for (const char32_t c : nom.toUcs4()) {
        if (caractereInvisible(c))
            return QStringLiteral("Le nom contient un caractère invisible ou qui change le sens de l'écriture "
                                  "(U+%1) : deux noms pourraient alors sembler identiques. Retapez le nom au "
                                  "clavier, sans le copier d'ailleurs.")
                .arg(QString::number(uint(c), 16).toUpper().rightJustified(4, QLatin1Char('0')));
        const QChar::Script s = QChar::script(c);
        if (s != QChar::Script_Common && s != QChar::Script_Inherited && s != QChar::Script_Unknown
            && !alphabets.contains(s))
            alphabets.append(s);
    }
    if (!alphabetsCompatibles(alphabets)) {
        QStringList noms;
        for (const QChar::Script s : std::as_const(alphabets))
            if (const QString n = nomAlphabet(s); !noms.contains(n))
                noms.append(n);
        return QStringLiteral("Le nom %1 mélange plusieurs alphabets (%2) : une lettre d'un autre alphabet peut "
                              "ressembler à une lettre latine, et le nom à celui d'un autre élève. Retapez le nom "
                              "avec un seul alphabet.")
            .arg(cite(nom), noms.join(QStringLiteral(", ")));
    }
    return {};
}

bool nomReserveWindows(const QString &nom)
{
    // The device names are reserved with any extension, in any case, and
    // Windows drops the blanks before the extension ("NUL .txt" is NUL).
    QString base = nom.section(QLatin1Char('.'), 0, 0);
    while (base.endsWith(QLatin1Char(' ')))
        base.chop(1);
    base = base.toUpper();
    static const QStringList simples{QStringLiteral("CON"), QStringLiteral("PRN"), QStringLiteral("AUX"),
                                     QStringLiteral("NUL"), QStringLiteral("CONIN$"),
                                     QStringLiteral("CONOUT$")};
    if (simples.contains(base))
        return true;
    if (base.size() != 4 || !(base.startsWith(QLatin1String("COM")) || base.startsWith(QLatin1String("LPT"))))
        return false;
    const QChar chiffre = base.at(3);
    return (chiffre >= QLatin1Char('0') && chiffre <= QLatin1Char('9')) || chiffre == QChar(0x00B9)
           || chiffre == QChar(0x00B2) || chiffre == QChar(0x00B3);
}

QString obstacleWindows(const QString &nom)
{
    static const QString interdits = QStringLiteral("<>:\"|?*");
    for (const QChar c : nom)
        if (interdits.contains(c))
            return QStringLiteral("Le nom %1 contient un caractère que Windows refuse dans un nom de "
                                  "fichier (< > : \" | ? *).")
                .arg(cite(nom));
    if (nom.endsWith(QLatin1Char('.')) || nom.endsWith(QLatin1Char(' ')))
        return QStringLiteral("Sous Windows, un nom de fichier ne peut pas finir par un point ou une "
                              "espace : %1 ne peut pas servir.")
            .arg(cite(nom));
    if (nomReserveWindows(nom))
        return QStringLiteral("Le nom %1 est réservé par Windows et ne peut pas servir de nom de fichier.")
            .arg(cite(nom));
    return {};
}

// The longest path a save of this pupil hands to the system: the parameter
// file, the temporary file of a save in the working folder beside it, or the
// lock of the parameter file in that working folder.
qsizetype longueurAbsolue(const QString &nom, const DossierClasse &classe, bool windows)
{
    const QString dossier = QFileInfo(classe.param()).absoluteFilePath() + QLatin1Char('/');
    const QString fichier = dossier + DossierClasse::nomParametres(nom);
    const QString temporaire = dossier + QLatin1String(fichierTexte::dossierTravail)
                               + QStringLiteral("/s.XXXXXX");
    const QString verrou = Verrou::cheminLePlusLong(fichier);
    if (windows)
        return std::max({fichier.size(), temporaire.size(), verrou.size()});
    return std::max({fichier.toUtf8().size(), temporaire.toUtf8().size(), verrou.toUtf8().size()});
}

} // namespace

QString cleNom(const QString &nom)
{
    // Folding may undo the composition: composed again after it.
    return nom.normalized(QString::NormalizationForm_C)
        .toCaseFolded()
        .normalized(QString::NormalizationForm_C);
}

bool nomCache(const QString &nom)
{
    if (nom.startsWith(QLatin1Char('.')) || nom.endsWith(QLatin1Char('~')) || nom.startsWith(QLatin1String("~$")))
        return true;
    static const QStringList systeme{QStringLiteral("thumbs.db"), QStringLiteral("ehthumbs.db"),
                                     QStringLiteral("desktop.ini"), QStringLiteral("icon\r")};
    if (systeme.contains(nom.toLower()))
        return true;
    // Editors' swap and backup files, temporary files, locks.
    static const QStringList extensions{QStringLiteral(".swp"), QStringLiteral(".swo"), QStringLiteral(".tmp"),
                                        QStringLiteral(".temp"), QStringLiteral(".lock"), QStringLiteral(".lck"),
                                        QStringLiteral(".verrou"), QStringLiteral(".rmlock")};
    for (const QString &e : extensions)
        if (nom.endsWith(e, Qt::CaseInsensitive))
            return true;
    return false;
}

bool nomSansSeparateur(const QString &nom)
{
    return !nom.contains(QLatin1Char('/')) && !nom.contains(QLatin1Char('\\'));
}

QStringList listerEleves(const DossierClasse &dossier)
{
    QStringList noms;
    // Without QDir::Hidden: files hidden by Windows stay out as well.
    QDirIterator it(dossier.racine(), QDir::Files);
    while (it.hasNext()) {
        it.next();
        if (!nomCache(it.fileName()))
            noms.append(it.fileName());
    }
    ordreNoms::trier(noms);
    return noms;
}

QString obstacle(const QString &nom, const DossierClasse &dossier, bool windows)
{
    if (nom == QLatin1String(".") || nom == QLatin1String(".."))
        return QStringLiteral("Le nom %1 désigne un dossier et ne peut pas servir de nom de fichier.")
            .arg(cite(nom));
    for (const QChar c : nom)
        if (caractereDeControle(c))
            return QStringLiteral("Le nom contient un caractère invisible (tabulation, retour à la ligne…) "
                                  "et ne peut pas servir de nom de fichier.");
    // A lone half of a surrogate pair would be written as another name.
    if (QString::fromUtf8(nom.toUtf8()) != nom)
        return QStringLiteral("Le nom contient un caractère invalide et ne peut pas servir de nom de fichier.");
    if (QString o = obstacleCaracteres(nom); !o.isEmpty())
        return o;
    // A class folder moves between PCs (a USB key, a share a Windows PC opens
    // too): what Windows cannot hold is refused on every system.
    if (QString o = obstacleWindows(nom); !o.isEmpty())
        return o;
    if (DossierClasse::nomParametres(nom).toUtf8().size() > longueurNomMax
        || dossier.parametres(nom).size() > longueurCheminMax
        || longueurAbsolue(nom, dossier, windows)
               > (windows ? longueurAbsolueWindows : longueurAbsolueAutre))
        return QStringLiteral("Le nom %1 est trop long pour servir de nom de fichier.").arg(cite(nom));
    return {};
}

Refus examinerNom(const QString &nom, const QString &invite, const DossierClasse &dossier, bool windows)
{
    if (nom.isEmpty() || nom == QLatin1String(" ") || nom == invite || !nomSansSeparateur(nom))
        return {true, {}};
    if (nom.trimmed() != nom)
        return {true, QStringLiteral("Le nom %1 commence ou finit par une espace : dans la liste, il ressemblerait "
                                     "à un autre nom. Tapez le nom sans espace au début ni à la fin.")
                          .arg(cite(nom))};
    if (QString o = obstacle(nom, dossier, windows); !o.isEmpty())
        return {true, o};
    if (nomCache(nom))
        return {true, QStringLiteral("Le nom %1 ne peut pas servir : la liste des élèves cache les fichiers dont "
                                     "le nom commence par un point ou « ~$ », finit par « ~ », « .tmp », « .swp » "
                                     "ou « .lock », et ceux des systèmes (Thumbs.db, desktop.ini). Choisissez un "
                                     "autre nom.")
                          .arg(cite(nom))};
    // On a share or under Windows « paul » is the file of « Paul », and
    // « Émile » typed decomposed (as some keyboards and Macs do) that of
    // « Émile »: the second registration would write over the first pupil.
    const QString cle = cleNom(nom);
    QString proche;
    QDirIterator it(dossier.racine(), QDir::Files | QDir::Hidden | QDir::System);
    while (it.hasNext()) {
        it.next();
        if (it.fileName() == nom)
            return {true, {}};
        if (proche.isEmpty() && cleNom(it.fileName()) == cle)
            proche = it.fileName();
    }
    if (!proche.isEmpty())
        return {true, QStringLiteral("Le nom %1 est déjà pris par l'élève %2 : sur un partage réseau ou sous "
                                     "Windows, les deux noms désigneraient le même fichier, et l'un effacerait "
                                     "l'autre. Choisissez un autre nom (avec l'initiale du nom de famille, par "
                                     "exemple).")
                          .arg(cite(nom), cite(proche))};
    // Only a file makes the name taken: a folder of that name fails when the
    // file is written, and says so.
    if (fichierTexte::fichierExiste(dossier.eleve(nom)))
        return {true, {}};
    return {};
}

void exigerNom(const QString &nom, const DossierClasse &dossier, const QString &silencieux, const QString &suite)
{
    const Refus refus = examinerNom(nom, inviteInscription, dossier);
    if (refus.refuse)
        throw ErreurSuites((refus.message.isEmpty() ? silencieux : refus.message) + suite);
}

} // namespace registre
