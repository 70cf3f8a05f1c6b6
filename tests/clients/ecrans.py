#!/usr/bin/python3
"""Every control the program shows, as an AT-SPI client sees it: name, role
and place on the screen in device pixels. Prints one line a control,
"x y w h role name", for the application named on the command line."""
import sys

import pyatspi

nom_appli, largeur_cadre = sys.argv[1], int(sys.argv[2])
bureau = pyatspi.Registry.getDesktop(0)
appli = next((a for a in bureau if a is not None and a.name == nom_appli), None)
if appli is None:
    sys.exit("application « %s » absente du bus d'accessibilité" % nom_appli)
fenetre = appli[0]
ext = fenetre.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
# Qt may give its own (device-independent) pixels: the frame's width as the
# X server knows it gives the ratio.
ratio = largeur_cadre / ext.width if ext.width else 1.0


def parcourir(o, profondeur=0):
    if profondeur > 40:
        return
    etats = o.getState()
    if not etats.contains(pyatspi.STATE_SHOWING):
        return
    try:
        e = o.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        print("%d %d %d %d %s %s" % (round(e.x * ratio), round(e.y * ratio), round(e.width * ratio),
                                      round(e.height * ratio), o.getRoleName().replace(" ", "_"), o.name))
    except NotImplementedError:
        pass
    for i in range(o.childCount):
        c = o.getChildAtIndex(i)
        if c is not None:
            parcourir(c, profondeur + 1)


for i in range(appli.childCount):
    parcourir(appli.getChildAtIndex(i))
