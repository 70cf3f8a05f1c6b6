#!/bin/bash
# The Windows build under Wine, on a virtual X server, in a fresh Windows of
# its own each time (scripts/windows runs both parts):
#   windows.sh suites CONSTRUCTION
#       the Windows suites (ctest in the Windows build folder), then the share
#       measures with two Windows programs saving one pupil (mesurer-partage)
#   windows.sh installateur INSTALLATEUR SUITES_LINUX
#       the installer as a school uses it: silent install, the Start-menu
#       shortcut, an export byte for byte the Linux program's, a game played
#       to its end by the keyboard from the shortcut, the silent uninstall
#       that keeps the class. Screenshots in $SUITES_CAPTURES when set.
set -u
ici=$(cd "$(dirname "$0")" && pwd)
racine=$(cd "$ici/../.." && pwd)
. "$ici/commun.sh"
. "$ici/wine.sh"
exiger wine wineserver Xvfb openbox xdotool xdpyinfo xwd
preparer_dossier
# Wine's own processes (wineserver, the services) go with the X server.
trap 'wineserver -k 2>/dev/null; nettoyer' EXIT
demarrer_x :250
preparer_wine

echec() { echo "ÉCHEC : $*"; exit 1; }

# A screenshot of the whole screen, as PNG.
capture() {
    [ -n "${SUITES_CAPTURES:-}" ] || return 0
    mkdir -p "$SUITES_CAPTURES"
    xwd -root -silent | xwdtopnm 2>/dev/null | pnmtopng >"$SUITES_CAPTURES/$1.png" 2>/dev/null
}

suites() {
    local construction=$1
    cd "$construction" || exit 1
    local debut=$SECONDS
    ctest --output-on-failure -j"$(nproc)" || echec "les suites Windows"
    echo "suites Windows sous Wine : $((SECONDS - debut)) s"
    debut=$SECONDS
    # Two Windows programs on one class folder, kills in the middle of saves
    # and registrations: every line kept. Each save starts a Windows process,
    # which takes far longer under Wine than on Linux: fewer rounds.
    # Wine's services, started by the first program of a session, inherit
    # its output and keep it open: the measure would wait for ever on the
    # output of a copy it killed. The session is started here first, with
    # none of our pipes, and kept until the end (stopped on exit).
    wineserver -p </dev/null >/dev/null 2>&1
    wine cmd /c exit </dev/null >/dev/null 2>&1
    local sauveur=$tmp/sauveur
    printf '#!/bin/sh\nexec wine %q "$@"\n' "$construction/tests/sauveur.exe" >"$sauveur"
    chmod +x "$sauveur"
    mkdir -p "$tmp/partage"
    (cd "$tmp/partage" && "$python" "$racine/scripts/mesurer-partage" "$sauveur" "$tmp/partage" \
        --parties "${SUITES_WINE_PARTIES:-120}") || echec "les mesures du partage sous Wine"
    echo "mesures du partage sous Wine : $((SECONDS - debut)) s"
}

