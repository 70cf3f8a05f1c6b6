#pragma once
// One save at a time for each file of the class folder, across every copy of
// the program that shares that folder (several PCs on a network share). The
// lock is a small file in the hidden working folder beside the file, holding
// who took it (process, program, computer).

#include <QString>

#include <chrono>
#include <memory>

class QLockFile;

class Verrou
{
public:
    // Takes the lock of this file, waiting for a live holder up to attente();
    // throws ErreurSuites naming the file and saying what to do. A lock left
    // by a program that is gone is taken over: on this PC as soon as its
    // process is gone, from another PC only once it is older than ageAbandon
    // by the disk's own clock, an empty one once older than ageIllisible.
    explicit Verrou(const QString &cheminFichier);
    ~Verrou();
    Verrou(const Verrou &) = delete;
    Verrou &operator=(const Verrou &) = delete;

    // Where the lock of this file lives: its working folder's "verrous"
    // folder, under the file's own name, so whatever name fits the file fits
    // its lock, and the pupil listing (which passes over folders) never sees it.
    static QString chemin(const QString &cheminFichier);

    // Longer than any save can take, even on a slow share.
    static constexpr std::chrono::minutes ageAbandon{10};
    // Far longer than a live program takes to write who it is into its lock.
    static constexpr std::chrono::seconds ageIllisible{3};

    // How long a live holder is waited for; tests shorten it. Returns the
    // previous wait.
    static std::chrono::milliseconds remplacerAttente(std::chrono::milliseconds attente);
    static std::chrono::milliseconds attente();

private:
    bool abandonne() const;

    QString m_fichier;
    std::unique_ptr<QLockFile> m_verrou;
};
