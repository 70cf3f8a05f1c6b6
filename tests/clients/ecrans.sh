#!/usr/bin/env bash
# The window on real screens, under a window manager: at 800x600, 960x540,
# 1024x768 and 1920x1080 the window fits the screen and every control an
# AT-SPI client sees lies whole inside it; « Plein écran » (F11) on
# 1920x1080 makes the window the whole screen, and the next start remembers
# it; the zoom keys change the window's size, and the next start keeps it. Screenshots are left in $SUITES_ECRANS (or a temporary folder).
#   ecrans.sh PROGRAMME
# SUITES_AFFICHAGE_X=:25 uses that display number instead of a free one.
set -uo pipefail
programme="$(readlink -f "${1:?programme}")"
ici="$(cd "$(dirname "$0")" && pwd)"
for outil in Xvfb openbox xdotool xwininfo xdpyinfo dbus-run-session import; do
  command -v "$outil" >/dev/null || { echo "SKIP : $outil manque (scripts/installer clients)"; exit 77; }
done
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || { echo "SKIP : python3-pyatspi manque"; exit 77; }
lanceur=""
for l in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher; do [ -x "$l" ] && lanceur="$l"; done
[ -n "$lanceur" ] || { echo "SKIP : at-spi-bus-launcher manque (at-spi2-core)"; exit 77; }

travail="$(mktemp -d)"
images="${SUITES_ECRANS:-$travail}"
mkdir -p "$images"
pids=()
arreter() { for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done; pids=(); sleep 0.3; }
trap 'arreter; rm -rf "$travail"' EXIT
echecs=0
echouer() { echo "ÉCHEC : $*"; echecs=$((echecs + 1)); }

demarrer_x() { # WxH -> sets $ecran
  if [ -n "${SUITES_AFFICHAGE_X:-}" ]; then
    ecran="$SUITES_AFFICHAGE_X"
    Xvfb "$ecran" -screen 0 "${1}x24" -nolisten tcp >/dev/null 2>&1 &
    pids+=($!)
  else
    rm -f "$travail/numero"; exec 3> "$travail/numero"
    Xvfb -displayfd 3 -screen 0 "${1}x24" -nolisten tcp >/dev/null 2>&1 &
    pids+=($!); exec 3>&-
    for _ in $(seq 50); do [ -s "$travail/numero" ] && break; sleep 0.1; done
    ecran=":$(head -n1 "$travail/numero")"
  fi
  for _ in $(seq 50); do xdpyinfo -display "$ecran" >/dev/null 2>&1 && break; sleep 0.1; done
  DISPLAY="$ecran" openbox >/dev/null 2>&1 &
  pids+=($!)
  sleep 0.5
}

# The program in a class folder of its own, its settings in $travail/config.
lancer() {
  mkdir -p "$travail/classe" "$travail/config"
  (cd "$travail/classe" && DISPLAY="$ecran" HOME="$travail" XDG_CONFIG_HOME="$travail/config" \
     QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 exec "$programme" >/dev/null 2>&1) &
  pids+=($!)
  fenetre=""
  for _ in $(seq 100); do
    fenetre=$(DISPLAY="$ecran" xdotool search --onlyvisible --name "suites num" 2>/dev/null | head -n1)
    [ -n "$fenetre" ] && break
    sleep 0.1
  done
  sleep 1
}

# "x y w h" of the window with its frame, as the X server has it.
cadre() {
  local id="$1" parent
  # openbox reparents the window into its frame: the frame is the top window's child of the root.
  while parent=$(xwininfo -display "$ecran" -children -id "$id" | awk '/Parent window id/ {print $4}') \
        && [ -n "$parent" ] && [ "$((parent))" != "$(( $(xwininfo -display "$ecran" -root | awk '/Window id/ {print $4}') ))" ]; do
    id="$parent"
  done
  xwininfo -display "$ecran" -id "$id" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4}
    /Width:/ {w=$2} /Height:/ {h=$2} END {print x, y, w, h}'
}

interieur() { # x y w h W H
  [ "$1" -ge 0 ] && [ "$2" -ge 0 ] && [ $(($1 + $3)) -le "$5" ] && [ $(($2 + $4)) -le "$6" ]
}

