#pragma once
// The end of the program, asked for by a command ("Quitter").

#include <functional>

namespace terminaison {

// Ends the program: the event loop returns. Tests replace it to see the call.
void terminer();
std::function<void()> remplacer(std::function<void()> fin);

} // namespace terminaison
