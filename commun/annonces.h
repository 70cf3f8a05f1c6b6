#pragma once
// What a screen reader is told when something changes on its own (the new
// score, a checked box, the end of a game). Every spoken text goes out from
// here; any screen may announce, and nothing here knows the window's screens.

#include <QAccessible>
#include <QString>
#include <functional>

class QWidget;

namespace annonces {

// The notification a screen reader speaks as soon as it shows, placed once
// in the window. Orca speaks a notification that shows; it says nothing of
// a label whose name changes nor of a description change sent by Qt 6.4.
void installer(QWidget *fenetre);
// The notification, or nullptr before installer().
QWidget *porteVoix();

// Says a text aloud once the event under way is handled: what one event
// says (the boxes checked, then the score) is said at once, in that order.
// Orca cuts what it is saying for each notification, so a text coming while
// the previous one is still being said waits for its end (dureeParole):
// never one text cutting another short.
void annoncer(const QString &texte);

// About how long a screen reader takes to say a text, in milliseconds, at
// its usual rate.
int dureeParole(const QString &texte);
// A screen reader is saying this now (the name of a control the program gave
// the keyboard): what is announced next waits for it.
void parleDeja(const QString &texte);
// Runs the action once what is being said has been said: at once in silence.
// A control given the keyboard is said aloud, cutting the sentence short, so
// the keyboard moves after it.
void apresParole(QObject *contexte, std::function<void()> action);
// Says at once what waits, and runs the actions waiting (tests never wait).
void finirAttente();
// The clock the waits are measured on, in milliseconds; tests fix it and get
// the previous one.
using Horloge = std::function<qint64()>;
Horloge remplacerHorloge(Horloge horloge);

// A control's name, told to assistive tools once per change.
void annoncerNom(QWidget *w, const QString &nom);
// A description read when a tool asks, with no event: what changes at each
// tick of the clock must not talk over the game.
void decrire(QWidget *w, const QString &description);

// What sends those changes to assistive tools; a test puts a recorder in
// its place (they are only sent while a tool listens) and gets the previous one.
using Envoi = std::function<void(QObject *, QAccessible::Event)>;
Envoi remplacerEnvoi(Envoi envoi);

} // namespace annonces
