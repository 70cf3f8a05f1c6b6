#!/usr/bin/env python3
# The road of one teacher's rename, from the command of the class table
# (CommandesEleves::renommer) down to the disk, as it runs: gdb stops at
# every function of the program's folders while tst_classeEleves renames a
# pupil, and keeps the stack of the program's frames at each one. A reader's
# walk is made from it (each function read once, a call repeated by a loop
# read once), and for each folder the number of times the walk enters it by
# a call, and the times it climbs back to a higher floor before the command
# returns, once counting the ground (commun) and once taking it as the disk.
#   python3 scripts/trajet.py [BUILD [SOURCES]]    (build/ and the checkout)
# Needs gdb and a RelWithDebInfo build of tst_classeEleves.
import collections, json, os, subprocess, sys, tempfile

DOSSIERS = ["commun", "regles", "classe", "jeu", "ecrans", "enseignant", "fenetre"]
ETAGE = {"commun": 0, "regles": 1, "classe": 2, "jeu": 3, "ecrans": 4, "enseignant": 4, "fenetre": 5}
DEPART = "CommandesEleves::renommer"

def dans_gdb(racine, sortie):
    import gdb
    gdb.execute("set pagination off")
    gdb.execute("set breakpoint pending on")
    gdb.execute("break " + DEPART)
    gdb.execute("run", to_string=True)
    for d in DOSSIERS:
        for f in sorted(os.listdir(os.path.join(racine, d))):
            if f.endswith(".cpp") and "windows" not in f:
                try:
                    gdb.execute("rbreak " + f + ":.", to_string=True)
                except gdb.error:
                    pass

    def pile():
        out, fr = [], gdb.newest_frame()
        while fr is not None:
            fn = fr.function()
            nom = fn.symtab.filename if fn is not None and fn.symtab else ""
            for d in DOSSIERS:
                i = nom.find("/" + d + "/")
                if nom.startswith(d + "/") or i >= 0:
                    out.append((fr.name() or "?", nom[i + 1:] if i >= 0 else nom))
                    break
            if fr.name() and fr.name().startswith(DEPART):
                break
            fr = fr.older()
        return list(reversed(out))

    gdb.FinishBreakpoint(gdb.selected_frame(), internal=True)
    traces = []
    while True:
        gdb.execute("continue", to_string=True)
        try:
            gdb.selected_frame()
        except gdb.error:
            break
        p = pile()
        if not p or not p[0][0].startswith(DEPART):
            break
        # What the table does once told (read the class again) is not the rename.
        if any(n.startswith("FenetreClasse::") for n, _ in p[1:]):
            continue
        traces.append(p)
    json.dump(traces, open(sortie, "w"))
    gdb.execute("kill")

def etage(f): return ETAGE[f.split("/")[0]]

def arbre(traces):
    racine = {"f": None, "fichier": None, "enfants": []}
    pile, prev = [racine], []
    for p in traces:
        p = [tuple(x) for x in p]
        k = 0
        while k < min(len(prev), len(p)) and prev[k] == p[k]:
            k += 1
        del pile[k + 1:]
        for x in p[k:]:
            n = {"f": x[0], "fichier": x[1], "enfants": []}
            pile[-1]["enfants"].append(n)
            pile.append(n)
        prev = p
    return racine["enfants"][0]

def recoller(n):
    # The optimiser turns a function's last call into a jump: the caller's
    # frame is gone from the stacks of what it calls last. Such a call (same
    # file, right after its caller's sibling) goes back under that sibling.
    e, i = n["enfants"], 1
    while i < len(e):
        if e[i - 1]["f"] == "gestionEleves::renommer" and e[i]["fichier"] == e[i - 1]["fichier"]:
            e[i - 1]["enfants"].append(e.pop(i))
        else:
            i += 1
    for c in e:
        recoller(c)

def marche(n, vus, out):
    cle = (n["f"], n["fichier"])
    if cle in vus:
        return out
    vus.add(cle)
    deja = set()
    for e in n["enfants"]:
        if (e["f"], e["fichier"]) in deja:
            continue
        deja.add((e["f"], e["fichier"]))
        out.append((e["fichier"], "appel"))
        marche(e, vus, out)
        out.append((n["fichier"], "retour"))
    return out

def compter(n, titre, sol):
    seq = [(n["fichier"], "appel")] + marche(n, set(), [])
    seq = [x for x in seq if etage(x[0]) >= sol]
    s = [x for i, x in enumerate(seq) if i == 0 or x[0] != seq[i - 1][0]]
    entrees = collections.Counter(f for f, k in s if k == "appel")
    montees = [(a[0], b[0], b[1]) for a, b in zip(s, s[1:]) if etage(b[0]) > etage(a[0])]
    fin = 0
    for a, b in zip(reversed(s[:-1]), reversed(s[1:])):
        if b[1] != "retour":
            break
        fin += etage(b[0]) > etage(a[0])
    print(f"== {titre}: {len(montees) - fin} climbs to a higher floor on the way "
          f"({fin} more as the command returns); files entered by a call:")
    for f, c in sorted(entrees.items(), key=lambda x: (-etage(x[0]), x[0])):
        print(f"   {c:3d}  {f}")
    for m in montees[:len(montees) - fin]:
        print(f"   climb {m[0]} -> {m[1]} ({'call' if m[2] == 'appel' else 'return'})")
    print("   walk: " + " > ".join(os.path.basename(f)[:-4] + ("" if k == "appel" else "^") for f, k in s))

def principal():
    construit = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else "build")
    racine = os.path.abspath(sys.argv[2] if len(sys.argv) > 2 else os.path.join(os.path.dirname(__file__), ".."))
    with tempfile.TemporaryDirectory() as travail:
        sortie = os.path.join(travail, "piles.json")
        commande = (f"python import sys; sys.path.insert(0, {os.path.dirname(os.path.abspath(__file__))!r}); "
                    f"import trajet; trajet.dans_gdb({racine!r}, {sortie!r})")
        subprocess.run(["gdb", "-q", "-batch", "-ex", commande,
                        "--args", os.path.join(construit, "tests", "tst_classeEleves"), "renommer"],
                       cwd=travail, env=dict(os.environ, QT_QPA_PLATFORM="offscreen"),
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=False)
        a = arbre(json.load(open(sortie)))
    recoller(a)
    compter(a, "every floor, down to the platform layer", 0)
    compter(a, "the floors above the ground (commun is the disk)", 1)

if __name__ == "__main__":
    principal()
