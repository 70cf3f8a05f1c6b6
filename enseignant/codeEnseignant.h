#pragma once
// The teacher's code keeps pupils out of the teacher's commands. It is
// optional; only a salted, many times repeated SHA-256 of it is kept, in the
// class folder's hidden settings (classe/reglagesCode), never the code itself.

#include "classe/dossierClasse.h"
#include <QByteArray>
#include <QString>

#include <chrono>
#include <functional>
#include <optional>

class QWidget;

class CodeEnseignant
{
public:
    explicit CodeEnseignant(const DossierClasse &classe);

    QString chemin() const { return m_chemin; }

    // A code is set. A settings file that cannot be read counts as a code
    // set: a pupil who damages the file does not open the commands.
    bool codeDefini() const;
    // True when no code is set, or when this is the code.
    bool verifierCode(const QString &code) const;
    // Sets or changes the code; false, and nothing written, when a code is set
    // and ancien is not it (judged on the file as it is under its lock), or
    // when nouveau is shorter than longueurMin. Throws ErreurSuites naming the
    // file when it cannot be written.
    bool definirCode(const QString &ancien, const QString &nouveau);
    // Removes the code; false when ancien is not it. Throws as above.
    bool retirerCode(const QString &ancien);
    // Why the settings file cannot be read, for the teacher; empty when it can.
    QString probleme() const;

    static constexpr int iterations = 100000;
    // Four digits fall in minutes even with waits between wrong codes.
    static constexpr int longueurMin = 6;
    static QByteArray empreinte(const QByteArray &sel, const QString &code, int iterations);

private:
    QString m_chemin;
};

// Wrong codes make the next try wait: 1 s after the first, then 2, 4, 8…,
// never more than attenteMax; a right code starts again from nothing. One
// count for the whole run (codeEnseignant::tentatives()), whichever box asked.
class Tentatives
{
public:
    // A monotonic clock; tests give their own, so that nothing waits.
    using Horloge = std::function<std::chrono::milliseconds()>;
    explicit Tentatives(Horloge horloge = {});

    // Whole seconds left before another code may be typed, 0 when it may.
    int attenteRestante() const;
    // After a wrong code; returns the seconds the next try must wait.
    int echec();
    void reussite();

    static constexpr std::chrono::seconds attenteMax{60};

private:
    std::chrono::milliseconds maintenant() const;

    Horloge m_horloge;
    int m_echecs = 0;
    std::chrono::milliseconds m_prochainEssai{0};
};

namespace codeEnseignant {

// Asks the code: the question, then the text typed, or nothing when the
// teacher gave up. Tests replace it so that nothing waits on a dialog.
using Demande = std::function<std::optional<QString>(QWidget *parent, const QString &question)>;
Demande remplacerDemande(Demande demande);

// The count of wrong codes of this run.
Tentatives &tentatives();

// The message for a try made too soon, empty when a code may be typed now.
QString attendre();
// Counts a wrong code and returns texte followed by the wait it brings.
QString codeFaux(const QString &texte);

// True at once when no code is set (the commands behave as designed);
// otherwise asks it, and says so in a message box when it is wrong. While a
// wait after wrong codes runs, nothing is asked and the box says how long.
bool demanderCode(QWidget *parent, const CodeEnseignant &code);

} // namespace codeEnseignant
