#!/usr/bin/env python3
"""A teacher's whole school year, counted again from the files.

A class of 27 plays from September to July (about 2,500 games): a pupil who
joins in January, one who leaves in March (removed), one who plays his own
parameters from November, one whose games have no clock from March (they move
no level, whatever their points), one whose level the teacher lowers, closing
lines and a damaged line. For each of the five school periods, and for
« --periode classe » on the class's own dates, the program's export (CSV) and
report (PDF read back with pdftotext) must give, for every pupil, the level at
the start and at the end of the period, the levels gained and the games
played, as this script counts them from the pupil files alone. The levels the
simulation itself went through must agree as well.

Usage: annee.py PROGRAMME   (exit 77 when pdftotext is missing)
"""

import csv
import datetime as dt
import io
import os
import random
import re
import shutil
import subprocess
import sys
import tempfile

J = dt.date
ANNEE = (J(2026, 9, 1), J(2027, 7, 2))
VACANCES = [(J(2026, 10, 17), J(2026, 11, 1)), (J(2026, 12, 19), J(2027, 1, 3)),
            (J(2027, 2, 13), J(2027, 2, 28)), (J(2027, 4, 17), J(2027, 5, 2))]
PERIODES = [(J(2026, 9, 1), J(2026, 10, 16)), (J(2026, 11, 2), J(2026, 12, 18)),
            (J(2027, 1, 4), J(2027, 2, 12)), (J(2027, 3, 1), J(2027, 4, 16)),
            (J(2027, 5, 3), J(2027, 7, 3))]
PRENOMS = ["Ambre", "Arthur", "Camille", "Chloé", "Émile", "Éva", "Gabriel", "Hugo", "Inès",
           "Jade", "Jules", "Léa", "Léon", "Louise", "Lucas", "Maël", "Manon", "Nathan",
           "Noé", "Océane", "Paul", "Raphaël", "Rose", "Sacha", "Timéo", "Yanis", "Zoé"]
ARRIVE = {"Nathan": J(2027, 1, 5)}
PART = {"Lucas": J(2027, 3, 12)}
INDIVIDUEL = {"Timéo": J(2026, 11, 16)}
SANS_HORLOGE = {"Inès": J(2027, 3, 1)}
NIVEAU_CHANGE = {"Hugo": (J(2027, 1, 18), -2)}
ABIMEE = {"Chloé": J(2026, 11, 20)}


def echec(texte):
    print("ÉCHEC : " + texte, file=sys.stderr)
    sys.exit(1)


def date_fr(d):
    return d.strftime("%d/%m/%Y")


def jours_de_classe():
    d = ANNEE[0]
    while d <= ANNEE[1]:
        if d.weekday() in (0, 1, 3, 4) and not any(a <= d <= b for a, b in VACANCES):
            yield d
        d += dt.timedelta(days=1)


def simuler(hasard):
    """Each pupil's lines, level now, and the level he stood at each morning."""
    jours = list(jours_de_classe())
    eleves = {}
    for nom in PRENOMS:
        niveau = hasard.randint(1, 9)
        # Never past the ladder's top (52) in a year.
        adresse = hasard.uniform(0.15, 0.4)
        lignes, matins = [], {}
        for jour in jours:
            if jour < ARRIVE.get(nom, ANNEE[0]) or jour >= PART.get(nom, J(2100, 1, 1)):
                continue
            if nom in NIVEAU_CHANGE and jour == NIVEAU_CHANGE[nom][0]:
                niveau = max(1, niveau + NIVEAU_CHANGE[nom][1])
            matins[jour] = niveau
            if hasard.random() > 0.66:
                continue
            points = hasard.randint(10, 16) if hasard.random() < adresse else hasard.randint(1, 9)
            if nom in INDIVIDUEL and jour >= INDIVIDUEL[nom]:
                lignes.append(f"{date_fr(jour)} ->  Suites croissantes -> (+3)  de 0 à 200 : {points} point(s).")
                continue
            if hasard.random() < 0.03:
                # The window closed during a game: recorded, no level moved.
                lignes.append(f"{date_fr(jour)} -> Niveau {niveau} ->  Suites croissantes -> (+2)  de 0 à 99 : "
                              f"{points} point(s).")
                continue
            sens = "C" if niveau % 2 else "D"
            lignes.append(f"{date_fr(jour)} -> Niveau {niveau} ({sens}) 0 à 99 : {points} point(s).")
            if nom in ABIMEE and jour == ABIMEE[nom]:
                lignes.append("effacé par erreur")
            sans_horloge = nom in SANS_HORLOGE and jour >= SANS_HORLOGE[nom]
            if points >= 10 and not sans_horloge:
                niveau += 1
                assert niveau <= 52, nom
        eleves[nom] = {"lignes": lignes, "niveau": niveau, "matins": matins}
    return eleves


