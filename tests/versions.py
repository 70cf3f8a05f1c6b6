#!/usr/bin/env python3
"""One version number, the project's in CMakeLists.txt, is stated everywhere
the program or its packages show one: the program's --version, the top entry
of debian/changelog (the package's version), the newest release of the
AppStream metainfo, the manual pages and the Windows installer's script.
Prints each place that disagrees and exits 1; exits 0 when all agree.

    versions.py SOURCE [PROGRAM]   (PROGRAM: the built suites, for --version)
    versions.py --essai            (the checker on small trees of its own)

A new place that states the version gets one function in LECTEURS."""

import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
from pathlib import Path

# A place may leave the number to the build (CMake's configure_file, or the
# Windows build's makensis -D): such a placeholder agrees by construction.
ESPACES_RESERVES = re.compile(r"@PROJECT_VERSION@|\$\{[A-Z_]*VERSION\}")
NUMERO = re.compile(r"\d+(?:\.\d+)+")


def version_projet(racine: Path):
    texte = (racine / "CMakeLists.txt").read_text(encoding="utf-8")
    m = re.search(r"project\s*\(\s*\w+\s+VERSION\s+(" + NUMERO.pattern + r")", texte)
    return m.group(1) if m else None


def cle(version: str):
    return tuple(int(x) for x in version.split("."))


# Each reader returns a list of (place, version found or None, remark). An
# empty list means the place does not exist in this tree.

def changelog(racine: Path, _programme):
    chemin = racine / "debian/changelog"
    if not chemin.exists():
        return [("debian/changelog", None, "fichier absent")]
    premiere = chemin.read_text(encoding="utf-8").splitlines()[0]
    m = re.match(r"^\S+ \(([^)]+)\)", premiere)
    return [("debian/changelog (première entrée)", m.group(1) if m else None, premiere)]


def metainfo(racine: Path, _programme):
    resultats = []
    for chemin in sorted((racine / "packaging").glob("*.metainfo.xml")):
        releases = ET.parse(chemin).getroot().findall("./releases/release")
        lieu = f"{chemin.relative_to(racine)} (release la plus récente)"
        if not releases:
            resultats.append((lieu, None, "aucune <release>"))
            continue
        versions = [r.get("version", "") for r in releases]
        dates = [r.get("date", "") for r in releases]
        # The first release must be the newest, by number and by date.
        if versions != sorted(versions, key=cle, reverse=True) or dates != sorted(dates, reverse=True):
            resultats.append((lieu, None, "les <release> ne vont pas de la plus récente à la plus ancienne : "
                              + ", ".join(f"{v} ({d})" for v, d in zip(versions, dates))))
        else:
            resultats.append((lieu, versions[0], ""))
    return resultats


def pages_de_manuel(racine: Path, _programme):
    resultats = []
    for chemin in sorted((racine / "packaging").glob("suites*.1")):
        th = next((l for l in chemin.read_text(encoding="utf-8").splitlines() if l.startswith(".TH")), "")
        resultats.append(lire_ligne(f"{chemin.relative_to(racine)} (.TH)", th))
    return resultats


def installateur_windows(racine: Path, _programme):
    resultats = []
    for chemin in sorted((racine / "packaging").rglob("*")):
        if not re.search(r"\.(nsi|nsh)(\.in)?$", chemin.name):
            continue
        for numero, ligne in enumerate(chemin.read_text(encoding="utf-8", errors="replace").splitlines(), 1):
            if re.match(r"\s*!define\s+\w*VERSION\w*\b", ligne, re.IGNORECASE):
                resultats.append(lire_ligne(f"{chemin.relative_to(racine)}:{numero}", ligne))
    return resultats


def programme_version(racine: Path, programme):
    if not programme:
        return []
    sortie = subprocess.run([programme, "--version"], capture_output=True, text=True, timeout=60)
    premiere = (sortie.stdout.splitlines() or [""])[0]
    m = re.match(r"^Suites (\S+)$", premiere)
    return [("suites --version", m.group(1) if m else None, premiere)]


def lire_ligne(lieu: str, ligne: str):
    """A line that states a version: its number, or agreement through a placeholder."""
    if ESPACES_RESERVES.search(ligne):
        return (lieu, "", ligne)
    m = NUMERO.search(ligne)
    return (lieu, m.group(0) if m else None, ligne)


