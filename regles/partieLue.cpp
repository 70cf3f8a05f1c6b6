#include "regles/partieLue.h"

QString libelleSens(const PartieLue &p)
{
    switch (p.sens) {
    case PartieLue::Sens::Croissante:
        return QStringLiteral("croissante");
    case PartieLue::Sens::Decroissante:
        return QStringLiteral("décroissante");
    case PartieLue::Sens::Inconnu:
        break;
    }
    return p.suiteTexte;
}