def ecrire(classe, eleves):
    os.makedirs(os.path.join(classe, "Param"))
    for nom, e in eleves.items():
        dossier = classe
        if nom in PART:
            dossier = os.path.join(classe, ".classe", "retires", PART[nom].isoformat())
            os.makedirs(os.path.join(dossier, "Param"), exist_ok=True)
        contenu = ["*_*", str(e["niveau"]), "Tes résultats :"] + e["lignes"]
        with open(os.path.join(dossier, nom), "wb") as f:
            f.write("".join(l + "\r\n" for l in contenu).encode("utf-8"))
        param = ["oui" if nom in INDIVIDUEL else "non", "", "C", "3", "6", "40", "0", "200", "oui"]
        with open(os.path.join(dossier, "Param", nom + ".param"), "wb") as f:
            f.write("".join(l + "\r\n" for l in param).encode("utf-8"))


# --- The count from the files alone.

LIGNE = re.compile(r"^(\d{2})/(\d{2})/(\d{4}) -> (Niveau (\d+) )?")


def lire_fichier(chemin):
    with open(chemin, "rb") as f:
        lignes = f.read().decode("utf-8").split("\r\n")
    niveau = int(lignes[1])
    parties = []  # (date, level or None)
    for l in lignes[3:]:
        m = LIGNE.match(l)
        if m:
            parties.append((J(int(m[3]), int(m[2]), int(m[1])), int(m[5]) if m[5] else None))
    return niveau, parties


def compter(niveau, parties, debut, fin):
    """Games of the period; levels at its start and end, gained (None: not played by then)."""
    jouees = sum(1 for d, _ in parties if debut <= d <= fin)
    aux_niveaux = [(d, n) for d, n in parties if n is not None]
    if not any(d <= fin for d, _ in aux_niveaux):
        return jouees, None, None, None
    a_debut = next((n for d, n in aux_niveaux if d >= debut), niveau)
    a_fin = next((n for d, n in aux_niveaux if d > fin), niveau)
    return jouees, a_debut, a_fin, a_fin - a_debut


def sans_ecran(args, **kw):
    env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
    return subprocess.run(args, env=env, capture_output=True, text=True, **kw)


def lire_csv(chemin):
    with open(chemin, encoding="utf-8-sig", newline="") as f:
        rangees = list(csv.reader(f, delimiter=";"))
    entete = rangees[0]
    return {r[0]: dict(zip(entete, r)) for r in rangees[1:]}


VALEUR = {"Niveau au début": r"Niveau au début\s+(?:Niveau (\d+)|—)",
          "Niveau à la fin": r"Niveau à la fin\s+(?:Niveau (\d+)|—)",
          "Parties jouées": r"Parties jouées\s+(\d+)"}


def lire_pdf(chemin):
    texte = subprocess.run(["pdftotext", "-layout", chemin, "-"], capture_output=True, text=True,
                           check=True).stdout
    # No line of a page (the summary's levels wrap over several) starts with
    # what French keeps with the word before it.
    for ligne in texte.splitlines():
        ligne = ligne.strip()
        if (ligne.startswith((":", ";", "?", "!", "»", "élève", "point")) or ligne.endswith(("«", ":"))
                or re.search(r"(^|·\s)niveau$", ligne)):
            echec(f"{chemin} : ligne mal coupée : {ligne!r}")
    pages = {}
    for page in texte.split("\f"):
        if page.strip() and "fait le " + date_fr(dt.date.today()) not in page:
            echec(f"{chemin} : une page ne dit pas le jour du bilan :\n{page}")
        m = re.search(r"^\s*Bilan (?:de |d')(.+?)\s*$", page, re.M)
        if not m or m[1].startswith("la classe"):
            continue
        v = {}
        for cle, motif in VALEUR.items():
            t = re.search(motif, page)
            v[cle] = (int(t[1]) if t and t[1] else None) if t else "absent"
        g = re.search(r"Niveaux gagnés\s+(-?\d+|aucun)", page)
        v["Niveaux gagnés"] = None if not g else 0 if g[1] == "aucun" else int(g[1])
        pages[m[1]] = v
    return pages


