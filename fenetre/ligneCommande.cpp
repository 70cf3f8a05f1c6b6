/*
 * Turns the program's arguments and the saved class setting into a Lancement: what to do, on which
 * class folder and period, into which file, or an error message with its exit code. analyser reads
 * the options into Options, then checks the period, then chooses the class folder; each step
 * returns an answer that ends the analysis, or nothing to let it go on. The folder comes last
 * because its checks depend on the action already set. The remaining functions read the setting
 * and tell where it lies, and supply the help, the version, the window title and Qt's French
 * texts.
 */
#include "fenetre/ligneCommande.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QSettings>
#include <QTranslator>

#include <optional>

#ifndef SUITES_VERSION
#error "SUITES_VERSION comes from the project's version in CMakeLists.txt"
#endif

namespace ligneCommande {

namespace {

const QString optionClasse = QStringLiteral("--classe");
const QString optionExporter = QStringLiteral("--exporter");
const QString optionMenu = QStringLiteral("--depuis-menu");
const QString optionRapport = QStringLiteral("--rapport");
const QString optionPeriode = QStringLiteral("--periode");
// Used to read the setting, to find which file holds it and to name it in the help and the
// messages, so these cannot drift apart.
const QString cleReglage = QStringLiteral("dossierClasse");

// Refusals of this parser go through here, so they share the prefix and code 2, which the help
// gives for a wrong option or class folder.
Lancement erreur(const QString &texte)
{
    Lancement l;
    l.action = Lancement::Erreur;
    l.message = QStringLiteral("suites : ") + texte;
    l.code = 2;
    return l;
}

// A leading ~ as the shell would read it: the setting is typed by hand.
QString developper(const QString &chemin)
{
    // mid(1) drops the ~ and keeps the slash: with the home folder /home/lea, « ~/cm1 » becomes
    // /home/lea/cm1.
    if (chemin == QStringLiteral("~") || chemin.startsWith(QStringLiteral("~/")))
        return QDir::homePath() + chemin.mid(1);
    // Another account's home, as in « ~paul/cm1 », is not looked up: the path stays as typed.
    return chemin;
}

// Why the class folder cannot be used, empty when it can. origine says where
// the name came from, so the teacher knows what to correct.
QString obstacle(const QFileInfo &dossier, const QString &nom, const QString &origine)
{
    // Existence is tested first: isDir is false for a missing path too, which would then be called
    // a file.
    if (!dossier.exists())
        return QStringLiteral("le dossier de la classe « %1 » (%2) n'existe pas. Vérifiez le chemin "
                              "(clé USB branchée, partage réseau ouvert ?) ou créez ce dossier, "
                              "puis relancez suites.")
            .arg(nom, origine);
    if (!dossier.isDir())
        return QStringLiteral("« %1 » (%2) est un fichier, pas un dossier. Indiquez le dossier de "
                              "la classe : %3.")
            .arg(nom, origine, DossierClasse::definition());
    if (!dossier.isWritable())
        return QStringLiteral("le dossier de la classe « %1 » (%2) n'est pas accessible en écriture : "
                              "les résultats des élèves ne pourraient pas y être enregistrés. "
                              "Demandez le droit d'écriture sur ce dossier, ou choisissez-en un "
                              "autre.")
            .arg(nom, origine);
    return {};
}

// The usual class folder is made at the first start, so the account must be
// able to write where it goes. A terminal opened in a folder the account
// cannot write (« / ») would otherwise open a class where nothing is saved.
QString obstacleHabituel(const QString &dossierEleves, bool depuisMenu)
{
    const QFileInfo dossier(dossierEleves);
    const QString nom = QDir::toNativeSeparators(QDir::cleanPath(dossier.absoluteFilePath()));
    const QString origine = depuisMenu
        ? QStringLiteral("dossier habituel, dans votre dossier personnel")
        : QStringLiteral("dossier habituel, sous le dossier de lancement « %1 »")
              .arg(QDir::toNativeSeparators(QDir::currentPath()));
    // A folder already made gets the same checks as a chosen one; the rest is about whether a
    // missing one could be created.
    if (dossier.exists())
        return obstacle(dossier, nom, origine);
    // Climbs to the nearest parent that exists, as the missing folders would be made inside it.
    // For /a/b/c/d where only /a exists, it goes from /a/b/c to /a/b, then stops at /a. The root
    // test ends the loop where even the root is missing, such as a drive that is not there.
    QFileInfo existant(dossier.absolutePath());
    while (!existant.exists() && !existant.isRoot())
        existant = QFileInfo(existant.absolutePath());
    if (existant.isDir() && existant.isWritable())
        return {};
    const QString bloque = QDir::toNativeSeparators(existant.absoluteFilePath());
    const QString pourquoi = existant.isDir()
        ? QStringLiteral("ce compte n'a pas le droit d'écrire dans « %1 »").arg(bloque)
        : QStringLiteral("« %1 » est un fichier, pas un dossier").arg(bloque);
    return QStringLiteral("le dossier de la classe « %1 » (%2) ne peut pas être créé : %3. Lancez suites depuis "
                          "votre dossier personnel (cd, puis suites), ou choisissez le dossier de la classe : "
                          "suites --classe DOSSIER.")
        .arg(nom, origine, pourquoi);
}

// The same two names as in classesRecentes.cpp, so the class setting and the recent classes share
// one store. QSettings cannot be copied; returning it by value works because C++17 builds it
// directly in the caller.
QSettings reglagesDuCompte() { return QSettings(QStringLiteral("Suites"), QStringLiteral("suites")); }

// The computer's settings, which every account without its own reads:
// /etc/xdg/Suites/suites.conf on Linux, HKEY_LOCAL_MACHINE under Windows.
QSettings reglagesCommuns()
{
    return QSettings(QSettings::NativeFormat, QSettings::SystemScope, QStringLiteral("Suites"), QStringLiteral("suites"));
}

} // namespace

namespace {

// What the options said, before they are checked together.
struct Options
{
    QString classe, exporter, rapport, periode;
    // Set only together with a value that is not empty, since an empty one is refused while
    // reading. Later checks rely on these flags rather than on the strings.
    bool classeDonnee = false, exporterDonne = false, rapportDonne = false, periodeDonnee = false;
    bool depuisMenu = false;
};

// The value of an option with one: after « = », or the next argument.
// Empty when there is none.
QString valeurDe(const QStringList &arguments, qsizetype &i, const QString &nom)
{
    const QString &argument = arguments.at(i);
    // The name differs from the argument only in the « = » form. In « --classe=/tmp/c » the name
    // has 8 characters, so the value starts at position 9; « --classe= » gives an empty value.
    if (nom != argument)
        return argument.mid(nom.size() + 1);
    // A next argument starting with a dash is taken for an option, so « --classe --depuis-menu »
    // reports a missing value instead of using the option as a folder. A value that does start
    // with a dash has to be written after « = ».
    if (i + 1 < arguments.size() && !arguments.at(i + 1).startsWith(QLatin1Char('-')))
        return arguments.at(++i);
    // i is the caller's own index: moving it here keeps the loop from reading the value again as
    // an argument.
    return {};
}

// Reads the options one by one; help, the version or a mistake ends the
// reading with its answer.
std::optional<Lancement> lireOptions(const QStringList &arguments, Options &o)
{
    // The first argument that gives an answer wins: « --help --xyz » shows the help, while « --xyz
    // --help » reports the unknown option.
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (argument == QStringLiteral("-h") || argument == QStringLiteral("--help")) {
            Lancement l;
            l.action = Lancement::Aide;
            l.message = aide();
            return l;
        }
        if (argument == QStringLiteral("-v") || argument == QStringLiteral("--version")) {
            Lancement l;
            l.action = Lancement::Version;
            l.message = version();
            return l;
        }
        if (argument == optionMenu) {
            o.depuisMenu = true;
            continue;
        }
        // Cut at the first « = », so a value may contain others: « --classe=a=b » gives « a=b ».
        // For an option that takes no value, such as « --help=x », the name matches nothing below
        // and the whole argument is refused as unknown.
        const qsizetype egal = argument.indexOf(QLatin1Char('='));
        const QString nom = argument.startsWith(QStringLiteral("--")) && egal > 0 ? argument.left(egal)
                                                                                 : argument;
        if (nom == optionClasse || nom == optionExporter || nom == optionRapport || nom == optionPeriode) {
            const QString valeur = valeurDe(arguments, i, nom);
            if (valeur.isEmpty())
                return erreur(QStringLiteral("l'option %1 attend %2 : suites %1 %2. "
                                             "Voir suites --help.")
                                  .arg(nom, nom == optionClasse     ? QStringLiteral("DOSSIER")
                                            : nom == optionExporter ? QStringLiteral("FICHIER.csv")
                                            : nom == optionRapport  ? QStringLiteral("FICHIER.pdf")
                                                                    : QStringLiteral("PÉRIODE")));
            // An option given twice keeps its last value.
            if (nom == optionClasse) {
                o.classe = valeur;
                o.classeDonnee = true;
            } else if (nom == optionExporter) {
                o.exporter = valeur;
                o.exporterDonne = true;
            } else if (nom == optionRapport) {
                o.rapport = valeur;
                o.rapportDonne = true;
            } else {
                o.periode = valeur;
                o.periodeDonnee = true;
            }
        } else if (argument.startsWith(QLatin1Char('-'))) {
            return erreur(QStringLiteral("option inconnue « %1 ». Voir suites --help.").arg(argument));
        } else {
            // Words without a dash end up here, including the rest of a path typed without quotes:
            // « --classe Ma classe » takes « Ma » as the folder and stops on « classe ».
            return erreur(QStringLiteral("argument inattendu « %1 ». Pour choisir le dossier de la "
                                         "classe : suites --classe DOSSIER. Voir suites --help.")
                              .arg(argument));
        }
    }
    return std::nullopt;
}

// The period of --periode, which only the commands with no window take.
std::optional<Lancement> lirePeriode(const Options &o, Lancement &l)
{
    // Without the option, l keeps the period it was built with.
    if (!o.periodeDonnee)
        return std::nullopt;
    // Refused rather than ignored, so nobody believes the window is showing the period asked for.
    if (!o.exporterDonne && !o.rapportDonne)
        return erreur(QStringLiteral("l'option --periode ne sert qu'avec --exporter ou --rapport ; dans la "
                                     "fenêtre, la période se choisit au-dessus du tableau de la classe. "
                                     "Voir suites --help."));
    // Today's date goes in because semaine and mois are counted from it.
    if (!periode::depuisTexte(o.periode, QDate::currentDate(), l.periode))
        return erreur(QStringLiteral("période « %1 » inconnue. L'option --periode attend : %2. "
                                     "Voir suites --help.")
                          .arg(o.periode, periode::formes()));
    return std::nullopt;
}

// The class folder: the option's, the setting's, or the usual one.
std::optional<Lancement> choisirClasse(const Options &o, const QString &reglage, Lancement &l)
{
    // The option replaces the setting entirely, even when the folder it names is then refused.
    // Only the setting is trimmed, so one made of spaces counts as not set.
    const QString choisi = o.classeDonnee ? o.classe : reglage.trimmed();
    if (choisi.isEmpty()) {
        // A menu may start programs in any folder, even one that is not ours.
        l.classe = o.depuisMenu ? DossierClasse::personnel() : DossierClasse();
        // Only the window is stopped here. For an export or a report, the help gives a missing
        // pupils' folder exit code 1, whereas this refusal would give 2.
        if (l.action == Lancement::Fenetre)
            if (const QString raison = obstacleHabituel(l.classe.racine(), o.depuisMenu); !raison.isEmpty())
                return erreur(raison);
        // The export is also typed inside the class folder itself; the window
        // keeps the designed folder below the working one.
        if (o.exporterDonne && !o.depuisMenu && !QFileInfo(l.classe.racine()).isDir()
            && DossierClasse::estUneClasse(QDir::currentPath())) {
            // Reached only when the usual folder is missing below the working one, so a class
            // found there goes first. A report asked without --exporter does not look in the
            // working folder.
            l.classe = DossierClasse(QDir::currentPath());
            l.parDefaut = false;
        }
        return std::nullopt;
    }
    const QString origine = o.classeDonnee
        ? QStringLiteral("option --classe")
        : QStringLiteral("réglage %1 dans %2").arg(cleReglage, emplacementReglageLu());
    // Separators are converted before the ~ is read, so that « ~\cm1 » typed under Windows is
    // recognised as well. The option needs this too: a shell such as bash leaves the ~ of «
    // --classe=~/cm1 » as it is.
    const QFileInfo dossier(developper(QDir::fromNativeSeparators(choisi)));
    if (const QString raison = obstacle(dossier, choisi, origine); !raison.isEmpty())
        return erreur(raison);
    // Made absolute at once, so the class no longer depends on the working folder: « ../cm1/ »
    // typed in /home/lea/docs becomes /home/lea/cm1.
    l.classe = DossierClasse(QDir::cleanPath(dossier.absoluteFilePath()));
    l.parDefaut = false;
    return std::nullopt;
}

} // namespace

