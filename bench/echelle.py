#!/usr/bin/env python3
"""A school's scale, measured side by side in one run: bench/bench_echelle
(this build's, and another build's with --avant, alternating run by run, so a
load on the computer that comes and goes weighs on both alike), medians of
the runs; each step's ratio to its floor (the class read plainly, a pupil's
file read plainly) and to the other build; the peak memory of « suites
--exporter » (and of « --rapport ») as the class grows; curves as PNG.

  python3 bench/echelle.py --apres build/bench/bench_echelle --suites build/suites \\
      [--avant AUTRE/bench/bench_echelle --suites-avant AUTRE/suites] [--tours 3] [--filtre RE] SORTIE
"""

import argparse
import json
import os
import statistics
import subprocess
import sys
import tempfile
from collections import defaultdict
from pathlib import Path


def mesurer(banc, filtre, tours, sortie):
    """{nom du banc: [ms, ...]} pour chaque binaire, les tours alternés."""
    temps = {b: defaultdict(list) for b in banc}
    compteurs = {b: {} for b in banc}
    for t in range(tours):
        for qui, binaire in banc.items():
            fichier = sortie / f"{qui}-{t}.json"
            subprocess.run([binaire, f"--benchmark_filter={filtre}", "--benchmark_format=json",
                            f"--benchmark_out={fichier}", "--benchmark_out_format=json"],
                           stdout=subprocess.DEVNULL, check=True,
                           env=dict(os.environ, QT_QPA_PLATFORM="offscreen"))
            for b in json.loads(fichier.read_text())["benchmarks"]:
                if b.get("run_type") != "iteration" or b.get("error_occurred"):
                    continue
                temps[qui][b["name"]].append(b["real_time"])
                for c in ("ecart_max_ms", "octets"):
                    if c in b:
                        compteurs[qui][b["name"] + ":" + c] = b[c]
    return {q: {n: statistics.median(v) for n, v in d.items()} for q, d in temps.items()}, compteurs


def classe(dossier, eleves, parties):
    """Une classe de `eleves` élèves de `parties` parties, écrite vite."""
    racine = dossier / f"classe-{eleves}-{parties}" / "Eleves" / "VORLAN"
    if racine.exists():
        return racine.parent.parent
    (racine / "Param").mkdir(parents=True)
    lignes = []
    for i in range(parties):
        jour = 1 + i // 8 % 28
        if i % 10 == 3:
            lignes.append(f"{jour:02d}/10/2024 ->  Suites décroissantes -> (- 3)  de 10 à 80 : {i % 15} point(s).")
        else:
            lignes.append(f"{jour:02d}/10/2024 -> Niveau 12 (C) 0 à 99 : {i % 15} point(s).")
    contenu = ("*_*\r\n12\r\nTes résultats :\r\n" + "".join(l + "\r\n" for l in lignes)).encode()
    for e in range(eleves):
        (racine / f"Élève {e}").write_bytes(contenu)
    return racine.parent.parent


