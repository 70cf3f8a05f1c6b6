/*
 * Builds the paths of a class folder and decides whether a folder chosen by the user can be one.
 * Paths are made by joining text to a root that ends with '/', while comparison and display go
 * through the absolute, cleaned form. The choice rests on estUneClasse, which classeAutour applies
 * to the folders above and classesDedans to those below; refusCommeClasse turns what they find
 * into a message.
 */
#include "classe/dossierClasse.h"

#include "commun/fichierTexte.h"
#include "commun/plateforme.h"

#include <QDir>
#include <QFileInfo>

DossierClasse DossierClasse::personnel() { return DossierClasse(plateforme::dossierPersonnel() + QLatin1Char('/') + habituel); }

// The closing '/' is added once here because eleve, param and the others append straight to the
// root: without it, « CM1 » and « Paul » would give « CM1Paul ».
DossierClasse::DossierClasse(const QString &racine)
    : m_racine(racine.endsWith(QLatin1Char('/')) ? racine : racine + QLatin1Char('/'))
{
}

QString DossierClasse::travail() const
{
    return m_racine + QLatin1String(fichierTexte::dossierTravail) + QLatin1Char('/');
}

// Both tests compare the root's text as it was written, unlike memeDossier.
bool DossierClasse::parDefaut() const { return m_racine == habituel || *this == personnel(); }

QString DossierClasse::absolu() const { return QDir::cleanPath(QFileInfo(m_racine).absoluteFilePath()); }

QString DossierClasse::nomAffiche() const { return QDir::toNativeSeparators(absolu()); }

QString DossierClasse::nom() const { return QDir(absolu()).dirName(); }

QString DossierClasse::definition()
{
    return QStringLiteral("celui qui contient les fichiers des élèves et leur sous-dossier Param, "
                          "Eleves/VORLAN si vous n'en avez pas choisi d'autre");
}

bool DossierClasse::estUneClasse(const QString &dossier)
{
    // Cleaning drops a closing '/', which would otherwise defeat the endsWith test below.
    const QString absolu = QDir::cleanPath(QFileInfo(dossier).absoluteFilePath());
    if (!QFileInfo(absolu).isDir())
        return false;
    const DossierClasse d(absolu);
    // An empty Eleves/VORLAN passes by its path alone; any other folder needs Param or .classe in
    // it.
    return absolu.endsWith(QStringLiteral("/Eleves/VORLAN")) || QFileInfo(d.param()).isDir()
        || QFileInfo(d.interne()).isDir();
}

QString DossierClasse::classeAutour(const QString &dossier)
{
    // cdUp comes before the first test, so a class is not reported as lying inside itself. The
    // nearest class above is returned, and the climb ends when cdUp fails, as it does at the root.
    QDir d(QDir::cleanPath(QFileInfo(dossier).absoluteFilePath()));
    while (d.cdUp())
        if (estUneClasse(d.absolutePath()))
            return d.absolutePath();
    return QString();
}

QStringList DossierClasse::classesDedans(const QString &dossier)
{
    const QDir d(dossier);
    QStringList classes;
    // Its own Param folder and hidden folders (removed pupils, archives) are
    // not other classes.
    for (const QString &nom : d.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
        if (nom != QLatin1String("Param") && !nom.startsWith(QLatin1Char('.')) && estUneClasse(d.filePath(nom)))
            classes << nom;
    // This one lies two levels down, out of reach of the listing above. It is left out when Eleves
    // is itself listed as a class.
    if (QFileInfo(d.filePath(QStringLiteral("Eleves/VORLAN"))).isDir() && !classes.contains(QLatin1String("Eleves")))
        classes << QStringLiteral("Eleves/VORLAN");
    return classes;
}

QString DossierClasse::refusCommeClasse(const QString &dossier)
{
    const QString affiche = QDir::toNativeSeparators(QDir::cleanPath(dossier));
    if (const QString autour = classeAutour(dossier); !autour.isEmpty())
        return QStringLiteral("Le dossier « %1 » est à l'intérieur de la classe du dossier « %2 » : ce n'est pas "
                              "une classe. Choisissez le dossier de la classe lui-même, %3.")
            .arg(affiche, QDir::toNativeSeparators(autour), definition());
    if (const QStringList dedans = classesDedans(dossier); !dedans.isEmpty())
        return QStringLiteral("Le dossier « %1 » contient des classes (« %2 ») : ce n'est pas une classe. "
                              "Choisissez le dossier de la classe lui-même, %3.")
            .arg(affiche, QDir::toNativeSeparators(dedans.join(QStringLiteral(" », « "))), definition());
    return QString();
}