installateur() {
    local installateur=$1 linux=$2
    wine "$installateur" /S
    wineserver -w
    local programmes="$WINEPREFIX/drive_c/Program Files/Suites"
    for f in suites.exe suites.ico desinstaller.exe translations/qtbase_fr.qm; do
        [ -f "$programmes/$f" ] || echec "l'installation silencieuse n'a pas mis $f dans Program Files\\Suites"
    done
    local raccourci="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Suites.lnk"
    [ -f "$raccourci" ] || echec "pas de raccourci « Suites » dans le menu Démarrer de tous les utilisateurs"
    strings -el "$raccourci" | grep -q -- '--depuis-menu' || echec "le raccourci ne lance pas la classe habituelle"
    strings -el "$raccourci" | grep -qi 'suites.ico' || echec "le raccourci n'a pas l'icône"
    echo "installé : $(ls "$programmes" | tr '\n' ' ')"

    # 1. The same class exported by both programs: the same bytes.
    local classe=$tmp/classe/
    mkdir -p "${classe}Param"
    printf '*_*\r\n4\r\nTes r\303\251sultats :\r\n05/01/2027 -> Niveau 3 (C) 0 \303\240 99 : 12 point(s).\r\n14/01/2027 -> Niveau 4 (D) 0 \303\240 99 : 7 point(s).\r\n' >"${classe}Élodie"
    printf '*_*\r\n1\r\nTes r\303\251sultats :\r\n' >"${classe}Zoé"
    printf '*_*\r\n2\r\nTes r\303\251sultats :\r\n06/01/2027 ->  Suites croissantes -> (+2)  de 0 \303\240 50 : 4 point(s).\r\n' >"${classe}Paul"
    printf 'oui\r\n\r\nC\r\n2\r\n5\r\n40\r\n0\r\n50\r\noui\r\n' >"${classe}Param/Paul.param"
    "$linux" --classe "$classe" --exporter "$tmp/linux.csv" || echec "l'export du programme Linux"
    wine "$programmes/suites.exe" --classe "$(windows_chemin "$classe")" --exporter "$(windows_chemin "$tmp/windows.csv")" \
        || echec "l'export du programme Windows"
    for f in .csv -parties.csv; do
        cmp "$tmp/linux$f" "$tmp/windows$f" || echec "les fichiers « $f » des deux programmes diffèrent"
    done
    echo "export : les fichiers des programmes Linux et Windows sont identiques ($(wc -c <"$tmp/windows.csv") et $(wc -c <"$tmp/windows-parties.csv") octets)"

    # 2. From the shortcut, as a pupil: the class of the menu is in the user's
    # Documents; a pupil there, a game played to its end with the keyboard.
    # The teacher gave her a game without clock of one row, whose four first
    # boxes are shown (1 % blank: only the last box is to be found, a step
    # of 1 from a start below 15): the keys try the answers one by one, as a
    # pupil who guesses, until the row is right and the game ends.
    local profil documents
    profil=$(wine cmd /c 'echo %USERPROFILE%' 2>/dev/null | tr -d '\r')
    documents="$(winepath -u "$profil" 2>/dev/null)/Documents/Eleves/VORLAN"
    mkdir -p "$documents/Param" "$documents/.classe"
    printf '*_*\r\n1\r\nTes r\303\251sultats :\r\n' >"$documents/Léa"
    printf 'oui\r\n\r\nC\r\n1\r\n5\r\n1\r\n0\r\n20\r\nnon\r\n' >"$documents/Param/Léa.param"
    printf 'sans-horloge 1;L\303\251a\r\n' >"$documents/.classe/durees.ini"
    wine start /unix "$raccourci" &
    local fenetre=
    for _ in $(seq 150); do
        fenetre=$(xdotool search --onlyvisible --name 'Compléter des suites' 2>/dev/null | head -1)
        [ -n "$fenetre" ] && break
        sleep 0.2
    done
    [ -n "$fenetre" ] || echec "la fenêtre ne s'ouvre pas depuis le raccourci"
    xdotool windowactivate --sync "$fenetre" 2>/dev/null || true
    sleep 2
    capture 1-accueil
    touche() { xdotool key --clearmodifiers "$@"; sleep 0.4; }
    xdotool type --delay 80 'Léa'
    sleep 0.5
    touche Return # Léa chosen, « Jouer » has the keyboard
    capture 2-eleve
    touche Return # Jouer
    touche Return # Commencer
    sleep 1
    local ligne= reponse
    for reponse in $(seq 4 18); do
        touche BackSpace BackSpace
        xdotool type --delay 80 "$reponse"
        touche Return # checked: a wrong answer stays, in red
        [ "$reponse" = 4 ] && capture 3-partie
        sleep 0.3
        ligne=$(grep -a 'point(s)' "$documents/Léa" 2>/dev/null) && break
    done
    sleep 1
    capture 4-fin
    [ -n "$ligne" ] || echec "la partie jouée au clavier n'est pas dans le fichier de Léa"
    echo "partie jouée au clavier, enregistrée dans Documents\\Eleves\\VORLAN\\Léa : $ligne"
    touche Tab
    touche Tab
    touche Return # « Quitter » on the end panel
    for _ in $(seq 50); do
        xdotool search --onlyvisible --name 'Compléter des suites' >/dev/null 2>&1 || break
        sleep 0.2
    done
    wineserver -w

    # 3. The silent uninstall: the program goes, the class stays.
    wine "$programmes/desinstaller.exe" /S
    wineserver -w
    [ ! -e "$programmes/suites.exe" ] || echec "la désinstallation laisse suites.exe"
    [ ! -e "$raccourci" ] || echec "la désinstallation laisse le raccourci"
    [ -f "$documents/Léa" ] || echec "la désinstallation a emporté la classe"
    grep -aq 'point(s)' "$documents/Léa" || echec "la désinstallation a changé le fichier de Léa"
    echo "désinstallé : programme et raccourci retirés, classe gardée"
}

case "${1:-}" in
suites) suites "$2" ;;
installateur) installateur "$2" "$3" ;;
*) echo "usage : windows.sh suites CONSTRUCTION | installateur INSTALLATEUR SUITES_LINUX" >&2; exit 2 ;;
esac