LECTEURS = [programme_version, changelog, metainfo, pages_de_manuel, installateur_windows]


def verifier(racine: Path, programme=None):
    """The disagreements, as lines to print, and the places that agree."""
    attendue = version_projet(racine)
    if not attendue:
        return ["CMakeLists.txt : pas de project(... VERSION x.y.z)"], []
    fautes, accords = [], []
    trouve_windows = False
    for lecteur in LECTEURS:
        for lieu, version, remarque in lecteur(racine, programme):
            trouve_windows |= lecteur is installateur_windows
            if version == "":
                accords.append(f"{lieu} : prend la version du projet ({remarque.strip()})")
            elif version == attendue:
                accords.append(f"{lieu} : {version}")
            else:
                fautes.append(f"{lieu} : « {version or '?'} » au lieu de {attendue} du projet"
                              + (f" — {remarque.strip()}" if remarque else ""))
    if not trouve_windows:
        accords.append("installateur Windows : aucun script NSIS (.nsi) sous packaging/, rien à comparer")
    return fautes, accords


def essai():
    """The checker on small trees: all agreeing, then each place wrong in turn."""
    bon = {
        "CMakeLists.txt": "project(suites VERSION 2.3.4 LANGUAGES CXX)\n",
        "debian/changelog": "suites (2.3.4) unstable; urgency=medium\n",
        "packaging/x.metainfo.xml": '<component><releases><release version="2.3.4" date="2027-01-02"/>'
                                    '<release version="2.3.3" date="2027-01-01"/></releases></component>\n',
        "packaging/suites.1": '.TH SUITES 1 "janvier 2027" "Suites @PROJECT_VERSION@"\n',
        "packaging/windows/suites.nsi": '!define VERSION "2.3.4"\n',
    }
    fautifs = {
        "changelog": ("debian/changelog", "suites (2.3.3) unstable; urgency=medium\n"),
        "metainfo": ("packaging/x.metainfo.xml", '<component><releases><release version="2.3.3" '
                                                 'date="2027-01-01"/></releases></component>\n'),
        "metainfo dans le désordre": ("packaging/x.metainfo.xml", '<component><releases><release version="2.3.3" '
                                      'date="2027-01-01"/><release version="2.3.4" date="2027-01-02"/>'
                                      '</releases></component>\n'),
        "page de manuel": ("packaging/suites.1", '.TH SUITES 1 "janvier 2027" "Suites 2.3.0"\n'),
        "installateur Windows": ("packaging/windows/suites.nsi", '!define VERSION "2.3.0"\n'),
    }
    erreurs = []

    def arbre(d: Path, fichiers):
        for nom, texte in fichiers.items():
            (d / nom).parent.mkdir(parents=True, exist_ok=True)
            (d / nom).write_text(texte, encoding="utf-8")

    with tempfile.TemporaryDirectory() as d:
        arbre(Path(d), bon)
        fautes, _ = verifier(Path(d))
        if fautes:
            erreurs.append(f"un arbre où tout concorde est refusé : {fautes}")
    for cas, (nom, texte) in fautifs.items():
        with tempfile.TemporaryDirectory() as d:
            arbre(Path(d), {**bon, nom: texte})
            fautes, _ = verifier(Path(d))
            if len(fautes) != 1 or nom not in fautes[0]:
                erreurs.append(f"{cas} : attendu une faute sur {nom}, trouvé {fautes}")
    if erreurs:
        print("\n".join(erreurs))
        return 1
    print("le contrôle des versions voit chaque endroit qui ne concorde pas : " + ", ".join(fautifs))
    return 0


def main():
    if sys.argv[1:] == ["--essai"]:
        return essai()
    racine = Path(sys.argv[1] if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent)
    programme = sys.argv[2] if len(sys.argv) > 2 else None
    fautes, accords = verifier(racine, programme)
    for accord in accords:
        print(accord)
    for faute in fautes:
        print("FAUTE", faute)
    if fautes:
        print(f"{len(fautes)} endroit(s) ne donnent pas la version de CMakeLists.txt")
        return 1
    print(f"Une seule version partout : {version_projet(racine)}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
