#!/usr/bin/python3
"""A teacher without a mouse, as a screen reader user: the keys go through
xdotool, and what has the keyboard is read through AT-SPI after each one.

  enseignant.py PID CLASSE SORTIE LARGEUR HAUTEUR EVENEMENTS

Opens the class table, chooses « Cette période » and its dates, exports for
a spreadsheet, saves the reports as PDF, renames a pupil, sets a level,
sorts a column, sets and removes the teacher's code, starts the new year and
closes; each control reached is checked to be named by its label, and each
window to fit the screen (LARGEUR x HAUTEUR). EVENEMENTS is the log of
atspi.py ecouter: what reached assistive tools meanwhile.
"""
import json
import os
import re
import subprocess
import sys
import time
from datetime import datetime

import pyatspi

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from atspi import application, parcourir  # noqa: E402

pid, classe, sortie = int(sys.argv[1]), sys.argv[2], sys.argv[3]
largeur_ecran, hauteur_ecran = int(sys.argv[4]), int(sys.argv[5])
evenements = sys.argv[6]
echecs = []


def echec(texte):
    print("ÉCHEC :", texte)
    echecs.append(texte)


def constater(vrai, reussi, rate):
    """Says what was done, or records the failure."""
    if vrai:
        print(reussi)
    else:
        echec(rate)


def xdotool(*args):
    return subprocess.run(["xdotool", *args], capture_output=True, text=True).stdout


def touche(*touches):
    for t in touches:
        xdotool("key", "--clearmodifiers", t)
        time.sleep(0.35)


def taper(texte):
    xdotool("type", "--delay", "60", texte)
    time.sleep(0.3)


def etat(o, s):
    try:
        return o.getState().contains(s)
    except Exception:
        return False


def au_clavier():
    """The deepest object shown that has the keyboard. A cell tells it is
    focused whenever it is its table's current one: only in a focused table
    does it count."""
    trouve = None
    for o in parcourir(application(pid)):
        if not (etat(o, pyatspi.STATE_FOCUSED) and etat(o, pyatspi.STATE_SHOWING)):
            continue
        if o.getRole() in (pyatspi.ROLE_TABLE_CELL, pyatspi.ROLE_LIST_ITEM) and not etat(o.parent, pyatspi.STATE_FOCUSED):
            continue
        trouve = o
    return trouve


def noms_au_clavier():
    """The names of the object with the keyboard and of its two parents: a
    table's cell, a list's item or a spin box's field is reached with its control."""
    o, noms = au_clavier(), []
    for _ in range(3):
        if o is None:
            break
        noms.append(o.name or "")
        o = o.parent
    return noms


def nom_au_clavier():
    noms = noms_au_clavier()
    return noms[0] if noms else ""


def attendre_clavier(nom, delai=5):
    fin = time.time() + delai
    while time.time() < fin:
        if nom_au_clavier() == nom:
            return True
        time.sleep(0.2)
    echec("« %s » n'a pas le clavier (il est à « %s »)" % (nom, nom_au_clavier()))
    return False


def aller_a(nom, touche_="Tab", essais=40):
    """Tab (or the key given) until the control of that name has the keyboard, as the teacher would."""
    vus = []
    for _ in range(essais):
        noms = noms_au_clavier()
        if nom in noms:
            return True
        vus.append(noms[0] if noms else "?")
        touche(touche_)
    echec("« %s » n'est pas atteint au clavier (vus : %s)" % (nom, " | ".join(vus)))
    return False


def fenetre(titre, delai=8, obligatoire=True):
    """Waits for a window of ours with this title, checks that it fits the screen and is named by its title."""
    fin = time.time() + delai
    while time.time() < fin:
        ids = [i for i in xdotool("search", "--onlyvisible", "--pid", str(pid)).split()]
        for i in ids:
            if xdotool("getwindowname", i).strip() == titre:
                time.sleep(0.5)
                verifier_place(i, titre)
                verifier_nom(titre)
                return i
        time.sleep(0.2)
    if obligatoire:
        echec("la fenêtre « %s » ne s'ouvre pas" % titre)
    return None


def verifier_place(i, titre):
    geo = subprocess.run(["xwininfo", "-id", i], capture_output=True, text=True).stdout
    x = int(re.search(r"Absolute upper-left X:\s+(-?\d+)", geo).group(1))
    y = int(re.search(r"Absolute upper-left Y:\s+(-?\d+)", geo).group(1))
    w = int(re.search(r"Width:\s+(\d+)", geo).group(1))
    h = int(re.search(r"Height:\s+(\d+)", geo).group(1))
    if x < 0 or y < 0 or x + w > largeur_ecran or y + h > hauteur_ecran:
        echec("« %s » sort de l'écran %dx%d : %d,%d %dx%d" % (titre, largeur_ecran, hauteur_ecran, x, y, w, h))
    else:
        print("« %s » tient dans l'écran : %d,%d %dx%d" % (titre, x, y, w, h))


