#!/usr/bin/env bash
# LibreOffice opens both CSV files of an export: a class whose pupils were
# registered through the program with names a spreadsheet would run
# (« =2+3 », « +1 », « -1+2 », « @SUM(1) »), and whose histories hold
# formulas and links typed by hand. Converted headless (';', UTF-8, French
# reading of numbers and dates), no cell of either file is a formula, every
# text reads as written (after the apostrophe that keeps it a text), and the
# numbers and dates the program wrote are numbers and dates.
#
#   tableur.sh SUITES SAUVEUR
set -euo pipefail
suites="$1"
sauveur="$2"

if ! command -v soffice >/dev/null; then
  echo "SAUTÉ : soffice introuvable (scripts/installer clients installe libreoffice-calc-nogui)."
  exit 77
fi

travail="$(mktemp -d)"
trap 'rm -rf "$travail"' EXIT
classe="$travail/classe/"
mkdir -p "$classe" "$travail/export" "$travail/xlsx"

# The program's own registration, its checks included.
"$sauveur" inscrireNoms "$classe" '=2+3' '+1' '-1+2' '@SUM(1)' 'Léa'

# History lines: games the program recorded, and what a hand may have typed.
ajouter() { printf '%s\r\n' "${@:2}" >>"$classe$1"; }
ajouter '=2+3' '14/12/2024 -> Niveau 1 (C) 0 à 99 : 7 point(s).' \
  '=HYPERLINK("http://127.0.0.1/";"x")'
ajouter '+1' '15/12/2024 -> Niveau 1 (C) 0 à 99 : 12 point(s).' '=1+1 -> Niveau 2 (D) 0 à 99 : 3 point(s).'
ajouter '-1+2' '16/12/2024 -> Niveau 1 (C) 0 à 99 : 4 point(s).' '-2+3' '@SUM(1)'
ajouter '@SUM(1)' '+33 6 12 34 56 78'
ajouter 'Léa' '17/12/2024 -> Niveau 1 (C) 0 à 99 : 10 point(s).'
# A level below the ladder, hand-edited: a negative number, still a number.
sed -i '2s/.*/-3\r/' "$classe@SUM(1)"

"$suites" --classe "$classe" --exporter "$travail/export/classe.csv"

# A private profile: nothing of the user's LibreOffice is read or changed.
# 59 ';', 34 '"', 76 UTF-8, from line 1; 1036: numbers and dates read as a
# French spreadsheet reads them.
soffice -env:UserInstallation="file://$travail/profil" --headless --infilter="CSV:59,34,76,1,,1036" \
  --convert-to xlsx --outdir "$travail/xlsx" "$travail/export/classe.csv" "$travail/export/classe-parties.csv" \
  >"$travail/soffice.log" 2>&1 || { cat "$travail/soffice.log"; exit 1; }

python3 - "$travail/xlsx/classe.xlsx" "$travail/xlsx/classe-parties.xlsx" <<'PYTHON'
import datetime, re, sys, zipfile
import xml.etree.ElementTree as ET

ns = {"m": "http://schemas.openxmlformats.org/spreadsheetml/2006/main"}
erreurs = []

def lire(chemin):
    z = zipfile.ZipFile(chemin)
    partages = [''.join(t.text or '' for t in si.iter('{%s}t' % ns["m"]))
                for si in ET.fromstring(z.read("xl/sharedStrings.xml")).findall("m:si", ns)]
    styles = ET.fromstring(z.read("xl/styles.xml"))
    formats = {f.get("numFmtId"): f.get("formatCode") for f in styles.iter('{%s}numFmt' % ns["m"])}
    xfs = styles.find("m:cellXfs", ns).findall("m:xf", ns)
    def date(style):
        code = formats.get(xfs[style].get("numFmtId"), "")
        n = int(xfs[style].get("numFmtId"))
        return 14 <= n <= 22 or bool(re.search(r"[dy]", code.lower()))
    feuille = ET.fromstring(z.read("xl/worksheets/sheet1.xml"))
    lignes = []
    for rangee in feuille.iter('{%s}row' % ns["m"]):
        cellules = {}
        for c in rangee.findall("m:c", ns):
            colonne = re.match(r"[A-Z]+", c.get("r")).group()
            if c.find("m:f", ns) is not None:
                erreurs.append("%s %s : formule « %s »" % (chemin, c.get("r"), c.find("m:f", ns).text))
            v = c.find("m:v", ns)
            sorte = c.get("t", "n")
            if sorte == "s":
                cellules[colonne] = ("texte", partages[int(v.text)])
            elif sorte != "n":  # a formula's text, an error, a truth value
                cellules[colonne] = ("texte", v.text if v is not None else "")
            elif v is not None:
                valeur = float(v.text)
                cellules[colonne] = ("date" if date(int(c.get("s", "0"))) else "nombre", valeur)
        lignes.append(cellules)
    return lignes

