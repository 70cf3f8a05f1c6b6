#pragma once
// The texts the program says to the user in a box: several lines are
// separated by character 13, as they were always written; the box turns it
// into a line break (commun/boites).

#include <QChar>
#include <QString>
#include <QStringList>

namespace messages {

inline constexpr QChar finDeLigne{13};

inline QString lignes(const QStringList &morceaux) { return morceaux.join(finDeLigne); }

} // namespace messages