Lancement analyser(const QStringList &arguments, const QString &reglage)
{
    Options o;
    // Answered before the setting is looked at, so the help and the version still show when the
    // class folder cannot be used.
    if (const std::optional<Lancement> reponse = lireOptions(arguments, o))
        return *reponse;
    Lancement l;
    if (o.exporterDonne) {
        l.action = Lancement::Exporter;
        l.exporter = o.exporter;
    }
    // Given both options, the action ends as Rapport, while l.exporter keeps its file name as
    // well.
    if (o.rapportDonne) {
        l.action = Lancement::Rapport;
        l.rapport = o.rapport;
    }
    if (const std::optional<Lancement> refus = lirePeriode(o, l))
        return *refus;
    if (const std::optional<Lancement> refus = choisirClasse(o, reglage, l))
        return *refus;
    return l;
}

// QSettings falls back to the computer's settings when the account has no such key, and the result
// is empty when neither has one.
QString lireReglage() { return reglagesDuCompte().value(cleReglage).toString(); }

QString emplacementReglage() { return QDir::toNativeSeparators(reglagesDuCompte().fileName()); }

QString emplacementReglageCommun() { return QDir::toNativeSeparators(reglagesCommuns().fileName()); }

QString emplacementReglageLu()
{
    QSettings compte = reglagesDuCompte();
    // With fallbacks on, contains would also find the computer's key and the account's file would
    // be named for a value it does not hold.
    compte.setFallbacksEnabled(false);
    if (!compte.contains(cleReglage) && reglagesCommuns().contains(cleReglage))
        return emplacementReglageCommun();
    // Also the answer when neither place has the key: the account's file is where a teacher would
    // add it.
    return emplacementReglage();
}

