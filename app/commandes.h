#pragma once
// What the commands and the parameter panel share.

#include "app/etatJeu.h"

// The pupil in play has a pupil file: a regular file directly in the pupils
// folder (a name with a path separator names none).
bool fichierEleveExiste(const EtatJeu &etat);
