#pragma once
// The faces the chooser of the boxes' font offers: only those that draw the
// ten digits as digits (a symbol face would turn the row into pictures), the
// faces made for young readers first, then the designed ones, then the rest,
// each family once.

#include <QStringList>

namespace polices {

// Faces drawn for reading: offered first when installed.
inline const QStringList lisibles{QStringLiteral("Andika"), QStringLiteral("OpenDyslexic")};
// The faces the window was drawn with.
inline const QStringList dessinees{QStringLiteral("Arial"), QStringLiteral("Times New Roman")};

// The family as the pupil knows it: Qt names a family installed by several
// foundries "Foo [foundry]", once for each.
QString sansFonderie(const QString &famille);

// The family has a Latin writing system, draws 0 to 9 from its own glyphs,
// and those glyphs have the shapes of digits (a dingbat face maps pictures
// to the digits' codes).
bool dessineChiffres(const QString &famille);

// Readable faces, then designed faces, then the others sorted without regard
// to case; each family once, without its foundry.
QStringList ordonner(const QStringList &familles);

// The installed families that draw digits, in the chooser's order. Opens
// every installed face: called when the chooser is first opened, never at
// start-up.
QStringList proposees();

} // namespace polices