QString aide()
{
    // The five values go in through one arg call, which fills each numbered place wherever it is
    // repeated and does not search the inserted text again: a path containing « %2 » stays whole.
    // The exit codes listed at the end have to stay in step with the code set in erreur.
    return QStringLiteral(
               "Utilisation : suites [OPTION]...\n"
               "Compléter des suites numériques : un exercice de suites de nombres\n"
               "pour l'école primaire.\n"
               "\n"
               "Options :\n"
               "  --classe DOSSIER        utilise la classe gardée dans DOSSIER, le dossier de\n"
               "                          la classe (par exemple sur une clé USB ou un partage\n"
               "                          réseau)\n"
               "  --exporter FICHIER.csv  écrit le tableau de la classe dans FICHIER.csv (et\n"
               "                          toutes les parties dans FICHIER-parties.csv) sans\n"
               "                          ouvrir de fenêtre ; .csv est ajouté s'il manque\n"
               "  --rapport FICHIER.pdf   écrit les bilans en PDF (A4) sans ouvrir de fenêtre,\n"
               "                          même sans écran : le bilan de la classe, puis une\n"
               "                          page par élève ; .pdf est ajouté s'il manque\n"
               "  --periode PÉRIODE       les parties prises par --exporter et --rapport :\n"
               "                          tout (par défaut), semaine (depuis lundi), mois\n"
               "                          (depuis le 1er), classe (les dates de « Cette\n"
               "                          période » choisies dans le tableau de la classe),\n"
               "                          depuis:JJ/MM/AAAA, ou JJ/MM/AAAA:JJ/MM/AAAA\n"
               "  --depuis-menu           lancé par l'entrée de menu : la classe habituelle est\n"
               "                          %4 dans votre dossier personnel, quel que soit le\n"
               "                          dossier de lancement\n"
               "  -h, --help              affiche cette aide et quitte\n"
               "  -v, --version           affiche la version et quitte\n"
               "\n"
               "Dossier de la classe :\n"
               "  C'est le dossier qui contient les fichiers des élèves et leur\n"
               "  sous-dossier Param. Sans l'option --classe, suites prend celui du\n"
               "  réglage %1 s'il est donné, sinon %2 sous le dossier de lancement\n"
               "  (depuis le menu : %2 dans votre dossier personnel).\n"
               "  L'export se lance aussi dans le dossier de la classe lui-même (reconnu\n"
               "  à son sous-dossier Param ou .classe, ou à son chemin qui finit par\n"
               "  %4) ; le fichier CSV est alors écrit à côté de ce dossier, car\n"
               "  dedans il serait pris pour un élève.\n"
               "  Le réglage se trouve dans %3 :\n"
               "  section [General], une ligne %1=/chemin/du/dossier\n"
               "  (~ y désigne votre dossier personnel). Le même réglage écrit dans\n"
               "  %5 vaut pour tous les comptes de l'ordinateur\n"
               "  qui n'ont pas le leur.\n"
               "  Un dossier choisi par l'option ou le réglage doit exister et être\n"
               "  accessible en écriture ; il est alors indiqué dans le titre de la fenêtre.\n"
               "  L'aide complète s'ouvre dans la fenêtre par la touche F1.\n"
               "\n"
               "Code de sortie : 0 si tout va bien ; 1 si --exporter ou --rapport n'a pas\n"
               "pu écrire son fichier (dossier des élèves absent, fichier placé dans le\n"
               "dossier des élèves, disque plein, droits manquants) ; 2 si une option ou\n"
               "le dossier de la classe est incorrect. Le message dit quoi faire.")
        .arg(cleReglage, DossierClasse::habituel, emplacementReglage(), QStringLiteral("Eleves/VORLAN"),
             emplacementReglageCommun());
}

