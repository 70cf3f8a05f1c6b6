#pragma once
// A pupil's individual parameter set, by name. The numbers stay the texts the
// teacher typed or the file held ("007" stays "007") until a game is played
// with them (reglesParam::controler). Only the parameter file
// (regles/fichierParam) turns the set into its nine lines and back.

#include "regles/sens.h"

#include <QString>

#include <optional>

struct ParametresIndividuels
{
    // Line 1: "non" plays the levels, "oui" the pupil's own set. Any other
    // text (a hand-edited file) plays the own set too, but a game closed with
    // the window is then recorded as a level game.
    enum class Mode { Niveaux, Individuels, Autre };
    // Line 3 (sens::lettre) is the direction: its letter for increasing,
    // any other text decreasing.

    Mode mode = Mode::Niveaux;
    QString ligne2 = QStringLiteral("1"); // carried along, no role in play
    Sens sens = Sens::Croissant;
    QString ecart = QStringLiteral("1");
    QString nbCases = QStringLiteral("5");
    QString pourcentVides = QStringLiteral("60");
    QString mini = QStringLiteral("0");
    QString maxi = QStringLiteral("99");
    bool operateur = true; // line 9: "oui" shows the operator label
    // Lines 1, 3 and 9 as a hand-edited file spelt them when they were not the
    // program's own words: written back as they were read.
    struct Ecrits
    {
        std::optional<QString> mode, sens, operateur;
        bool operator==(const Ecrits &) const = default;
    } autrement;

    bool individuels() const { return mode != Mode::Niveaux; }
    bool operator==(const ParametresIndividuels &) const = default;
};
