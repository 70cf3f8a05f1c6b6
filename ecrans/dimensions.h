#pragma once
// How wide the window and its six wide children are on a given screen.

#include <array>

// As designed, for a screen of 1024 pixels: the window, Entree, Memo1,
// Param, GroupBox1, Panel1 and gauge, in that order.
inline constexpr std::array<int, 7> largeurs{1000, 985, 608, 980, 966, 945, 326};

// Screens wider than 1024 pixels widen the window by (width - 1054); screens of
// 1025 to 1053 pixels therefore narrow it a little, as designed.
constexpr int largeurEnPlus(int largeurEcran)
{
    return largeurEcran > 1024 ? largeurEcran - 1054 : 0;
}

// Window, Entree, Memo1, Param, GroupBox1, Panel1, gauge, in that order.
constexpr std::array<int, 7> largeursPour(int largeurEcran)
{
    std::array<int, 7> l = largeurs;
    for (int &x : l)
        x += largeurEnPlus(largeurEcran);
    return l;
}