def verifier_nom(titre):
    app = application(pid)
    for w in app:
        if etat(w, pyatspi.STATE_SHOWING) and w.name == titre:
            return
    echec("aucune fenêtre ne s'appelle « %s » pour AT-SPI : %s" % (titre, [w.name for w in app]))


def sans_nom(titre):
    """Controls of that window a screen reader would find without a name."""
    for w in application(pid):
        if w.name != titre:
            continue
        for o in parcourir(w):
            if etat(o, pyatspi.STATE_SHOWING) and etat(o, pyatspi.STATE_FOCUSABLE) \
                    and o.getRole() not in (pyatspi.ROLE_TABLE_CELL, pyatspi.ROLE_LIST_ITEM, pyatspi.ROLE_FILLER,
                                            pyatspi.ROLE_PANEL, pyatspi.ROLE_SCROLL_PANE) \
                    and not (o.name or "").strip():
                echec("« %s » : %s sans nom" % (titre, o.getRoleName()))


def texte_de(nom_objet):
    for o in parcourir(application(pid)):
        if etat(o, pyatspi.STATE_SHOWING) and o.getRole() == pyatspi.ROLE_LABEL and (o.name or "").startswith(nom_objet):
            return o.name
    return ""


def maintenant():
    return datetime.now().isoformat()


def evenements_depuis(debut):
    """What reached assistive tools since that moment."""
    time.sleep(0.5)
    with open(evenements, encoding="utf-8") as f:
        return [e for e in map(json.loads, f) if e["t"] >= debut]


def annonce_depuis(debut, motif):
    """A notification saying this went out since that moment."""
    for _ in range(20):
        if any(e["type"] == "object:state-changed:showing" and e.get("role") == "notification"
               and re.search(motif, e.get("nom", "")) for e in evenements_depuis(debut)):
            return True
    return False


def attendre_fichier(chemin, delai=8):
    fin = time.time() + delai
    while time.time() < fin:
        if os.path.exists(chemin) and os.path.getsize(chemin) > 0:
            return True
        time.sleep(0.2)
    echec("%s n'est pas écrit" % chemin)
    return False


def enregistrer_sous(titre, chemin):
    """A save dialog: the file name typed in its field, then Enter."""
    if fenetre(titre) is None:
        return
    touche("ctrl+a")
    taper(chemin)
    touche("Return")


def message_ok():
    """The message box that follows, closed by Enter."""
    if fenetre("Suites") is not None:
        touche("Return")


# The class table, from the menu « Classe » (again if a busy bus lost a key).
for essai in range(3):
    touche("alt+c")
    time.sleep(0.5)
    touche("t")
    if fenetre("Tableau de la classe", obligatoire=essai == 2) is not None:
        break
    touche("Escape", "Escape")
else:
    sys.exit(1)
sans_nom("Tableau de la classe")

# « Cette période » and its dates. The table, which has not the keyboard,
# tells no cell as having it meanwhile: a screen reader would say a pupil's
# name instead of the period.
debut = maintenant()
touche("alt+p")
attendre_clavier("Période")
touche("End")
time.sleep(0.5)
touche("Tab")
attendre_clavier("Début de la période")
taper("01092026")
touche("Tab")
attendre_clavier("Fin de la période")
taper("30062027")
touche("Tab")
time.sleep(0.5)
libelle = texte_de("Période affichée")
if "01/09/2026" not in libelle or "30/06/2027" not in libelle:
    echec("la période affichée n'est pas celle tapée : « %s »" % libelle)
else:
    print("période choisie au clavier :", libelle)
cellules = [e["nom"] for e in evenements_depuis(debut) if e["type"] == "focus:" and e.get("role") == "table cell"]
if cellules:
    echec("des cases du tableau ont été dites avoir le clavier pendant le choix de la période : %s" % cellules)

# The export, then the reports in PDF.
touche("alt+e")
enregistrer_sous("Exporter la classe pour un tableur", os.path.join(sortie, "classe.csv"))
message_ok()
if attendre_fichier(os.path.join(sortie, "classe.csv")):
    print("export écrit au clavier")
