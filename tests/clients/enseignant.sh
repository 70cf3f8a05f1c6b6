#!/bin/bash
# The teacher's corner with the keyboard alone, as a screen reader user:
# enseignant.py opens the class table, chooses a period and its dates,
# exports, saves a PDF, renames a pupil, sets a level, starts the new year
# and closes, each control reached checked through AT-SPI to be named by its
# label, each window to fit the screen: 800x600, and 1280x1024 with the
# desktop's factor 2 (an interactive whiteboard).
#   enseignant.sh PROGRAMME
set -u
programme=$(readlink -f "$1")
ici=$(cd "$(dirname "$0")" && pwd)
. "$ici/commun.sh"

ecran_x=:50
if [ "${2:-}" = "" ]; then
    exiger_atspi xwininfo
    par_cas "800x600 1" "1280x1024 2" && echo "enseignant : tout se fait au clavier"
    exit $?
fi
if [ "$2" = --session ]; then
    session "$3" "$4"
    exit $?
fi

tmp=$3
taille=$4
facteur=$5
preparer_dedans "$facteur"
faire_classe 1
for nom in Hugo Zoe; do
    printf '*_*\r\n3\r\nTes r\303\251sultats :\r\n' >"$classe$nom"
done
for jour in 02 09 16; do
    printf '%s/09/2026 -> Niveau 3 (C) 0 \303\240 99 : 8 point(s).\r\n' "$jour" >>"${classe}Hugo"
done
mkdir -p "$tmp/sortie"
demarrer_suites
"$python" "$ici/atspi.py" attendre "$suites_pid" "Qui joue ?" || exit 1
lancer "$python" "$ici/atspi.py" ecouter "$suites_pid" "$tmp/evenements"
for _ in $(seq 50); do grep -q '"pret"' "$tmp/evenements" 2>/dev/null && break; sleep 0.1; done
"$python" "$ici/enseignant.py" "$suites_pid" "$classe" "$tmp/sortie" "${taille%x*}" "${taille#*x}" "$tmp/evenements"
resultat=$?
en_vie || { echo "ÉCHEC : le programme s'est arrêté"; exit 1; }
touche ctrl+q
exit $resultat
