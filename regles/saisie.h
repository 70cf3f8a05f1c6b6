#pragma once
// What a box of the row accepts and how large its figures are drawn, with no
// widget.

#include <QChar>
#include <QString>

// The characters of the two editing keys a box takes: backspace and Enter.
inline constexpr QChar toucheEffacer{8};
inline constexpr QChar toucheEntree{13};

// Digits, the full stop, backspace and carriage return: all a box may take.
bool caractereAdmis(QChar c);

// Replaces a refused character by the null character, which the box drops.
// Tab is left alone: it moves the focus and never reaches the box's text.
void filtrerTouche(QChar &c);

// A text a box or a numeric field may hold, whatever brought it (a paste, a
// drop, an input method): digits and full stops only.
bool texteAdmis(const QString &texte);

// What remains of an inserted text once every character a box refuses is
// dropped.
QString texteFiltre(const QString &texte);

// A key a box lets through: a shortcut (Ctrl or Cmd held: what it may insert,
// AltGr being Ctrl+Alt under Windows, the box's validator checks), an editing
// key (no text, or control characters only: Delete carries 0x7F under X11),
// or a single admitted character. A character outside the basic plane (two
// UTF-16 units) never is.
bool toucheAdmise(const QString &texteTouche, bool raccourci);

// Font size in points of a box holding nbCaracteres characters in a row of
// nbCases boxes: fewer boxes and fewer figures, larger type. An empty box or
// a longer text keeps the size it has.
int taillePolice(int nbCaracteres, int nbCases, int tailleActuelle);

// The size a new box starts at: that of two figures.
int tailleDepart(int nbCases);
