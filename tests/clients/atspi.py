#!/usr/bin/env python3
"""The program as an assistive tool sees it, through AT-SPI (pyatspi).

  atspi.py ecouter PID FICHIER   writes every event of the program to FICHIER,
                                 one line each: time, type, role, name, data
  atspi.py rangee PID            the row on show and its answers, as JSON
  atspi.py controles PID         every control on show: role, name, states, as JSON
  atspi.py attendre PID NOM      waits until a control of that name shows
  atspi.py verifier PID [NOM…]   fails when a control on show has no name, or
                                 when one of these names is on show (it lies
                                 under a panel)
"""
import json
import re
import sys
import time
from datetime import datetime

import pyatspi


def application(pid):
    for _ in range(100):
        bureau = pyatspi.Registry.getDesktop(0)
        for app in bureau:
            try:
                if app is not None and app.get_process_id() == pid:
                    return app
            except Exception:
                pass
        time.sleep(0.2)
    sys.exit("atspi.py : le programme %d n'est pas sur le bus d'accessibilité" % pid)


def parcourir(objet, profondeur=0):
    if objet is None or profondeur > 40:
        return
    yield objet
    try:
        enfants = list(objet)
    except Exception:
        return
    for enfant in enfants:
        yield from parcourir(enfant, profondeur + 1)


def montre(objet):
    try:
        return objet.getState().contains(pyatspi.STATE_SHOWING)
    except Exception:
        return False


def decrire(objet):
    etats = objet.getState()
    return {
        "role": objet.getRoleName(),
        "nom": objet.name or "",
        "description": objet.description or "",
        "montre": etats.contains(pyatspi.STATE_SHOWING),
        "focalisable": etats.contains(pyatspi.STATE_FOCUSABLE),
        "focus": etats.contains(pyatspi.STATE_FOCUSED),
    }


DONNEE = re.compile(r"^case (\d+), donnée : (-?\d+)$")
A_REMPLIR = re.compile(r"^case (\d+) sur (\d+), à remplir$")


def rangee(pid):
    donnees, vides, n = {}, [], 0
    for o in parcourir(application(pid)):
        if not montre(o):
            continue
        nom = o.name or ""
        m = DONNEE.match(nom)
        if m:
            donnees[int(m.group(1))] = int(m.group(2))
            continue
        m = A_REMPLIR.match(nom)
        if m:
            vides.append(int(m.group(1)))
            n = int(m.group(2))
    reponses = {}
    if len(donnees) >= 2:
        (k1, v1), (k2, v2) = sorted(donnees.items())[:2]
        ecart = (v2 - v1) // (k2 - k1)
        reponses = {k: v1 + (k - k1) * ecart for k in vides}
    return {"cases": n, "donnees": donnees, "vides": sorted(vides), "reponses": reponses}


def ecouter(pid, chemin):
    sortie = open(chemin, "a", buffering=1, encoding="utf-8")

    def evenement(e):
        try:
            if e.host_application is None or e.host_application.get_process_id() != pid:
                return
            role = e.source.getRoleName()
            nom = e.source.name or ""
        except Exception:
            role, nom = "?", "?"
        donnee = e.any_data if isinstance(e.any_data, (str, int)) else type(e.any_data).__name__
        sortie.write(json.dumps({"t": datetime.now().isoformat(), "type": e.type, "role": role, "nom": nom,
                                 "detail1": e.detail1, "donnee": donnee}, ensure_ascii=False) + "\n")

    application(pid)
    for genre in ("object:text-changed", "object:property-change:accessible-name",
                  "object:property-change:accessible-description", "object:state-changed:showing",
                  "object:property-change:accessible-value", "focus:"):
        pyatspi.Registry.registerEventListener(evenement, genre)
    sortie.write(json.dumps({"t": datetime.now().isoformat(), "type": "pret"}) + "\n")
    pyatspi.Registry.start()


# Roles whose nodes a screen reader names aloud: each must have a name.
NOMMES = {pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TEXT, pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_SLIDER,
          pyatspi.ROLE_SCROLL_BAR, pyatspi.ROLE_MENU_BAR, pyatspi.ROLE_MENU, pyatspi.ROLE_TABLE,
          pyatspi.ROLE_SPLIT_PANE, pyatspi.ROLE_SPIN_BUTTON, pyatspi.ROLE_PAGE_TAB_LIST}


def verifier(pid, caches):
    fautes = []
    for o in parcourir(application(pid)):
        if not montre(o):
            continue
        if o.getRole() in NOMMES and not (o.name or "").strip():
            fautes.append("sans nom : %s sous « %s »" % (o.getRoleName(), o.parent.name if o.parent else ""))
        if o.name in caches:
            fautes.append("montré sous un panneau : %s « %s »" % (o.getRoleName(), o.name))
    for f in fautes:
        print("ÉCHEC :", f)
    sys.exit(1 if fautes else 0)


def main():
    commande, pid = sys.argv[1], int(sys.argv[2])
    if commande == "ecouter":
        ecouter(pid, sys.argv[3])
    elif commande == "rangee":
        print(json.dumps(rangee(pid), ensure_ascii=False))
    elif commande == "controles":
        print(json.dumps([decrire(o) for o in parcourir(application(pid))], ensure_ascii=False))
    elif commande == "attendre":
        for _ in range(100):
            if any(montre(o) and o.name == sys.argv[3] for o in parcourir(application(pid))):
                return
            time.sleep(0.1)
        sys.exit("atspi.py : « %s » ne s'est pas montré" % sys.argv[3])
    elif commande == "verifier":
        verifier(pid, set(sys.argv[3:]))
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main()
