#include "commun/annonces.h"

#include <QWidget>
#include <utility>

namespace annonces {
namespace {

void envoyerAQt(QObject *objet, QAccessible::Event genre)
{
    QAccessibleEvent evenement(objet, genre);
    QAccessible::updateAccessibility(&evenement);
}

Envoi &envoi()
{
    static Envoi e = envoyerAQt;
    return e;
}

} // namespace

Envoi remplacerEnvoi(Envoi nouvel)
{
    return std::exchange(envoi(), nouvel ? std::move(nouvel) : Envoi(envoyerAQt));
}

void annoncerNom(QWidget *w, const QString &nom)
{
    if (w->accessibleName() == nom)
        return;
    w->setAccessibleName(nom);
    envoi()(w, QAccessible::NameChanged);
}

void annoncerDescription(QWidget *w, const QString &description)
{
    if (w->accessibleDescription() == description)
        return;
    w->setAccessibleDescription(description);
    envoi()(w, QAccessible::DescriptionChanged);
}

} // namespace annonces
