#!/usr/bin/env bash
# The reports as a reader gets them: « suites --classe DOSSIER --rapport
# FICHIER.pdf » run with no display at all, the PDF read back with poppler
# (pdfinfo, pdftotext, pdftoppm): A4, one summary page then a page a pupil in
# the chooser's order, each with the name, the level and what it asks, and
# « d'Émile », never « de Émile ». Also the exit codes --help gives.
# Usage: rapport.sh PROGRAMME
set -euo pipefail
suites=$1
for outil in pdfinfo pdftotext pdftoppm; do
  command -v "$outil" >/dev/null || { echo "SKIP : $outil manque (paquet poppler-utils)"; exit 77; }
done
travail=$(mktemp -d)
trap 'rm -rf "$travail"' EXIT
classe="$travail/CM1"
mkdir -p "$classe/Param"

# A pupil file as the game writes it: CR LF, marker, level, heading, results.
eleve() {
  local nom=$1 niveau=$2; shift 2
  { printf '*_*\r\n%s\r\nTes résultats :\r\n' "$niveau"; for l in "$@"; do printf '%s\r\n' "$l"; done; } >"$classe/$nom"
}
eleve "Émile" 14 "01/12/2026 -> Niveau 13 (C) 0 à 99 : 11 point(s)." "02/12/2026 -> Niveau 14 (D) 0 à 99 : 7 point(s)."
eleve "Agathe" 3 "03/12/2026 -> Niveau 3 (C) 0 à 99 : 4 point(s)."
eleve "Hugo" 1

echec() { echo "ÉCHEC : $*" >&2; exit 1; }

# No display of any kind, and no platform chosen: the program picks its own.
sans_ecran() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@"; }

sans_ecran "$suites" --classe "$classe" --rapport "$travail/bilans" || echec "code $? pour --rapport"
pdf="$travail/bilans.pdf"
[ -s "$pdf" ] || echec ".pdf n'a pas été ajouté au nom"

info=$(pdfinfo "$pdf")
grep -q '^Pages: *4$' <<<"$info" || echec "4 pages attendues (1 + 3 élèves) : $info"
grep -q '^Page size:.*(A4)' <<<"$info" || echec "pas en A4 : $info"

page() { pdftotext -f "$1" -l "$1" -layout "$pdf" -; }
resume=$(page 1)
for attendu in "Bilan de la classe CM1" "Élèves à chaque niveau" "Agathe" "Émile" "Hugo" "niveau 14 : 1 élève"; do
  grep -qF "$attendu" <<<"$resume" || echec "page 1 sans « $attendu » :
$resume"
done
# The chooser's order: Agathe, Émile, Hugo (French order, É with E).
i=2
for nom in Agathe Émile Hugo; do
  texte=$(page $i)
  grep -qF "$nom" <<<"$texte" || echec "page $i n'est pas celle de $nom :
$texte"
  i=$((i + 1))
done
emile=$(page 3)
for attendu in "Bilan d'Émile" "Progression d'Émile" "Niveau 14 : suites décroissantes de 5 en 5, 8 cases, de 0 à 99" \
  "Niveau 13 : suites croissantes de 5 en 5, 8 cases, de 0 à 99" "Moyenne de la période" "9 points"; do
  grep -qF "$attendu" <<<"$emile" || echec "page d'Émile sans « $attendu » :
$emile"
done
if pdftotext "$pdf" - | grep -qE "de [ÉAEIOUÀÂÎ]"; then echec "une élision manque : $(pdftotext "$pdf" - | grep -E 'de [ÉAEIOU]')"; fi
grep -qF "Bilan de Hugo" <<<"$(page 4)" || echec "« Bilan de Hugo » attendu (h sans élision)"

# One page as a picture, to look at (kept when SUITES_ECRANS is set).
pdftoppm -f 3 -l 3 -r 50 -png "$pdf" "$travail/page" || echec "pdftoppm ne lit pas la page 3"
ls "$travail"/page*.png >/dev/null || echec "pas d'image de la page 3"
if [ -n "${SUITES_ECRANS:-}" ]; then mkdir -p "$SUITES_ECRANS" && cp "$travail"/page*.png "$SUITES_ECRANS/rapport-page3.png"; fi

# The period: only December's games of a given day on.
sans_ecran "$suites" --classe "$classe" --rapport "$travail/decembre.pdf" --periode depuis:02/12/2026 || echec "code $? avec --periode"
grep -qF "Depuis le 02/12/2026" <<<"$(pdftotext -f 1 -l 1 "$travail/decembre.pdf" -)" || echec "la période n'est pas dite"
# Each page, even apart from the others, says its period and its day.
grep -qF "fait le $(date +%d/%m/%Y) — Depuis le 02/12/2026" <<<"$(pdftotext -f 3 -l 3 "$travail/decembre.pdf" -)" ||
  echec "le pied de page ne dit pas la période et le jour"

# Exit codes as --help gives them: 1 when the file cannot be written (in
# French), 2 for a wrong option.
set +e
message=$(sans_ecran "$suites" --classe "$classe" --rapport "$travail/absent/bilans.pdf" 2>&1); code=$?
set -e
[ "$code" -eq 1 ] || echec "code $code au lieu de 1 pour un dossier absent"
grep -q "introuvable" <<<"$message" || echec "message : $message"
if grep -qiE "no such|directory" <<<"$message"; then echec "texte anglais : $message"; fi
set +e
sans_ecran "$suites" --classe "$classe" --rapport "$travail/x.pdf" --periode trimestre 2>/dev/null; code=$?
set -e
[ "$code" -eq 2 ] || echec "code $code au lieu de 2 pour une période inconnue"
"$suites" --help | grep -q "1 si --exporter ou --rapport" || echec "--help ne dit pas le code 1"
echo "rapport : tout est lu comme prévu"
