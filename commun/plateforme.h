#pragma once
// The few things the program needs from the desktop besides its window: the
// plain message box and the error box for a handler step that failed. Tests
// install a recorder so that nothing ever waits on a modal box.

#include <QString>
#include <functional>
#include <stdexcept>

class QWidget;

// A step that failed (a file that cannot be written, a text that is not a
// number). Its text is French and is shown to the user as it stands.
class ErreurSuites : public std::runtime_error
{
public:
    explicit ErreurSuites(const QString &texte);
    QString texte() const { return m_texte; }

private:
    QString m_texte;
};

namespace plateforme {

enum class Boite { Message, Erreur };

// Receives every box instead of the screen. Returns nothing: a box has only OK.
using Recepteur = std::function<void(Boite, const QString &texte)>;

// Lines of a message are separated by character 13, as the texts are written.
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
// The same guard for what has no window to put a box on: the French text of
// the failure goes to signaler.
void executer(const std::function<void(const QString &)> &signaler, const std::function<void()> &gestionnaire);

// Whole number in decimal, as typed or stored; anything else is refused with
// a French message naming the text.
int versEntier(const QString &texte);

// Puts a folder's entries on the disk (a rename just made in it), so that
// the new name survives a power cut. Nothing to do on Windows, where the
// file system records renames itself; a folder that cannot be synced (some
// network file systems) is left as the system keeps it.
void synchroniserDossier(const QString &dossier);

// A process of this number runs on this PC (one of another user counts).
bool processusVivant(qint64 pid);

// Asks the file system for the file's size and date as they are on the disk
// now, rather than as this PC last saw them. A network file system may keep
// a file's size for a second (a FUSE client such as smbnetfs does): a file
// another PC has just replaced would then be read cut at its old size. Only
// Linux can be asked that; elsewhere nothing is done.
void rafraichir(const QString &chemin);

} // namespace plateforme

namespace plateforme {

// Ends the program: the event loop returns. Tests replace it to see the call.
void terminer();
std::function<void()> remplacerTerminaison(std::function<void()> terminaison);

} // namespace plateforme
