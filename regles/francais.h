#pragma once
// French around a pupil's name, one rule for every title and sentence:
// « Progression d'Émile », « Durée des parties de Hugo ».

#include <QString>

namespace francais {

// « de » or « d' » followed by the name. Elided before a vowel, accented or
// not (d'Émile, d'Agathe, d'Œdipe), and before a y that a consonant follows
// (d'Yves, but de Yanis). Never before h: whether an h is mute depends on the
// name (d'Hélène, de Hugo), and « de » before an h is never taken for a
// spelling fault. A name that starts with no letter keeps « de ».
QString de(const QString &nom);

} // namespace francais
