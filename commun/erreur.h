#pragma once
// A step that failed, and the guard that keeps it from leaving a handler.

#include <QString>
#include <functional>
#include <stdexcept>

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

namespace erreur {

// Runs one handler: a failing step stops it there, and the French text of the
// failure goes to signaler; no exception ever reaches Qt's event loop.
// (commun/boites puts that text in an error box over a window.)
void executer(const std::function<void(const QString &)> &signaler, const std::function<void()> &gestionnaire);

} // namespace erreur