def texte(v):
    return "" if v is None else str(v)


def main():
    suites = sys.argv[1]
    if not shutil.which("pdftotext"):
        print("SKIP : pdftotext manque (paquet poppler-utils)")
        return 77
    eleves = simuler(random.Random(27))
    total = sum(len(e["lignes"]) for e in eleves.values())
    travail = tempfile.mkdtemp()
    try:
        classe = os.path.join(travail, "CM1")
        ecrire(classe, eleves)
        presents = [n for n in PRENOMS if n not in PART]
        verifications = 0
        for numero, (debut, fin) in enumerate(PERIODES, 1):
            options = ["--periode", f"{date_fr(debut)}:{date_fr(fin)}"]
            if numero == 3:
                # The class's own dates, as the table stores them.
                with open(os.path.join(classe, ".classe", "periode.ini"), "wb") as f:
                    f.write(f"debut={debut.isoformat()}\r\nfin={fin.isoformat()}\r\n".encode())
                options = ["--periode", "classe"]
            csv_ = os.path.join(travail, f"p{numero}.csv")
            pdf = os.path.join(travail, f"p{numero}.pdf")
            for args in (["--exporter", csv_], ["--rapport", pdf]):
                r = sans_ecran([suites, "--classe", classe] + args + options, timeout=120)
                if r.returncode != 0:
                    echec(f"période {numero}, {args[0]} : code {r.returncode} {r.stderr}")
            tableau, bilans = lire_csv(csv_), lire_pdf(pdf)
            if sorted(tableau) != sorted(presents) or sorted(bilans) != sorted(presents):
                echec(f"période {numero} : élèves {sorted(tableau)} / {sorted(bilans)}")
            for nom in presents:
                niveau, parties = lire_fichier(os.path.join(classe, nom))
                jouees, a_debut, a_fin, gagnes = compter(niveau, parties, debut, fin)
                # What the pupil really went through agrees with the count.
                matins = eleves[nom]["matins"]
                if a_debut is not None:
                    vrai_debut = next(n for j, n in sorted(matins.items()) if j >= debut)
                    apres = [n for j, n in sorted(matins.items()) if j > fin]
                    vraie_fin = apres[0] if apres else eleves[nom]["niveau"]
                    if (vrai_debut, vraie_fin) != (a_debut, a_fin):
                        echec(f"{nom}, période {numero} : compté {a_debut}→{a_fin}, vécu {vrai_debut}→{vraie_fin}")
                ligne = tableau[nom]
                # Each row says which period it holds and the day it was made.
                attendu = {"Période": f"Cette période (du {date_fr(debut)} au {date_fr(fin)})",
                           "Exporté le": date_fr(dt.date.today()),
                           "Parties": str(jouees), "Niveau au début de la période": texte(a_debut),
                           "Niveau à la fin de la période": texte(a_fin),
                           "Niveaux gagnés pendant la période": texte(gagnes)}
                for colonne, valeur in attendu.items():
                    if ligne.get(colonne) != valeur:
                        echec(f"{nom}, période {numero}, CSV « {colonne} » : {ligne.get(colonne)!r} au lieu de {valeur!r}")
                page = bilans[nom]
                attendu = {"Parties jouées": jouees, "Niveau au début": a_debut, "Niveau à la fin": a_fin,
                           "Niveaux gagnés": gagnes}
                for cle, valeur in attendu.items():
                    if page[cle] != valeur:
                        echec(f"{nom}, période {numero}, bilan « {cle} » : {page[cle]!r} au lieu de {valeur!r}")
                verifications += 1
        print(f"{total} parties, {len(presents)} élèves, 5 périodes : {verifications} élèves-périodes "
              f"concordent (CSV et bilans)")
    finally:
        shutil.rmtree(travail)
    return 0


if __name__ == "__main__":
    sys.exit(main())
