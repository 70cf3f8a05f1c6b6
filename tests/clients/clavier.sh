#!/bin/bash
# The keyboard alone, under a window manager: games without clock ended by
# Enter in the last box, then three minutes of random keys
# (Tab, Enter, Escape, digits, letters, the arrows, the menu letters, the
# teacher's window and its Alt letters, full screen and the zoom keys) over
# every screen and dialog. The program must live through it and close on
# Ctrl+Q. It runs in a folder of its own: a file chooser answered by Enter
# writes there.
#   clavier.sh PROGRAMME [AFFICHAGE] [SECONDES] [GRAINE]
set -u
programme=$(readlink -f "$1")
ici=$(cd "$(dirname "$0")" && pwd)
. "$ici/commun.sh"

if [ "${2:-}" != --dedans ]; then
    exiger_atspi
    preparer_dossier
    demarrer_x "${2:-:14}"
    # The answers are read as a screen reader reads them, on a bus of its own.
    session_enfermee "$0" "$programme" --dedans "$tmp" "${3:-180}" "${4:-$(date +%s)}"
    exit $?
fi

tmp=$3
duree=$4
graine=$5
preparer_dedans
faire_classe 1
mkdir -p "$tmp/ici"
cd "$tmp/ici" || exit 1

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
# Some entries are several keys: a menu and its item, the teacher's window.
touches=(Tab shift+Tab Return Return Escape Escape space BackSpace Up Down Left Right
         0 1 2 3 4 5 6 7 8 9 a c d e i l n p s t alt+f alt+d alt+i alt+c F10 Home End
         "alt+c t" "alt+c t" "alt+d p" alt+e alt+m alt+n alt+o alt+p alt+v alt+q ctrl+t
         F11 ctrl+plus ctrl+minus ctrl+0)
n=0
relances=0
# The windows the keys reached, told at the end.
declare -A vues=()
fin=$((SECONDS + duree))
while [ "$SECONDS" -lt "$fin" ]; do
    if ! en_vie; then
        # A pupil may quit through a menu or « Quitter »: that is no crash.
        fin_suites || { echo "ÉCHEC : sortie en erreur"; exit 1; }
        relances=$((relances + 1))
        demarrer_suites
    fi
    # shellcheck disable=SC2086 # an entry of several keys is several arguments
    touche ${touches[RANDOM % ${#touches[@]}]}
    n=$((n + 1))
    if ((n % 10 == 0)); then
        for w in $(xdotool search --onlyvisible --pid "$suites_pid" 2>/dev/null); do
            titre=$(xdotool getwindowname "$w" 2>/dev/null)
            [ -n "$titre" ] && vues[${titre%% —*}]=1
        done
    fi
done
echo "$n touches au hasard, $relances relances après « Quitter »"
echo "fenêtres atteintes : $(printf '« %s » ' "${!vues[@]}")"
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
