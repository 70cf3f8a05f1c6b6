#pragma once
// A step a share refuses for a moment (another PC has the file open, a FUSE
// client lets go of a file a little after it was closed) is tried again, a
// little later, within a bound: never for ever.

#include <chrono>
#include <functional>

namespace reessai {

// Between two tries: a save or a read takes milliseconds.
inline constexpr std::chrono::milliseconds pause{20};
// How long a refused rename or removal of a save is tried again.
inline constexpr std::chrono::milliseconds pourUneSauvegarde{3000};

// Runs `essai` until it says it is done (true), or until `duree` has passed,
// with `pause` between two tries; `essai` runs at least once. Returns what
// the last try said.
bool jusquA(std::chrono::milliseconds duree, const std::function<bool()> &essai);
// The same, bounded by a number of tries rather than a time: for a step
// whose own length varies (a read over a share takes longer than its pause).
bool auPlus(int essais, const std::function<bool()> &essai);

} // namespace reessai