def serie(j, m, a):
    return float((datetime.date(a, m, j) - datetime.date(1899, 12, 30)).days)

def attendre(lignes, colonne, cle, quoi, valeur, fichier):
    for l in lignes:
        if l.get("A") == ("texte", cle) and l.get(colonne) == (quoi, valeur):
            return
    erreurs.append("%s : pas de ligne %s avec %s = %s %r" % (fichier, cle, colonne, quoi, valeur))

classe, parties = lire(sys.argv[1]), lire(sys.argv[2])
# The names: texts as registered, behind the apostrophe that keeps them texts.
for nom in ["=2+3", "+1", "-1+2", "@SUM(1)"]:
    attendre(classe, "A", "'" + nom, "texte", "'" + nom, "classe.csv")
attendre(classe, "A", "Léa", "texte", "Léa", "classe.csv")
# Columns B (level), C (games), E (last game's date), F (its points).
attendre(classe, "B", "'@SUM(1)", "nombre", -3.0, "classe.csv")
attendre(classe, "B", "Léa", "nombre", 1.0, "classe.csv")
attendre(classe, "C", "'=2+3", "nombre", 1.0, "classe.csv")
attendre(classe, "E", "Léa", "date", serie(17, 12, 2024), "classe.csv")
attendre(classe, "F", "'+1", "nombre", 3.0, "classe.csv")
# The period's levels come after the columns above, which keep their letters:
# M at the start, N at the end, O gained.
attendre(classe, "M", "Léa", "nombre", 1.0, "classe.csv")
attendre(classe, "N", "'=2+3", "nombre", 1.0, "classe.csv")
attendre(classe, "O", "Léa", "nombre", 0.0, "classe.csv")
# Then what the file holds and the day it was made, a date.
aujourdhui = datetime.date.today()
attendre(classe, "P", "Léa", "texte", "Toutes les parties", "classe.csv")
attendre(classe, "Q", "Léa", "date", serie(aujourdhui.day, aujourdhui.month, aujourdhui.year), "classe.csv")
attendre(parties, "K", "'=2+3", "date", serie(aujourdhui.day, aujourdhui.month, aujourdhui.year), "classe-parties.csv")
# The games: B date, D level, H points, I the unreadable line.
attendre(parties, "B", "'=2+3", "date", serie(14, 12, 2024), "classe-parties.csv")
attendre(parties, "H", "'=2+3", "nombre", 7.0, "classe-parties.csv")
attendre(parties, "I", "'=2+3", "texte", "'=HYPERLINK(\"http://127.0.0.1/\";\"x\")", "classe-parties.csv")
attendre(parties, "B", "'+1", "texte", "'=1+1", "classe-parties.csv")
attendre(parties, "D", "'+1", "nombre", 2.0, "classe-parties.csv")
attendre(parties, "I", "'-1+2", "texte", "'-2+3", "classe-parties.csv")
attendre(parties, "I", "'-1+2", "texte", "'@SUM(1)", "classe-parties.csv")
attendre(parties, "I", "'@SUM(1)", "texte", "'+33 6 12 34 56 78", "classe-parties.csv")
cellules = sum(len(l) for l in classe + parties)
if erreurs:
    print("\n".join(erreurs))
    sys.exit(1)
print("LibreOffice : %d cellules lues, aucune formule ; textes, nombres et dates comme écrits." % cellules)
PYTHON
