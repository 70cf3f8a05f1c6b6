#!/usr/bin/env python3
"""The folders of the program stand on each other: each may include only the
folders below it in COUCHES, never one above, and no two files may include
each other, even through others. Prints each include that breaks this with its
file and line, and each cycle, then exits 1; exits 0 when the floors hold."""

import re
import sys
from pathlib import Path

# The ground first: a folder sees itself and the folders before it.
COUCHES = ["commun", "regles", "classe", "jeu", "ecrans", "enseignant", "fenetre"]

INCLUSION = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def fichiers(racine: Path):
    for couche in COUCHES:
        for chemin in sorted((racine / couche).glob("*")):
            if chemin.suffix in (".h", ".cpp"):
                yield chemin


def inclusions(chemin: Path):
    with chemin.open(encoding="utf-8") as f:
        for numero, ligne in enumerate(f, 1):
            m = INCLUSION.match(ligne)
            if m:
                yield numero, m.group(1)


def cycles(graphe):
    """Every cycle found by a depth-first walk, each as a list of files."""
    trouves, etat, pile = [], {}, []

    def visiter(n):
        etat[n] = 1
        pile.append(n)
        for m in sorted(graphe.get(n, ())):
            if etat.get(m) == 1:
                trouves.append(pile[pile.index(m):] + [m])
            elif m not in etat:
                visiter(m)
        pile.pop()
        etat[n] = 2

    for n in sorted(graphe):
        if n not in etat:
            visiter(n)
    return trouves


def verifier(racine: Path):
    fautes = []
    graphe = {}
    rang = {c: i for i, c in enumerate(COUCHES)}
    for chemin in fichiers(racine):
        relatif = chemin.relative_to(racine).as_posix()
        dossier = relatif.split("/")[0]
        # A file and its own header are one module: the .cpp's include of its .h is no edge.
        module = relatif.rsplit(".", 1)[0]
        for numero, cible in inclusions(chemin):
            haut = cible.split("/")[0]
            if haut not in rang:
                fautes.append(f"{relatif}:{numero}: « {cible} » n'est dans aucune couche connue")
                continue
            if rang[haut] > rang[dossier]:
                fautes.append(f"{relatif}:{numero}: « {cible} » est dans « {haut}/ », au-dessus de « {dossier}/ »")
            cible_module = cible.rsplit(".", 1)[0]
            if cible_module != module:
                graphe.setdefault(module, set()).add(cible_module)
    for cycle in cycles(graphe):
        fautes.append("inclusions en cycle : " + " → ".join(cycle))
    return fautes


def essai():
    """The checker itself on a small tree: one include up a floor, one cycle."""
    import tempfile
    with tempfile.TemporaryDirectory() as d:
        racine = Path(d)
        for couche in COUCHES:
            (racine / couche).mkdir()
        (racine / "commun/a.h").write_text('#include "regles/b.h"\n', encoding="utf-8")
        (racine / "regles/b.h").write_text("\n", encoding="utf-8")
        (racine / "classe/c.h").write_text('#include "classe/d.h"\n', encoding="utf-8")
        (racine / "classe/d.cpp").write_text('#include "classe/d.h"\n#include "classe/c.h"\n', encoding="utf-8")
        (racine / "classe/d.h").write_text("\n", encoding="utf-8")
        fautes = verifier(racine)
    attendues = ["commun/a.h:1: « regles/b.h » est dans « regles/ », au-dessus de « commun/ »",
                 "inclusions en cycle : classe/c → classe/d → classe/c"]
    if fautes != attendues:
        print("le contrôle des couches se trompe :", fautes)
        return 1
    print("le contrôle des couches voit une inclusion vers le haut et un cycle")
    return 0


def main():
    if sys.argv[1:] == ["--essai"]:
        return essai()
    racine = Path(sys.argv[1] if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent)
    fautes = verifier(racine)
    for faute in fautes:
        print(faute)
    if fautes:
        print(f"{len(fautes)} faute(s) dans les couches")
        return 1
    print("Les couches tiennent : " + " < ".join(COUCHES))
    return 0


if __name__ == "__main__":
    sys.exit(main())
