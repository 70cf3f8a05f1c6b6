#!/bin/bash
# The window at the sizes schools have, under a window manager, driven by the
# keyboard alone and seen through AT-SPI and screenshots:
#   clavier  the pupil types his name, Tabs through the row and back, and the
#            focus frame shows; every control lies on the screen for AT-SPI
#   zoom     a wrong check, then F11 twice, Ctrl++ x8, Ctrl+- x12, Ctrl+0:
#            no crash, and the keyboard still in a box of the row
#   plein    « Plein écran » shows the whole game and its score
# at 800x600, 1024x600, 1280x1024 with the desktop's factor 2 (an
# interactive whiteboard), 1366x768, 1920x1080 and 1280x1024. The
# screenshots of full screen are left in $SUITES_ECRANS (or a temporary folder).
#   tailles.sh PROGRAMME
set -u
programme=$(readlink -f "$1")
ici=$(cd "$(dirname "$0")" && pwd)
. "$ici/commun.sh"

ecran_x=:40
if [ "${2:-}" = "" ]; then
    exiger_atspi xwininfo import
    # size, the desktop's factor, what is tried
    par_cas "800x600 1 clavier,zoom" "1024x600 1 clavier,zoom" "1280x1024 2 clavier,plein" \
            "1920x1080 1 zoom,plein" "1366x768 1 plein" "1280x1024 1 plein" && echo "tailles : tout tient"
    exit $?
fi
if [ "$2" = --session ]; then
    session "$3" "$4" "$5"
    exit $?
fi

tmp=$3
taille=$4
facteur=$5
etapes=$6
L=${taille%x*}
H=${taille#*x}
preparer_dedans "$facteur"
images=${SUITES_ECRANS:-$tmp}
mkdir -p "$images"
faire_classe 3
echouer() { echo "ÉCHEC ($taille, facteur $facteur) : $*"; exit 1; }

demarrer_suites
"$python" "$ici/atspi.py" attendre "$suites_pid" "Qui joue ?" || echouer "« Qui joue ? » ne se montre pas"

# The window as it is now (full screen and the zoom make it again) and its width.
fenetre_actuelle() {
    fenetre=$(xdotool search --onlyvisible --pid "$suites_pid" 2>/dev/null | head -1)
    largeur=$(xwininfo -id "$fenetre" 2>/dev/null | awk '/Width:/ {print $2}')
}
au_clavier() { fenetre_actuelle; "$python" "$ici/tailles.py" focus "$suites_pid" "$largeur"; }
nom_au_clavier() { au_clavier | "$python" -c 'import json,sys; print(json.load(sys.stdin).get("nom", ""))'; }
ecran_ppm() { import -display "$DISPLAY" -window root -depth 8 "ppm:$1" 2>/dev/null; }
vivant() { en_vie || echouer "le programme s'est arrêté après $*"; }

# The row's boxes to fill, in order, from the names AT-SPI reads.
cases_a_remplir() {
    "$python" "$ici/atspi.py" rangee "$suites_pid" \
        | "$python" -c 'import json,sys; r=json.load(sys.stdin); [print("case %d sur %d, à remplir" % (k, r["cases"])) for k in r["vides"]]'
}

partie_commencee=
commencer_partie() {
    [ -n "$partie_commencee" ] && return
    taper Lea
    sleep 0.3
    fenetre_actuelle
    xdotool getwindowname "$fenetre" | grep -q "Tu es Lea" || echouer "le nom tapé n'a pas choisi Lea : $(xdotool getwindowname "$fenetre")"
    touche Return # Lea, then « Jouer » has the keyboard
    touche Return # Jouer
    touche Return # Commencer
    sleep 1
    partie_commencee=1
}

if [[ ,$etapes, == *,clavier,* ]]; then
    commencer_partie
    mapfile -t cases < <(cases_a_remplir)
    [ "${#cases[@]}" -gt 1 ] || echouer "rangée illisible : ${cases[*]}"
    n=${#cases[@]}
    [ "$(nom_au_clavier)" = "${cases[0]}" ] || echouer "le clavier n'est pas dans « ${cases[0]} » : $(au_clavier)"
    for ((i = 1; i <= n; i++)); do
        touche Tab
        attendu=${cases[i % n]}
        [ "$(nom_au_clavier)" = "$attendu" ] || echouer "Tab n° $i : « $attendu » attendue, $(au_clavier)"
    done
    for ((i = n - 1; i >= 0; i--)); do
        touche shift+Tab
        [ "$(nom_au_clavier)" = "${cases[i]}" ] || echouer "Maj+Tab vers « ${cases[i]} » : $(au_clavier)"
    done
    echo "Tab et Maj+Tab font le tour des $n cases à remplir"
    sleep 0.3
    ecran_ppm "$tmp/ecran.ppm"
    import -display "$DISPLAY" -window root "$images/clavier-$taille$([ "$facteur" = 1 ] || echo "-x$facteur").png" 2>/dev/null
    "$python" "$ici/tailles.py" cadre "$suites_pid" "$largeur" "$tmp/ecran.ppm" || echouer "cadre de focus"
    hors=0
    while read -r cx cy cw ch role nom; do
        if [ "$cx" -lt 0 ] || [ "$cy" -lt 0 ] || [ $((cx + cw)) -gt "$L" ] || [ $((cy + ch)) -gt "$H" ]; then
            echo "hors de l'écran : « $nom » ($role) à $cx,$cy $cw x $ch"
            hors=$((hors + 1))
        fi
    done < <("$python" "$ici/ecrans.py" suites "$largeur")
    [ "$hors" -eq 0 ] || echouer "$hors contrôles hors de l'écran pour AT-SPI"
    echo "chaque contrôle est dans l'écran pour AT-SPI"
fi

if [[ ,$etapes, == *,zoom,* ]]; then
    commencer_partie
    taper 999
    touche Return # a wrong check
    sleep 0.5
    for t in F11 F11 ctrl+plus ctrl+plus ctrl+plus ctrl+plus ctrl+plus ctrl+plus ctrl+plus ctrl+plus \
             ctrl+minus ctrl+minus ctrl+minus ctrl+minus ctrl+minus ctrl+minus ctrl+minus ctrl+minus \
             ctrl+minus ctrl+minus ctrl+minus ctrl+minus ctrl+0; do
        touche "$t"
        sleep 0.3
        vivant "$t"
    done
    sleep 0.5
    vivant "Ctrl+0"
    [[ "$(nom_au_clavier)" == case* ]] || echouer "après les touches du zoom, le clavier n'est plus dans la rangée : $(au_clavier)"
    echo "plein écran et zoom en jeu : le programme vit, le clavier dans « $(nom_au_clavier) »"
fi

if [[ ,$etapes, == *,plein,* ]]; then
    commencer_partie
    touche F11
    sleep 2
    vivant F11
    fenetre_actuelle
    nom=plein-$taille$([ "$facteur" = 1 ] || echo "-x$facteur")
    ecran_ppm "$tmp/plein.ppm"
    import -display "$DISPLAY" -window root "$images/$nom.png" 2>/dev/null
    "$python" "$ici/tailles.py" score "$suites_pid" "$largeur" "$tmp/plein.ppm" || echouer "plein écran"
    echo "plein écran : le jeu et son score se voient ($images/$nom.png)"
    touche F11
    sleep 1
fi

touche ctrl+q
for _ in $(seq 50); do en_vie || break; sleep 0.1; done
en_vie && echouer "Ctrl+Q ne ferme pas le programme"
exit 0