touche("alt+d")
enregistrer_sous("Enregistrer les bilans en PDF", os.path.join(sortie, "bilans.pdf"))
message_ok()
if attendre_fichier(os.path.join(sortie, "bilans.pdf")):
    print("PDF écrit au clavier")
fenetre("Tableau de la classe")

# Rename Hugo: into the table, down to his row, then « Renommer… ».
aller_a("Élèves de la classe")
aller_a("Hugo", "Down", 6)
# The column of the current cell sorted, said.
debut = maintenant()
touche("ctrl+t")
constater(annonce_depuis(debut, r"^Trié par « .+ », ordre (dé)?croissant\.$"),
          "colonne triée au clavier", "Ctrl+T dans le tableau ne trie pas, ou ne le dit pas")
touche("alt+m")
if fenetre("Renommer un élève") is not None:
    touche("ctrl+a")
    taper("Hugues")
    touche("Return")
    time.sleep(1)
    constater(os.path.exists(os.path.join(classe, "Hugues")) and not os.path.exists(os.path.join(classe, "Hugo")),
              "Hugo renommé Hugues au clavier", "le renommage n'a pas eu lieu : %s" % sorted(os.listdir(classe)))

# A level for the chosen pupil: the level's field, then « Changer le niveau ».
fenetre("Tableau de la classe")
aller_a("Niveau de l'élève")
touche("ctrl+a")
taper("7")
touche("alt+n")
time.sleep(1)
niveau = open(os.path.join(classe, "Hugues"), encoding="utf-8").read().splitlines()[1].strip()
constater(niveau == "7", "niveau 7 donné au clavier", "le niveau n'est pas changé : %s" % niveau)

# The teacher's code set, then removed: once set, « Code actuel » shows,
# named, and no field is squeezed.
touche("alt+o")
if fenetre("Code de l'enseignant") is not None:
    aller_a("Nouveau code")
    taper("secret1")
    touche("Tab")
    attendre_clavier("Nouveau code, encore")
    taper("secret1")
    aller_a("Enregistrer le code")
    touche("space")
    message_ok()
    fenetre("Code de l'enseignant")
    aller_a("Code actuel")
    app = application(pid)
    for o in parcourir(app):
        if etat(o, pyatspi.STATE_SHOWING) and o.name in ("Code actuel", "Nouveau code", "Nouveau code, encore") \
                and o.getRole() in (pyatspi.ROLE_PASSWORD_TEXT, pyatspi.ROLE_TEXT):
            h = o.queryComponent().getExtents(pyatspi.DESKTOP_COORDS).height
            if h < 18:
                echec("le champ « %s » est écrasé : %d pixels de haut" % (o.name, h))
    taper("secret1")
    aller_a("Retirer le code")
    touche("space")
    message_ok()
    fenetre("Code de l'enseignant")
    touche("Escape")
    print("code mis puis retiré au clavier, « Code actuel » nommé")
fenetre("Tableau de la classe")

# The new school year: Léa unticked, the others archived.
touche("alt+v")
if fenetre("Nouvelle année") is not None:
    sans_nom("Nouvelle année")
    aller_a("Élèves à archiver")
    # Léa, who has no game to archive, unticked: Space, and she is said unticked.
    aller_a("Lea", "Down", 4)
    touche("space")
    time.sleep(0.5)
    o = au_clavier()
    if o is None or o.name != "Lea" or etat(o, pyatspi.STATE_CHECKED):
        echec("Léa n'est pas dite décochée après Espace : %s" % noms_au_clavier())
    else:
        print("« Lea » décochée et dite décochée")
    aller_a("Archiver")
    touche("space")
    archives = os.path.join(classe, ".classe", "archives")
    for _ in range(40):
        if os.path.isdir(archives) and os.listdir(archives):
            break
        time.sleep(0.2)
    if not os.path.isdir(archives) or not os.listdir(archives):
        echec("la nouvelle année n'a pas rangé d'archive (au clavier : %s ; fenêtres : %s)"
              % (noms_au_clavier(), [w.name for w in application(pid)]))
    else:
        print("nouvelle année : archive", os.listdir(archives))

# Close.
fenetre("Tableau de la classe")
touche("alt+f")
time.sleep(1)
if any(xdotool("getwindowname", i).strip() == "Tableau de la classe"
       for i in xdotool("search", "--onlyvisible", "--pid", str(pid)).split()):
    echec("Alt+F ne ferme pas le tableau")
else:
    print("tableau fermé au clavier")

sys.exit(1 if echecs else 0)