for taille in 800x600 960x540 1024x768 1920x1080; do
  L=${taille%x*}; H=${taille#*x}
  rm -rf "$travail/config" "$travail/classe"
  demarrer_x "$taille"
  export DISPLAY="$ecran"
  dbus-run-session -- bash -c "
    '$lanceur' --launch-immediately >/dev/null 2>&1 &
    bus=\$!
    sleep 0.5
    $(declare -f lancer cadre); travail='$travail'; ecran='$ecran'; programme='$programme'; pids=()
    lancer
    [ -n \"\$fenetre\" ] || { echo 'pas de fenêtre'; exit 3; }
    read -r x y w h < <(cadre \"\$fenetre\")
    echo \"\$x \$y \$w \$h\" > '$travail/cadre'
    read -r _ _ wc _ < <(xwininfo -display '$ecran' -id \"\$fenetre\" | awk '/Width:/ {print 0, 0, \$2, 0}')
    /usr/bin/python3 '$ici/ecrans.py' suites \"\$wc\" > '$travail/controles' 2> '$travail/controles.err'
    import -display '$ecran' -window root '$images/client-$taille.png' 2>/dev/null
    kill \"\${pids[@]}\" \$bus 2>/dev/null; wait 2>/dev/null
  "
  read -r x y w h < "$travail/cadre" || { echouer "$taille : pas de fenêtre"; arreter; continue; }
  interieur "$x" "$y" "$w" "$h" "$L" "$H" || echouer "$taille : fenêtre $w x $h à $x,$y hors de l'écran"
  n=0
  while read -r cx cy cw ch role nom; do
    n=$((n + 1))
    [ "$cw" -gt 0 ] && [ "$ch" -gt 0 ] || echouer "$taille : « $nom » ($role) sans surface"
    interieur "$cx" "$cy" "$cw" "$ch" "$L" "$H" || echouer "$taille : « $nom » ($role) à $cx,$cy $cw x $ch hors de l'écran"
  done < "$travail/controles"
  [ "$n" -ge 10 ] || echouer "$taille : $n contrôles vus par AT-SPI ($(cat "$travail/controles.err"))"
  echo "$taille : fenêtre $w x $h à $x,$y ; $n contrôles dans l'écran"
  arreter
done

# The zoom keys, as a window manager passes them on: Ctrl++ (a shifted key
# here), Ctrl+= and Ctrl+- change the window's height (its width follows the
# screen's), Ctrl+0 brings the designed size back, and the size chosen is
# kept for the next start.
taille() { xwininfo -display "$ecran" -id "$fenetre" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}'; }
haut() { echo "${1#*x}"; }
touche() { DISPLAY="$ecran" xdotool windowactivate --sync "$fenetre" key "$1"; sleep 1; \
  fenetre=$(DISPLAY="$ecran" xdotool search --onlyvisible --name "suites num" | head -n1); }
rm -rf "$travail/config" "$travail/classe"
demarrer_x 1920x1080
lancer
if [ -z "$fenetre" ]; then
  echouer "zoom : pas de fenêtre"
else
  dessinee=$(taille)
  touche ctrl+plus; plus=$(taille)
  import -display "$ecran" -window root "$images/client-agrandi.png" 2>/dev/null
  touche ctrl+equal; plusplus=$(taille)
  touche ctrl+minus; touche ctrl+minus; touche ctrl+minus; moins=$(taille)
  import -display "$ecran" -window root "$images/client-reduit.png" 2>/dev/null
  touche ctrl+0; normale=$(taille)
  echo "zoom : $dessinee, Ctrl++ $plus, Ctrl+= $plusplus, 3 × Ctrl+- $moins, Ctrl+0 $normale"
  [ "$(haut "$plus")" -gt "$(haut "$dessinee")" ] || echouer "Ctrl++ : $plus, avant $dessinee"
  [ "$(haut "$plusplus")" -gt "$(haut "$plus")" ] || echouer "Ctrl+= : $plusplus, avant $plus"
  [ "$(haut "$moins")" -lt "$(haut "$dessinee")" ] || echouer "Ctrl+- : $moins, taille dessinée $dessinee"
  [ "$normale" = "$dessinee" ] || echouer "Ctrl+0 : $normale, taille dessinée $dessinee"
  touche ctrl+plus; retenue=$(taille)
  arreter
  demarrer_x 1920x1080
  lancer
  [ "$(taille)" = "$retenue" ] || echouer "zoom au démarrage suivant : $(taille), choisie $retenue"
fi
arreter

# « Plein écran » on the interactive whiteboard's 1920x1080, remembered.
rm -rf "$travail/config" "$travail/classe"
demarrer_x 1920x1080
lancer
if [ -z "$fenetre" ]; then
  echouer "1920x1080 : pas de fenêtre"
else
  DISPLAY="$ecran" xdotool windowactivate --sync "$fenetre" key F11
  sleep 1.5
  fenetre=$(DISPLAY="$ecran" xdotool search --onlyvisible --name "suites num" | head -n1)
  geo=$(xwininfo -display "$ecran" -id "$fenetre" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4}
    /Width:/ {w=$2} /Height:/ {h=$2} END {print x, y, w, h}')
  import -display "$ecran" -window root "$images/client-plein-ecran.png" 2>/dev/null
  [ "$geo" = "0 0 1920 1080" ] || echouer "Plein écran : fenêtre « $geo », l'écran est 0 0 1920 1080"
  echo "Plein écran : fenêtre $geo"
  grep -q "pleinEcran=true" "$travail/config/Suites/suites.conf" || echouer "Plein écran non retenu"
  arreter
  demarrer_x 1920x1080
  lancer
  fenetre=$(DISPLAY="$ecran" xdotool search --onlyvisible --name "suites num" | head -n1)
  geo=$(xwininfo -display "$ecran" -id "$fenetre" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4}
    /Width:/ {w=$2} /Height:/ {h=$2} END {print x, y, w, h}')
  [ "$geo" = "0 0 1920 1080" ] || echouer "Plein écran au démarrage suivant : « $geo »"
  echo "Au démarrage suivant : fenêtre $geo"
fi
arreter
((echecs == 0)) && echo "ecrans : tout tient" || echo "ecrans : $echecs échec(s)"
((echecs == 0))
