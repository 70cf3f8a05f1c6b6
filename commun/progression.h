#pragma once
// A long step of a window (a whole class exported or printed, a new school
// year, a lock another PC holds) run beside the window's thread (aCote),
// with a box that shows, once the step has lasted a moment, what is done and
// how far it has got, and « Annuler » where stopping halfway is safe.

#include "commun/aCote.h"

#include <QString>

#include <functional>

class QProgressDialog;
class QWidget;

namespace progression {

enum class Annulation { Permise, Refusee };

// Runs travail beside the window; false when the user cancelled and travail
// stopped (aCote::Annule), having undone what it began. What else travail
// throws is thrown again here, once the box is gone. Until the box shows,
// the user's input waits; then the box is modal and takes it alone.
bool executer(QWidget *parent, const QString &texte, const std::function<void(aCote::Avancement &)> &travail,
              Annulation annulation);

// The box of a step the window did not start itself (a save waiting for its
// lock): shown at once over parent, busy, without a button; deleted with
// its parent or by the caller.
QProgressDialog *boiteOccupee(QWidget *parent, const QString &texte);

// Tests see each box as it shows (they may press « Annuler » from there);
// nullptr stops. Returns the previous one.
using Temoin = std::function<void(QProgressDialog &boite)>;
Temoin remplacerTemoin(Temoin temoin);

} // namespace progression
