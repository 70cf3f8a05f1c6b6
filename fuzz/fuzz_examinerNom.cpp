// The check of a new pupil's name: a name it accepts can be made into the
// pupil's files, here and on Windows, and shows in the pupils' list as typed.

#include "entree.h"
#include "classe/registre.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *octets, size_t taille)
{
    const QString nom = texteDe(octets, taille);
    const QString eleves = QStringLiteral("/dossier-absent-suites-fuzz/Eleves/VORLAN/");
    for (const bool windows : {false, true}) {
        const registre::Refus r = registre::examinerNom(nom, QStringLiteral("Inscrire nouveau joueur ici."),
                                                        DossierClasse(eleves), windows);
        if (r.refuse)
            continue;
        EXIGER(!nom.isEmpty());
        EXIGER(nom.trimmed() == nom);
        EXIGER(!registre::nomCache(nom));
        EXIGER(!nom.contains(QLatin1Char('/')) && !nom.contains(QLatin1Char('\\')));
        EXIGER(QString::fromUtf8(nom.toUtf8()) == nom);
        // What Windows cannot hold, and what nobody sees, on every system.
        for (const QChar c : QStringLiteral("<>:\"|?*"))
            EXIGER(!nom.contains(c));
        EXIGER(!nom.endsWith(QLatin1Char('.')));
        for (const char32_t c : nom.toUcs4())
            EXIGER(QChar::category(c) != QChar::Other_Format);
    }
    return 0;
}