QString version()
{
    return QStringLiteral("Suites %1\n"
                          "Compléter des suites numériques.\n"
                          "Licence GPL-3.0 ou ultérieure : vous pouvez le redistribuer et le "
                          "modifier ; il est fourni sans aucune garantie.")
        .arg(QStringLiteral(SUITES_VERSION));
}

QString legendeDossier(const QString &legende, const DossierClasse &classe, bool parDefaut)
{
    if (parDefaut)
        return legende;
    const QString suite = QStringLiteral(" — Classe : ") + QDir::toNativeSeparators(classe.racine());
    // Passing a legend that already names this class changes nothing: the class is not added
    // twice. The name of another class would stay in front of the new one, so callers pass the
    // bare legend after a change of class.
    return legende.endsWith(suite) ? legende : legende + suite;
}

bool chargerTraductionQt(QTranslator &traducteur)
{
    // The folder beside the program is tried first, then Qt's own; the second is not read if the
    // first loads, and the result is false when neither does. The translator is only filled here:
    // it takes effect once the caller installs it, and must live as long as it is in use.
    return traducteur.load(QStringLiteral("qtbase_fr"), QCoreApplication::applicationDirPath() + QStringLiteral("/translations"))
           || traducteur.load(QStringLiteral("qtbase_fr"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

} // namespace ligneCommande
