#pragma once
// The faces the window was designed with ("Times New Roman", "Arial") are
// often missing on Linux, and the desktop's default face may be a generic
// name ("Sans Serif") with no face of its own. Qt then draws a stand-in face,
// but finds it by ranking every installed family against every other one,
// once per face and style asked for: with many fonts installed, that alone
// took longer than the whole window. Each such name is tied here, once, to
// the very face Qt would fall back to, so asking for it finds it at once and
// the screens draw the same faces as before.

#include <QString>
#include <QStringList>

#include <utility>

namespace policesAbsentes {

// The faces the screens ask for by name.
inline const QStringList dessinees{QStringLiteral("Times New Roman"), QStringLiteral("Arial")};

// Ties each family the font database lacks to the first installed face of
// the platform's fallbacks for it, the face Qt would draw; and gives the
// application's default font that face when its family has none of its own.
// Called before any widget is made: a widget takes the default font then.
// Installed families are left as they are. Returns the stand-ins chosen: the
// name asked for, then the installed family.
QList<std::pair<QString, QString>> relier(const QStringList &familles = dessinees);

// A name tied by relier(): QFontDatabase::hasFamily() now finds it, but no
// face of that name is installed.
bool remplacee(const QString &famille);

} // namespace policesAbsentes
