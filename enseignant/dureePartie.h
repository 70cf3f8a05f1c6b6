#pragma once
// How long a pupil's games last: as designed, longer (the clock ticks more
// slowly), or with no clock at all, the game then ending after a number of
// rows. Kept per pupil in the class folder's hidden settings, never in the
// pupil's or parameter file.

#include <QHash>
#include <QString>

struct DureePartie
{
    enum class Mode { Normale, UneEtDemie, Double, SansHorloge };
    Mode mode = Mode::Normale;
    int rangees = 0; // without clock: the rows that end the game

    static constexpr int rangeesMin = 1;
    static constexpr int rangeesMax = 200;
    static constexpr int rangeesParDefaut = 10;

    // The clock's interval for a game: the designed interval (level tick and
    // bonus) times 1, 1.5 or 2. Without clock the clock does not end the game.
    int intervallePour(int intervalle) const;
    // The game is over: 100 ticks with a clock, the rows found right without.
    bool finie(int ticsJeu, int rangeesFaites) const;
    // Share of the gauge to draw, in hundredths: ticks or rows done.
    int avancement(int ticsJeu, int rangeesFaites) const;

    // For the teacher: « Normale », « × 1,5 », « × 2 », « Sans horloge, 12 rangées ».
    QString libelle() const;

    bool operator==(const DureePartie &) const = default;
};

// The store of a class: one line per pupil whose games are not of normal length.
class DureesClasse
{
public:
    explicit DureesClasse(const QString &dossierEleves);

    QString chemin() const { return m_chemin; }

    // Normal for a pupil without a line, and when the file is missing or a
    // line cannot be read (the game then stays as designed).
    DureePartie dureePour(const QString &nom) const;
    // Throws ErreurSuites naming the file; the previous file is then untouched.
    void definirDuree(const QString &nom, const DureePartie &duree);
    // Every pupil whose games are not of normal length, read once.
    QHash<QString, DureePartie> toutes() const;

private:

    QString m_chemin;
};

namespace dureePartie {

inline constexpr int ticsParPartie = 100;

// The text of a line of the file, and back; false when the text is not one.
QString versTexte(const DureePartie &d);
bool depuisTexte(const QString &texte, DureePartie &d);

} // namespace dureePartie
