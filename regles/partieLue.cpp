/*
 * Words a game's direction, falling back on the line's own text.
 */
#include "regles/partieLue.h"

QString libelleSens(const PartieLue &p) { return p.sens ? sens::mot(*p.sens) : p.suiteTexte; }
