#pragma once
// The plain message box and the error box of a handler step that failed.
// Tests install a recorder so that nothing ever waits on a modal box.

#include <QString>
#include <functional>

class QWidget;

namespace boites {

enum class Boite { Message, Erreur };

// Receives every box instead of the screen. Returns nothing: a box has only OK.
using Recepteur = std::function<void(Boite, const QString &texte)>;

// Lines of a message are separated by character 13 (commun/messages).
void message(QWidget *parent, const QString &texte);
void erreur(QWidget *parent, const QString &texte);

// The text a box shows: a long line is cut and too many lines end with
// « … », so that no box is ever taller than a screen (a file's name runs
// long, an error may carry a system's text).
QString texteDeBoite(const QString &texte);
inline constexpr int lignesDeBoiteMax = 15;
inline constexpr int caracteresDeBoiteMax = 1000;

// Replaces the real boxes (nullptr puts them back); returns the previous one.
Recepteur remplacer(Recepteur recepteur);

// Runs one handler. A failing step stops the handler there, the error box says
// why, and the program goes on: no exception ever reaches Qt's event loop.
void executer(QWidget *parent, const std::function<void()> &gestionnaire);
// The handler wrapped in that guard, ready to connect to a signal or an event.
std::function<void()> garde(QWidget *parent, std::function<void()> gestionnaire);

} // namespace boites
