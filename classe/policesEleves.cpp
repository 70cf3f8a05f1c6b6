#include "classe/policesEleves.h"

#include "commun/erreur.h"
#include "classe/reglagesClasse.h"

#include <QDir>

namespace {

// A family never holds the separator of the file's lines.
constexpr QLatin1Char separateur(';');

} // namespace

PolicesEleves::PolicesEleves(const DossierClasse &classe) : m_chemin(classe.interne() + QStringLiteral("polices.ini"))
{
}

QString PolicesEleves::policeDe(const QString &nom) const { return reglagesClasse::lireParEleve(m_chemin).value(nom); }

void PolicesEleves::retenir(const QString &nom, const QString &famille) const
{
    if (nom.contains(QLatin1Char('\r')) || nom.contains(QLatin1Char('\n')) || famille.contains(separateur))
        throw ErreurSuites(QStringLiteral("La police de « %1 » ne peut pas être retenue dans le fichier « %2 » : "
                                          "le nom ou la police contient un caractère interdit. "
                                          "Choisissez une autre police.")
                               .arg(nom, QDir::toNativeSeparators(m_chemin)));
    // Nothing is written when the face is already the pupil's: choosing a
    // pupil does not rewrite the file.
    if (policeDe(nom) == famille)
        return;
    reglagesClasse::modifierParEleve(m_chemin, [&](QMap<QString, QString> &polices) {
        if (polices.value(nom) == famille)
            return false;
        polices.insert(nom, famille);
        return true;
    });
}
