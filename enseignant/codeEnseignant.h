#pragma once
// The teacher's code keeps pupils out of the teacher's commands. It is
// optional; only a salted, many times repeated SHA-256 of it is kept, in the
// class folder's hidden settings, never the code itself.

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

class QWidget;

class CodeEnseignant
{
public:
    explicit CodeEnseignant(const QString &dossierEleves);

    QString chemin() const { return m_chemin; }

    // A code is set. A settings file that cannot be read counts as a code
    // set: a pupil who damages the file does not open the commands.
    bool codeDefini() const;
    // True when no code is set, or when this is the code.
    bool verifierCode(const QString &code) const;
    // Sets or changes the code; false, and nothing written, when a code is set
    // and ancien is not it, or when nouveau is empty. Throws ErreurSuites
    // naming the file when it cannot be written.
    bool definirCode(const QString &ancien, const QString &nouveau);
    // Removes the code; false when ancien is not it. Throws as above.
    bool retirerCode(const QString &ancien);
    // Why the settings file cannot be read, for the teacher; empty when it can.
    QString probleme() const;

    static constexpr int iterations = 100000;
    static QByteArray empreinte(const QByteArray &sel, const QString &code, int iterations);

private:
    struct Reglages
    {
        QByteArray sel, empreinte;
        int iterations = 0;
        bool lisible = true;
    };
    Reglages lire() const;
    void ecrire(const Reglages &r);

    QString m_chemin;
};

namespace codeEnseignant {

// Asks the code: the question, then the text typed, or nothing when the
// teacher gave up. Tests replace it so that nothing waits on a dialog.
using Demande = std::function<std::optional<QString>(QWidget *parent, const QString &question)>;
Demande remplacerDemande(Demande demande);

// True at once when no code is set (the commands behave as designed);
// otherwise asks it, and says so in a message box when it is wrong.
bool demanderCode(QWidget *parent, const CodeEnseignant &code);

} // namespace codeEnseignant
