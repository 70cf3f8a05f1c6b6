#!/usr/bin/python3
"""What tailles.sh looks at, through AT-SPI and the screen's pixels.

  tailles.py focus PID LARGEUR         the control with the keyboard: role,
                                       name, place on the screen, as JSON
  tailles.py cadre PID LARGEUR IMAGE   fails unless the focus frame (white,
                                       black, white) shows round that control
  tailles.py score PID LARGEUR IMAGE   fails unless the gauge lies whole on
                                       the screen with its points drawn in it

LARGEUR is the window's width as the X server has it: Qt may give AT-SPI its
own device-independent pixels, and the ratio turns them into the screen's.
IMAGE is a screenshot of the whole screen in PPM (import -window root ppm:F).
"""
import json
import os
import sys
import time

import pyatspi

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from atspi import application, parcourir  # noqa: E402


def etats(o):
    try:
        return o.getState()
    except Exception:
        return None


def rapport(app, largeur):
    """Device pixels per AT-SPI pixel, from the main window's width."""
    fenetre = max(app, key=lambda f: f.queryComponent().getExtents(pyatspi.DESKTOP_COORDS).width)
    e = fenetre.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return largeur / e.width if e.width else 1.0


def place(o, ratio):
    e = o.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return [round(e.x * ratio), round(e.y * ratio), round(e.width * ratio), round(e.height * ratio)]


def au_clavier(app):
    """The deepest object shown that has the keyboard (a view holds it above the control in its scene)."""
    trouve = None
    for o in parcourir(app):
        s = etats(o)
        if s and s.contains(pyatspi.STATE_FOCUSED) and s.contains(pyatspi.STATE_SHOWING) \
                and o.getRole() != pyatspi.ROLE_FILLER:
            trouve = o
    return trouve


def lire_ppm(chemin):
    with open(chemin, "rb") as f:
        donnees = f.read()
    champs, pos = [], 0
    while len(champs) < 4:
        while donnees[pos:pos + 1].isspace():
            pos += 1
        if donnees[pos:pos + 1] == b"#":
            pos = donnees.index(b"\n", pos)
            continue
        fin = pos
        while not donnees[fin:fin + 1].isspace():
            fin += 1
        champs.append(donnees[pos:fin])
        pos = fin
    if champs[0] != b"P6" or int(champs[3]) != 255:
        sys.exit("tailles.py : %s n'est pas une image PPM 8 bits" % chemin)
    l, h = int(champs[1]), int(champs[2])
    pixels = donnees[pos + 1:]

    def pixel(x, y):
        i = 3 * (y * l + x)
        return tuple(pixels[i:i + 3])
    return l, h, pixel


def cadre(pid, largeur, image):
    app = application(pid)
    o = au_clavier(app)
    if o is None:
        sys.exit("ÉCHEC : aucun contrôle n'a le clavier")
    x, y, w, h = place(o, rapport(app, largeur))
    l, hauteur, pixel = lire_ppm(image)
    # The frame, white, black, white, lies just beyond the control, drawn
    # smaller or larger with the window: its black ring is the only black
    # near the edges of a box (the row panel is dark blue, the boxes white or
    # light blue). Looked for across each edge, at its middle.
    cotes = 0
    for bande in ([(x + d, y + h // 2) for d in range(-10, 11)], [(x + w - 1 + d, y + h // 2) for d in range(-10, 11)],
                  [(x + w // 2, y + d) for d in range(-10, 11)], [(x + w // 2, y + h - 1 + d) for d in range(-10, 11)]):
        cotes += any(0 <= px < l and 0 <= py < hauteur and max(pixel(px, py)) < 40 for px, py in bande)
    print("cadre autour de « %s » %s : noir sur %d côtés sur 4" % (o.name, [x, y, w, h], cotes))
    if cotes < 3:
        sys.exit("ÉCHEC : pas de cadre de focus visible autour de « %s »" % o.name)


def score(pid, largeur, image):
    app = application(pid)
    ratio = rapport(app, largeur)
    jauge = next((o for o in parcourir(app) if (o.name or "").startswith("Score")
                  and etats(o) and etats(o).contains(pyatspi.STATE_SHOWING)), None)
    if jauge is None:
        sys.exit("ÉCHEC : la jauge n'est pas montrée")
    x, y, w, h = place(jauge, ratio)
    l, hauteur, pixel = lire_ppm(image)
    if x < 0 or y < 0 or x + w > l or y + h > hauteur or w <= 0 or h <= 0:
        sys.exit("ÉCHEC : la jauge %s sort de l'écran %dx%d" % ([x, y, w, h], l, hauteur))
    # The points, black, in the middle third of the gauge.
    noirs = sum(1 for px in range(x + w // 3, x + 2 * w // 3, 2) for py in range(y, y + h, 2)
                if max(pixel(px, py)) < 60)
    print("jauge %s sur l'écran %dx%d : %d pixels noirs au milieu" % ([x, y, w, h], l, hauteur, noirs))
    if noirs < 10:
        sys.exit("ÉCHEC : le score ne se voit pas dans la jauge")


def main():
    commande, pid, largeur = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
    if commande == "focus":
        app = application(pid)
        o = au_clavier(app)
        print(json.dumps({"role": o.getRoleName(), "nom": o.name, "place": place(o, rapport(app, largeur))}
                         if o is not None else {}, ensure_ascii=False))
    elif commande == "cadre":
        cadre(pid, largeur, sys.argv[4])
    elif commande == "score":
        score(pid, largeur, sys.argv[4])
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main()
