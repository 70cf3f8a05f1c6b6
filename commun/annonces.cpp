#include "commun/annonces.h"

#include <QAccessibleWidget>
#include <QElapsedTimer>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <utility>

namespace annonces {
namespace {

const char *const cleNom = "annonces_nom";
const char *const cleDescription = "annonces_description";
const char *const cleRole = "annonces_role";
const char *const cleNotification = "annonces_notification";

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

// A control whose name and description are read from it when asked: Qt's
// own setters tell assistive tools of every change, which the clock's ticks
// would fill, and a name sent that way would be sent twice.
class Silencieux : public QAccessibleWidget
{
public:
    Silencieux(QWidget *w, QAccessible::Role role) : QAccessibleWidget(w, role) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Description)
            return widget()->property(cleDescription).toString();
        if (t == QAccessible::Name && widget()->property(cleNom).isValid())
            return widget()->property(cleNom).toString();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface *fabrique(const QString &, QObject *objet)
{
    if (!objet || !objet->isWidgetType())
        return nullptr;
    auto *w = static_cast<QWidget *>(objet);
    if (w->property(cleNotification).toBool())
        return new QAccessibleWidget(w, QAccessible::Notification);
    if (w->property(cleRole).isValid())
        return new Silencieux(w, QAccessible::Role(w->property(cleRole).toInt()));
    return nullptr;
}

void installerFabrique()
{
    static const bool installee = [] {
        QAccessible::installFactory(fabrique);
        return true;
    }();
    Q_UNUSED(installee);
}

// The interface Qt made before the control was marked goes; the next one asked comes from fabrique().
void refaireInterface(QWidget *w)
{
    if (QAccessibleInterface *i = QAccessible::queryAccessibleInterface(w))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(i));
}

// The control's name and description are from now on read by Silencieux, in its role.
void rendreSilencieux(QWidget *w)
{
    installerFabrique();
    if (w->property(cleRole).isValid())
        return;
    const QAccessibleInterface *i = QAccessible::queryAccessibleInterface(w);
    w->setProperty(cleRole, int(i ? i->role() : QAccessible::Client));
    w->setProperty(cleDescription, w->accessibleDescription());
    refaireInterface(w);
}

QPointer<QWidget> &notification()
{
    static QPointer<QWidget> n;
    return n;
}

QStringList &aDire()
{
    static QStringList textes;
    return textes;
}

// What waits for the screen reader to be silent, in order.
struct Action
{
    QPointer<QObject> contexte;
    std::function<void()> faire;
};
QList<Action> &actions()
{
    static QList<Action> a;
    return a;
}

qint64 horlogeReelle()
{
    static QElapsedTimer t;
    if (!t.isValid())
        t.start();
    return t.elapsed();
}

Horloge &horloge()
{
    static Horloge h = horlogeReelle;
    return h;
}

// When the screen reader is silent again, on horloge().
qint64 &finParole()
{
    static qint64 fin = 0;
    return fin;
}

// A screen reader at its usual rate says about 13 characters a second.
constexpr int msParCaractere = 75;

void dire();
void reprendre();

// The one timer of what waits, beside the notification.
QTimer *minuterie()
{
    static QPointer<QTimer> t;
    if (!t && notification()) {
        t = new QTimer(notification());
        t->setSingleShot(true);
        QObject::connect(t, &QTimer::timeout, t, reprendre);
    }
    return t;
}

void planifier()
{
    if (QTimer *t = minuterie())
        t->start(int(std::clamp<qint64>(finParole() - horloge()(), 0, 60'000)));
}

void executerActions()
{
    const QList<Action> a = std::exchange(actions(), {});
    for (const Action &action : a)
        if (action.contexte)
            action.faire();
}

void reprendre()
{
    if (horloge()() < finParole()) {
        planifier();
        return;
    }
    // What was announced first, then what waits to follow it.
    if (!aDire().isEmpty())
        dire();
    else
        executerActions();
    if (!aDire().isEmpty() || !actions().isEmpty())
        planifier();
}

void dire()
{
    QWidget *n = notification();
    const QString texte = aDire().join(QLatin1Char(' '));
    aDire().clear();
    if (!n || texte.isEmpty())
        return;
    // Its name is what it says: Qt's own event for it goes to a control
    // without the keyboard, which screen readers leave unsaid.
    n->setAccessibleName(texte);
    // A notification that shows is spoken at once.
    envoi()(n, QAccessible::ObjectShow);
    parleDeja(texte);
}

} // namespace

Envoi remplacerEnvoi(Envoi nouvel)
{
    return std::exchange(envoi(), nouvel ? std::move(nouvel) : Envoi(envoyerAQt));
}

void installer(QWidget *fenetre)
{
    installerFabrique();
    auto *n = new QWidget(fenetre);
    n->setObjectName(QStringLiteral("Annonce"));
    n->setFocusPolicy(Qt::NoFocus);
    n->setProperty(cleNotification, true);
    n->hide();
    refaireInterface(n);
    notification() = n;
    aDire().clear();
    actions().clear();
    finParole() = horloge()();
}

QWidget *porteVoix() { return notification(); }

void annoncer(const QString &texte)
{
    if (texte.isEmpty() || !notification())
        return;
    aDire().append(texte);
    planifier();
}

int dureeParole(const QString &texte) { return int(texte.size()) * msParCaractere; }

void parleDeja(const QString &texte)
{
    finParole() = std::max(finParole(), horloge()() + dureeParole(texte));
}

void apresParole(QObject *contexte, std::function<void()> action)
{
    if (!minuterie() || (horloge()() >= finParole() && aDire().isEmpty() && actions().isEmpty())) {
        action();
        return;
    }
    actions().append({contexte, std::move(action)});
    planifier();
}

void finirAttente()
{
    for (int tour = 0; tour < 100 && (!aDire().isEmpty() || !actions().isEmpty()); ++tour) {
        if (!aDire().isEmpty())
            dire();
        executerActions();
    }
    finParole() = horloge()();
    if (QTimer *t = minuterie())
        t->stop();
}

Horloge remplacerHorloge(Horloge nouvelle)
{
    return std::exchange(horloge(), nouvelle ? std::move(nouvelle) : Horloge(horlogeReelle));
}

void annoncerNom(QWidget *w, const QString &nom)
{
    rendreSilencieux(w);
    if (QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name) == nom)
        return;
    w->setProperty(cleNom, nom);
    envoi()(w, QAccessible::NameChanged);
}

void decrire(QWidget *w, const QString &description)
{
    rendreSilencieux(w);
    w->setProperty(cleDescription, description);
}

} // namespace annonces
