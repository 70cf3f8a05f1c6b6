/*
 * Keeps the two folder paths in use, for pupils and for parameters; definir replaces both together
 * and retablir brings the usual pair back.
 */
#include "app/emplacementClasse.h"

namespace {

const QString elevesHabituel = QStringLiteral("Eleves/VORLAN/");
const QString paramHabituel = QStringLiteral("Eleves/VORLAN/Param/");

QString &elevesCourant()
{
    static QString dossier = elevesHabituel;
    return dossier;
}

QString &paramCourant()
{
    static QString dossier = paramHabituel;
    return dossier;
}

} // namespace

namespace emplacementClasse {

QString eleves() { return elevesCourant(); }
QString param() { return paramCourant(); }

// Compares the texts, so a path without its final slash counts as another folder.
bool parDefaut() { return elevesCourant() == elevesHabituel && paramCourant() == paramHabituel; }

void definir(const QString &eleves, const QString &param)
{
    elevesCourant() = eleves;
    paramCourant() = param;
}

void retablir() { definir(elevesHabituel, paramHabituel); }

} // namespace emplacementClasse
