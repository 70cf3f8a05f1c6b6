// Splitting a file's text into lines: whatever the bytes, the lines written
// back with CR LF split into the same lines.

#include "commun/fichierTexte.h"
#include "entree.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *octets, size_t taille)
{
    const QStringList lignes = fichierTexte::decouper(texteDe(octets, taille));
    for (const QString &l : lignes)
        EXIGER(!l.contains(QLatin1Char('\r')) && !l.contains(QLatin1Char('\n')));
    QString ecrit;
    for (const QString &l : lignes)
        ecrit += l + QStringLiteral("\r\n");
    EXIGER(fichierTexte::decouper(ecrit) == lignes);
    return 0;
}