def memoire(programmes, dossier, tailles, tours):
    """Pic de mémoire résidente (Mo) et temps (s) de --exporter et --rapport."""
    res = defaultdict(list)
    for eleves in tailles:
        racine = classe(dossier, eleves, 100)
        for _ in range(tours):
            for qui, prog in programmes.items():
                for option, fichier in (("--exporter", "export.csv"), ("--rapport", "bilans.pdf")):
                    if option == "--rapport" and eleves > 1000:
                        continue
                    mesure = dossier / "mesure"
                    r = subprocess.run(["/usr/bin/time", "-f", "%M %e", "-o", str(mesure), prog, "--classe",
                                        str(racine / "Eleves" / "VORLAN"), option, str(dossier / fichier)],
                                       env=dict(os.environ, QT_QPA_PLATFORM="offscreen"),
                                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
                    if r.returncode != 0:
                        print(f"  {qui} {option} {eleves} : code {r.returncode}", file=sys.stderr)
                        continue
                    kio, secondes = mesure.read_text().split()[-2:]
                    res[(qui, option, eleves)].append((int(kio) / 1024, float(secondes)))
    return {k: (statistics.median(m for m, _ in v), statistics.median(s for _, s in v)) for k, v in res.items()}


def courbes(sortie, medianes, mem):
    import matplotlib
    matplotlib.use("Agg")
    import matplotlib.pyplot as plt

    familles = defaultdict(dict)
    for qui, d in medianes.items():
        for nom, ms in d.items():
            parts = nom.split("/")
            if len(parts) == 3:
                if parts[2] != "100":
                    continue  # the classes of 30: apart from the curve by size
                x = int(parts[1])
            elif len(parts) == 2 and parts[1].isdigit():
                x = int(parts[1])
            else:
                continue
            familles[parts[0]].setdefault(qui, []).append((x, ms))
    fig, axes = plt.subplots(1, 2, figsize=(13, 5))
    for ax, noms, titre in ((axes[0], ("lireLaClasse", "modele", "fenetre", "exporter"),
                             "Classe de N élèves × 100 parties (ms selon N)"),
                            (axes[1], ("lireUnEleve", "choisirUnEleve"), "Un élève de N lignes (ms selon N)")):
        for nom in noms:
            for qui, style in (("apres", "-o"), ("avant", "--x")):
                pts = sorted(familles.get(nom, {}).get(qui, []))
                if pts:
                    ax.plot([p[0] for p in pts], [p[1] for p in pts], style, label=f"{nom} ({qui})")
        ax.set_title(titre)
        ax.set_xlabel("N")
        ax.set_ylabel("ms")
        ax.legend(fontsize=8)
        ax.grid(True, alpha=0.3)
    fig.tight_layout()
    fig.savefig(sortie / "echelle.png", dpi=90)
    if mem:
        fig, axes = plt.subplots(1, 2, figsize=(13, 5))
        for option, ax in (("--exporter", axes[0]), ("--rapport", axes[1])):
            for qui, style in (("apres", "-o"), ("avant", "--x")):
                pts = sorted((e, m) for (q, o, e), (m, _) in mem.items() if q == qui and o == option)
                if pts:
                    ax.plot([p[0] for p in pts], [p[1] for p in pts], style, label=qui)
            ax.set_title(f"suites {option} : pic de mémoire (Mo) selon les élèves (× 100 parties)")
            ax.set_xscale("log")
            ax.set_xlabel("élèves")
            ax.set_ylabel("Mo")
            ax.legend()
            ax.grid(True, alpha=0.3)
        fig.tight_layout()
        fig.savefig(sortie / "memoire.png", dpi=90)


def main():
    a = argparse.ArgumentParser()
    a.add_argument("--apres", required=True)
    a.add_argument("--avant")
    a.add_argument("--suites")
    a.add_argument("--suites-avant")
    a.add_argument("--tours", type=int, default=3)
    a.add_argument("--filtre", default=".")
    a.add_argument("--sans-memoire", action="store_true")
    a.add_argument("sortie")
    o = a.parse_args()
    sortie = Path(o.sortie)
    sortie.mkdir(parents=True, exist_ok=True)
    banc = {"apres": o.apres}
    if o.avant:
        banc["avant"] = o.avant
    medianes, compteurs = mesurer(banc, o.filtre, o.tours, sortie)
    print(f"médianes sur {o.tours} tours alternés (ms) ; charge : {os.getloadavg()[0]:.1f}")
    for nom in sorted(medianes["apres"]):
        ligne = f"  {nom:34s} {medianes['apres'][nom]:10.2f}"
        if "avant" in medianes and nom in medianes["avant"]:
            av = medianes["avant"][nom]
            ligne += f"   avant {av:10.2f}   après/avant {medianes['apres'][nom] / av:6.3f}"
        print(ligne)
    for qui, c in compteurs.items():
        for k, v in sorted(c.items()):
            print(f"  {qui} {k} = {v:.0f}")
    print("rapports à leur plancher (même binaire, même tour) :")
    for qui, d in medianes.items():
        for nom, ms in sorted(d.items()):
            parts = nom.split("/")
            plancher = None
            if parts[0] in ("modele", "exporter") and len(parts) == 3:
                plancher = d.get(f"lireLaClasse/{parts[1]}/{parts[2]}")
            elif parts[0] == "fenetre" and len(parts) == 3:
                plancher = d.get(f"modele/{parts[1]}/{parts[2]}")
            elif parts[0] == "choisirUnEleve":
                plancher = d.get(f"lireUnEleve/{parts[1]}")
            if plancher:
                print(f"  {qui:5s} {nom:30s} {ms / plancher:7.2f} × {'modele' if parts[0] == 'fenetre' else 'plancher'}")
    mem = {}
    if o.suites and not o.sans_memoire:
        programmes = {"apres": o.suites}
        if o.suites_avant:
            programmes["avant"] = o.suites_avant
        with tempfile.TemporaryDirectory() as d:
            mem = memoire(programmes, Path(d), (10, 100, 1000, 10000), o.tours)
        print("pic de mémoire et temps (médianes) :")
        for (qui, option, eleves), (mo, s) in sorted(mem.items()):
            print(f"  {qui:5s} {option:10s} {eleves:6d} élèves : {mo:8.1f} Mo {s:8.2f} s")
    courbes(sortie, medianes, mem)


if __name__ == "__main__":
    main()
