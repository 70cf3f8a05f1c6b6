#!/usr/bin/python3
"""The menu entry and the metainfo as a desktop shows them in English and in
French: the entry read by GLib (GDesktopAppInfo, as GNOME's menus and docks
read it) under LANG=en_US.UTF-8 and LANG=fr_FR.UTF-8, the metainfo turned by
appstreamcli into the catalogue that software centres read. English is the
default, French its translation, and every translated text has the same
paragraphs and list items in both.

    langues.py ENTREE.desktop METAINFO.xml
(the entry's program must be on PATH: GLib hides an entry whose program is missing)"""

import json
import os
import re
import subprocess
import sys
import tempfile

import yaml

ATTENDU = {
    "en_US.UTF-8": {"nom": "Suites", "generique": "Number Sequences",
                    "commentaire": "Complete number sequences, level by level", "mot": "sequence"},
    "fr_FR.UTF-8": {"nom": "Suites", "generique": "Suites numériques",
                    "commentaire": "Compléter des suites numériques, niveau par niveau", "mot": "suite"},
}


def entree_lue(entree, langue):
    """The entry's texts as GLib gives them to a desktop in this language."""
    code = ("import gi, json\n"
            "gi.require_version('Gio', '2.0')\n"
            "from gi.repository import Gio\n"
            "a = Gio.DesktopAppInfo.new_from_filename(%r)\n"
            "print(json.dumps([a.get_name(), a.get_generic_name(), a.get_description(), a.get_keywords()]))\n"
            % entree)
    env = {k: v for k, v in os.environ.items() if not k.startswith("LC_") and k != "LANGUAGE"}
    env["LANG"] = langue
    sortie = subprocess.run([sys.executable, "-c", code], env=env, capture_output=True, text=True, check=True)
    return json.loads(sortie.stdout)


def forme(html):
    """The paragraphs and list items of a description, counted."""
    return (len(re.findall(r"<p>", html)), len(re.findall(r"<li>", html)))


def main():
    entree, metainfo = sys.argv[1:3]
    fautes = []
    for langue, attendu in ATTENDU.items():
        nom, generique, commentaire, mots = entree_lue(entree, langue)
        print(f"{langue} : {nom} — {generique} — {commentaire} — {', '.join(mots)}")
        for cle, lu in (("nom", nom), ("generique", generique), ("commentaire", commentaire)):
            if lu != attendu[cle]:
                fautes.append(f"entrée de menu en {langue} : {cle} « {lu} » au lieu de « {attendu[cle]} »")
        if attendu["mot"] not in mots:
            fautes.append(f"entrée de menu en {langue} : mots-clés {mots} sans « {attendu['mot']} »")

    with tempfile.TemporaryDirectory() as d:
        yml = os.path.join(d, "catalogue.yml")
        subprocess.run(["appstreamcli", "convert", "--format=yaml", metainfo, yml], check=True,
                       capture_output=True)
        with open(yml, encoding="utf-8") as f:
            composant = [doc for doc in yaml.safe_load_all(f) if doc and doc.get("ID")][0]
    textes = {"Summary": composant.get("Summary", {}), "Description": composant.get("Description", {}),
              "DeveloperName": composant.get("DeveloperName", {}), "Keywords": composant.get("Keywords", {})}
    for i, r in enumerate(composant.get("Releases", [])):
        textes[f"Releases[{r.get('version', i)}]"] = r.get("description", {})
    for champ, langues in textes.items():
        if set(langues) != {"C", "fr"}:
            fautes.append(f"métadonnées : {champ} en {sorted(langues)} au lieu de C (anglais) et fr")
            continue
        print(f"métadonnées : {champ} en anglais et en français")
        if isinstance(langues["C"], str) and forme(langues["C"]) != forme(langues["fr"]):
            fautes.append(f"métadonnées : {champ} n'a pas la même forme en anglais {forme(langues['C'])} "
                          f"et en français {forme(langues['fr'])} (paragraphes, éléments de liste)")
    for faute in fautes:
        print("ÉCHEC :", faute)
    return 1 if fautes else 0


if __name__ == "__main__":
    sys.exit(main())
