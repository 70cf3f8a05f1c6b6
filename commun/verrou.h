#pragma once
// One save at a time for each file of the class folder, across every copy of
// the program that shares that folder (several PCs on a network share). The
// lock is a folder in the hidden working folder beside the file: making a
// folder is the one step that fails on every file system (SMB shares
// included) when the name is taken, where a file made "only if new" is not
// on some network file systems. Inside it, a small file says who took it
// (process, program, computer, the computer's own id, its start).

#include <QString>

#include <chrono>
#include <system_error>

class Verrou
{
public:
    // Takes the lock of this file, waiting for a live holder up to attente();
    // throws ErreurSuites naming the file and saying what to do. A lock left
    // by a program that is gone is taken over: on this PC as soon as its
    // process is gone (or the PC restarted), from another PC only once it is
    // older than ageAbandon by the disk's own clock, an empty one once older
    // than ageIllisible.
    explicit Verrou(const QString &cheminFichier);
    ~Verrou();
    Verrou(const Verrou &) = delete;
    Verrou &operator=(const Verrou &) = delete;

    // Where the lock of this file lives: its working folder's "verrous"
    // folder, under the file's own name, so whatever name fits the file fits
    // its lock, and the pupil listing (which passes over folders) never sees it.
    static QString chemin(const QString &cheminFichier);
    // The longest path the lock uses: the file saying who holds it.
    static QString cheminLePlusLong(const QString &cheminFichier);

    // Longer than any save can take, even on a slow share.
    static constexpr std::chrono::minutes ageAbandon{10};
    // Far longer than a live program takes to write who it is into its lock.
    static constexpr std::chrono::seconds ageIllisible{3};

    // How long a live holder is waited for; tests shorten it. Returns the
    // previous wait.
    static std::chrono::milliseconds remplacerAttente(std::chrono::milliseconds attente);
    static std::chrono::milliseconds attente();

    // Who this PC is, as written in a lock: its name and the system's own id
    // of the machine. Both must match for a lock to be judged as this PC's
    // (PCs copied from one image share an id, two PCs may share a name).
    struct Poste
    {
        QString nom;
        QByteArray id;
        QByteArray demarrage; // changes at each start of the PC
        bool operator==(const Poste &) const = default;
    };
    static Poste posteActuel();

private:
    // False when taken, or (passager set) refused for a moment by the share.
    bool prendre(std::error_code &passager);
    bool reprendreSiAbandonne();

    QString m_fichier;
    QString m_verrou;
    QString m_infos; // the file saying who holds it, once held
};
