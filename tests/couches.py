#!/usr/bin/env python3
"""The folders of the program stand on each other: each may include only the
folders it stands on (VOIT), never one above nor a sibling, and no two files
may include each other, even through others. The helpers of the windows in
commun/ (ECRAN) are seen only by the folders that draw. Prints each include
that breaks this with its file and line, and each cycle, then exits 1; exits
0 when the floors hold."""

import re
import sys
from pathlib import Path

# The ground first.
COUCHES = ["commun", "regles", "classe", "jeu", "ecrans", "enseignant", "fenetre"]

# What each folder may include: the floors below it. The teacher's corner
# stands on the class folder beside the game and its screens, and sees
# neither; the window stands on everything.
VOIT = {
    "commun": {"commun"},
    "regles": {"commun", "regles"},
    "classe": {"commun", "regles", "classe"},
    "jeu": {"commun", "regles", "classe", "jeu"},
    "ecrans": {"commun", "regles", "classe", "jeu", "ecrans"},
    "enseignant": {"commun", "regles", "classe", "enseignant"},
    "fenetre": set(COUCHES),
}

# The modules of commun/ that draw or show (boxes, shapes, the layout
# vocabulary, announcements, fonts): built apart from the ground, with the
# widgets, and seen only by these folders and by each other.
ECRAN = {"annonces", "boites", "couleur", "evenements", "forme", "labelDessin", "miseEnForme",
         "policesAbsentes", "premiereImage", "progression"}
DESSINENT = {"ecrans", "enseignant", "fenetre"}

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

    def ecran(module):
        dossier, _, nom = module.partition("/")
        return dossier == "commun" and nom in ECRAN

    for chemin in fichiers(racine):
        relatif = chemin.relative_to(racine).as_posix()
        dossier = relatif.split("/")[0]
        # A file and its own header are one module: the .cpp's include of its .h is no edge.
        module = relatif.rsplit(".", 1)[0]
        for numero, cible in inclusions(chemin):
            haut = cible.split("/")[0]
            if haut not in VOIT:
                fautes.append(f"{relatif}:{numero}: « {cible} » n'est dans aucune couche connue")
                continue
            if haut not in VOIT[dossier]:
                fautes.append(f"{relatif}:{numero}: « {cible} » est dans « {haut}/ », que « {dossier}/ » ne voit pas")
            elif ecran(cible.rsplit(".", 1)[0]) and not ecran(module) and dossier not in DESSINENT:
                fautes.append(f"{relatif}:{numero}: « {cible} » dessine, et « {dossier}/ » ne dessine pas")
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
        (racine / "enseignant/e.h").write_text('#include "jeu/f.h"\n', encoding="utf-8")
        (racine / "jeu/f.h").write_text('#include "commun/forme.h"\n', encoding="utf-8")
        (racine / "commun/forme.h").write_text("\n", encoding="utf-8")
        fautes = verifier(racine)
    attendues = ["commun/a.h:1: « regles/b.h » est dans « regles/ », que « commun/ » ne voit pas",
                 "jeu/f.h:1: « commun/forme.h » dessine, et « jeu/ » ne dessine pas",
                 "enseignant/e.h:1: « jeu/f.h » est dans « jeu/ », que « enseignant/ » ne voit pas",
                 "inclusions en cycle : classe/c → classe/d → classe/c"]
    if fautes != attendues:
        print("le contrôle des couches se trompe :", fautes)
        return 1
    print("le contrôle des couches voit une inclusion vers le haut, vers un voisin, un dessin hors des écrans "
          "et un cycle")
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
    print("Les couches tiennent : commun < regles < classe < jeu < ecrans ; classe < enseignant ; "
          "ecrans, enseignant < fenetre")
    return 0


if __name__ == "__main__":
    sys.exit(main())
