#!/bin/bash
# The keyboard alone, under a window manager: games without clock ended by
# Enter in the last box, then about two minutes of random keys (Tab, Enter,
# Escape, digits, letters, the menu letters) over every screen and dialog.
# The program must live through it and close on Ctrl+Q.
#   clavier.sh PROGRAMME [AFFICHAGE] [SECONDES] [GRAINE]
set -u
programme=$1
ici=$(cd "$(dirname "$0")" && pwd)
. "$ici/commun.sh"

if [ "${2:-}" != --dedans ]; then
    exiger Xvfb openbox xdotool xdpyinfo dbus-run-session python3
    "$python" -c 'import pyatspi' 2>/dev/null || { echo "SKIP : python3-pyatspi n'est pas installé"; exit 77; }
    preparer_dossier
    demarrer_x "${2:-:14}"
    # The answers are read as a screen reader reads them, on a bus of its own.
    dbus-run-session -- "$0" "$programme" --dedans "$tmp" "${3:-120}" "${4:-$(date +%s)}"
    exit $?
fi

tmp=$3
duree=$4
graine=$5
processus=()
trap 'for p in "${processus[@]}"; do kill "$p" 2>/dev/null; done; wait 2>/dev/null' EXIT
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
faire_classe 1

# Exit status of the program once it has stopped: a signal is a crash.
fin_suites() {
    wait "$suites_pid"
    local code=$?
    if [ "$code" -gt 128 ]; then
        echo "ÉCHEC : le programme a planté (signal $((code - 128)))"
        exit 1
    fi
    return "$code"
}

# 1. Games without clock, one row each, ended by Enter in the last box.
demarrer_suites
"$python" "$ici/atspi.py" attendre "$suites_pid" "Qui joue ?" || exit 1
taper Lea
touche Return # Lea, then « Jouer » has the keyboard
touche Return # Jouer
for partie in 1 2 3; do
    touche Return # Commencer
    sleep 0.5
    rangee=$("$python" "$ici/atspi.py" rangee "$suites_pid")
    mapfile -t vides < <("$python" -c 'import json,sys; r=json.loads(sys.argv[1]); [print(r["reponses"][str(k)]) for k in r["vides"]]' "$rangee")
    [ "${#vides[@]}" -gt 0 ] || { echo "ÉCHEC : rangée illisible : $rangee"; exit 1; }
    for i in "${!vides[@]}"; do
        [ "$i" -gt 0 ] && touche Tab
        taper "${vides[i]}"
    done
    touche Return # the last row: the game ends
    sleep 1
    en_vie || fin_suites
    en_vie || { echo "ÉCHEC : le programme s'est arrêté à la fin de la partie $partie"; exit 1; }
    echo "partie $partie sans horloge finie par Entrée : le programme vit"
    touche Return # the message « C'est fini pour cette fois. »
    sleep 0.5
    touche Return # Continuer
    sleep 0.5
done

# 2. Random keys, the seed in the log to replay a failure.
echo "graine $graine, $duree s"
RANDOM=$graine
touches=(Tab shift+Tab Return Return Escape Escape space BackSpace Up Down Left Right
         0 1 2 3 4 5 6 7 8 9 a c d e i l n p s t alt+f alt+d alt+i alt+c F10 Home End)
n=0
relances=0
fin=$((SECONDS + duree))
while [ "$SECONDS" -lt "$fin" ]; do
    if ! en_vie; then
        # A pupil may quit through a menu or « Quitter »: that is no crash.
        fin_suites || { echo "ÉCHEC : sortie en erreur"; exit 1; }
        relances=$((relances + 1))
        demarrer_suites
    fi
    touche "${touches[RANDOM % ${#touches[@]}]}"
    n=$((n + 1))
done
echo "$n touches au hasard, $relances relances après « Quitter »"
en_vie || fin_suites || exit 1
# Every dialog and menu closed by Escape, then Ctrl+Q.
for _ in 1 2 3 4 5 6; do touche Escape; done
touche ctrl+q
for _ in $(seq 50); do en_vie || break; sleep 0.1; done
if en_vie; then
    echo "ÉCHEC : Ctrl+Q ne ferme pas le programme"
    xdotool search --onlyvisible --pid "$suites_pid" getwindowname %@ 2>/dev/null
    exit 1
fi
fin_suites || { echo "ÉCHEC : sortie en erreur après Ctrl+Q"; exit 1; }
echo "le programme a tout tenu et s'est fermé par Ctrl+Q"
