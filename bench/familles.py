#!/usr/bin/python3
"""Writes N font families into a folder, for the start-up bench: Liberation
Sans cut down to Basic Latin (a few kilobytes each), renamed "Banc NNNN"."""
import os
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

source = "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf"
dossier, nombre = sys.argv[1], int(sys.argv[2])
os.makedirs(dossier, exist_ok=True)
police = TTFont(source)
options = subset.Options()
options.name_IDs = ["*"]
options.hinting = False
options.drop_tables += ["FFTM"]
coupe = subset.Subsetter(options)
coupe.populate(unicodes=range(0x20, 0x7F))
coupe.subset(police)
for i in range(nombre):
    famille = "Banc %04d" % i
    for rec in police["name"].names:
        if rec.nameID in (1, 4, 16):
            rec.string = famille
        elif rec.nameID == 6:
            rec.string = famille.replace(" ", "")
    police.save(os.path.join(dossier, "banc%04d.ttf" % i))
