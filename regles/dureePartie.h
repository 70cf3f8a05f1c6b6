#pragma once
// How long a pupil's games last: as designed, longer (the clock ticks more
// slowly), or with no clock at all, the game then ending after a number of
// rows. Kept per pupil by the class folder (classe/dureesClasse).

#include <QString>

// A share of the game done, in hundredths: none at its start, all of it at
// its end, whatever the game lasts (ticks of its clock, or rows without one).
struct PartFaite
{
    static constexpr int entiere = 100;
    int centiemes = 0;
    bool operator==(const PartFaite &) const = default;
};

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
    // The share of the game done: its ticks, or its rows without clock.
    PartFaite avancement(int ticsJeu, int rangeesFaites) const;

    // For the teacher: « Normale », « × 1,5 », « × 2 », « Sans horloge, 12 rangées ».
    QString libelle() const;
    // For the game screen, from the clock's real interval (level tick, bonus
    // and length): « Durée du jeu : 3 mn 20 s. », « Durée du jeu : sans
    // horloge : 10 rangées. »
    QString annonce(int intervalleHorloge) const;

    bool operator==(const DureePartie &) const = default;
};

namespace dureePartie {

// A game with its clock lasts this many ticks of it, whatever its length
// (a longer game has slower ticks).
inline constexpr int ticsParPartie = 100;
// The pause after a right row lasts this many ticks of the pause timer.
inline constexpr int ticsPause = 3;

// The text of a line of the file, and back; false when the text is not one.
QString versTexte(const DureePartie &d);
bool depuisTexte(const QString &texte, DureePartie &d);

} // namespace dureePartie
