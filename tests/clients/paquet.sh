#!/usr/bin/env bash
# The Debian packages as the school's PC gets them, made from the build tree the
# test command has already built (no build of their own): scripts/paquet runs
# dpkg-buildpackage over debian/ with that tree, and makes the source package
# beside the binary one. Then lintian --pedantic on both (no error, no
# warning, no pedantic tag), the package's version is the project's, the menu
# entry and the metainfo validate and read in English and in French as a
# desktop shows them, and the .deb, unpacked with dpkg -x, is run from '/' by a
# user who is not root, with a fresh home, on a virtual X server: started
# with no option there, it says it cannot write in '/' and does not open; by
# its menu entry's Exec line, its window carries the entry's class, F1 opens
# the handbook, and a pupil registered there lands in ~/Eleves/VORLAN.
# The hardening of the compiled program is checked on the package built for
# real (scripts/systemeNu).
#   paquet.sh BUILD_TREE PROJECT_VERSION
set -euo pipefail
racine="$(cd "$(dirname "$0")/../.." && pwd)"
construction="$1"
version="$2"
for outil in lintian dpkg-buildpackage dh Xvfb xdotool xprop desktop-file-validate appstreamcli; do
  command -v "$outil" >/dev/null || { echo "paquet.sh : $outil absent (scripts/installer clients paquet)"; exit 77; }
done

travail="$(mktemp -d)"
xvfb=""
programme=""
nettoyer() {
  [ -n "$programme" ] && kill "$programme" 2>/dev/null || true
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$travail"
}
trap nettoyer EXIT
echec() { echo "ÉCHEC : $*" >&2; exit 1; }

deb="$(bash "$racine/scripts/paquet" --sortie "$travail/paquets" --construction "$construction" \
       2>"$travail/paquet.log" | tail -n1)" \
  || { cat "$travail/paquet.log" >&2; echec "scripts/paquet"; }
echo "paquet : $deb"
changes="${deb%.deb}.changes"
[ -f "$changes" ] || echec "pas de $changes (paquet source et binaire)"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || echec "le paquet a la version $(dpkg-deb -f "$deb" Version), le projet $version"

# The source package, the binary package and its debug symbols, as the
# .changes lists them.
# Its notes (I:) are shown, not judged: the build tree is not compiled with the
# package's hardening flags, which lintian notes about this tree.
lintian --pedantic --display-info --tag-display-limit 0 "$changes" >"$travail/lintian.txt" 2>&1 || true
cat "$travail/lintian.txt"
! grep -qE '^[EWP]: ' "$travail/lintian.txt" || echec "lintian signale des erreurs ou des avertissements"

dpkg -x "$deb" "$travail/racine"
entree="$travail/racine/usr/share/applications/fr.ecole.suites.desktop"
desktop-file-validate "$entree" || echec "desktop-file-validate"
appstreamcli validate-tree --pedantic --no-net "$travail/racine" || echec "appstreamcli validate-tree"
PATH="$travail/racine/usr/bin:$PATH" /usr/bin/python3 "$racine/tests/clients/langues.py" "$entree" \
  "$travail/racine/usr/share/metainfo/fr.ecole.suites.metainfo.xml" || echec "textes en anglais et en français"
[ -f "$travail/racine/usr/share/doc/suites/manuel/index.html" ] || echec "le manuel n'est pas installé"

# The entry's command, word by word (it holds no quotes nor field codes).
read -ra commande <<<"$(sed -n 's/^Exec=//p' "$entree" | head -n1)"
classeAttendue="$(sed -n 's/^StartupWMClass=//p' "$entree" | head -n1)"
[ "${commande[0]}" = suites ] || echec "l'entrée lance « ${commande[0]} »"
echo "commande du menu : ${commande[*]}"

# A user who is not root, whose fresh home is all he may write to.
maison="$travail/maison"
mkdir -p "$maison"
chmod 755 "$travail"
utilisateur=()
if [ "$(id -u)" -eq 0 ]; then
  chown nobody: "$maison"
  utilisateur=(setpriv --reuid=nobody --regid="$(id -gn nobody)" --clear-groups)
fi
dans() {
  (cd / && exec "${utilisateur[@]}" env -i HOME="$maison" LANG=C.UTF-8 \
     PATH="$travail/racine/usr/bin:/usr/bin:/bin" "$@")
}

# From a terminal in '/', which this user cannot write: said, with the
# folder's name, and no window.
if [ "${#utilisateur[@]}" -gt 0 ] || [ ! -w / ]; then
  code=0
  dans suites >"$travail/racine-sortie.txt" 2>&1 || code=$?
  cat "$travail/racine-sortie.txt"
  [ "$code" -eq 2 ] || echec "lancé dans / : code $code au lieu de 2"
  grep -q '« /Eleves/VORLAN » (dossier habituel, sous le dossier de lancement « / ») ne peut pas être créé' \
    "$travail/racine-sortie.txt" || echec "lancé dans / : le message ne nomme pas le dossier"
  [ ! -e /Eleves ] || echec "un dossier /Eleves a été fait"
fi

# SUITES_ECRAN: a display number of one's own where several people share the
# machine; else Xvfb takes a free one.
if [ -n "${SUITES_ECRAN:-}" ]; then
  Xvfb ":$SUITES_ECRAN" -nolisten tcp -screen 0 1280x1024x24 2>"$travail/xvfb.log" &
  xvfb=$!
  ecran="$SUITES_ECRAN"
  for _ in $(seq 50); do [ -S "/tmp/.X11-unix/X$ecran" ] && break; sleep 0.2; done
else
  exec 7< <(Xvfb -displayfd 1 -nolisten tcp -screen 0 1280x1024x24 2>"$travail/xvfb.log" & echo "pid $!")
  read -r _ xvfb <&7
  read -r -t 30 ecran <&7 || echec "Xvfb ne démarre pas"
fi
export DISPLAY=":$ecran"

(cd / && exec "${utilisateur[@]}" env -i HOME="$maison" DISPLAY="$DISPLAY" LANG=C.UTF-8 \
   PATH="$travail/racine/usr/bin:/usr/bin:/bin" "${commande[@]}") >"$travail/suites.log" 2>&1 &
programme=$!
fenetre="$(timeout 60 xdotool search --sync --onlyvisible --class "$classeAttendue" | head -n1)" \
  || { cat "$travail/suites.log" >&2; echec "aucune fenêtre de classe « $classeAttendue »"; }
xprop -id "$fenetre" WM_CLASS | tee "$travail/wmclass.txt"
grep -q "\"$classeAttendue\"\$" "$travail/wmclass.txt" || echec "WM_CLASS ne finit pas par « $classeAttendue »"

# F1 opens the handbook in a window of its own; Escape closes it.
xdotool windowfocus --sync "$fenetre"
xdotool key --window "$fenetre" F1
aide="$(timeout 30 xdotool search --sync --onlyvisible --name '^Aide de Suites$' | head -n1)" \
  || { cat "$travail/suites.log" >&2; echec "F1 n'ouvre pas l'aide"; }
echo "F1 : fenêtre « $(xdotool getwindowname "$aide") »"
xdotool windowfocus --sync "$aide"
# To the window that has the keyboard: sent to the help window itself, the
# key's release would find it already closed.
xdotool key Escape
for _ in $(seq 20); do xdotool search --onlyvisible --name '^Aide de Suites$' >/dev/null || break; sleep 0.3; done
! xdotool search --onlyvisible --name '^Aide de Suites$' >/dev/null || echec "Échap ne ferme pas l'aide"

# Register a pupil as a teacher does from the keyboard: Tab to the name field
# (it selects the prompt), type the name, Enter.
nom="Paul"
xdotool windowfocus --sync "$fenetre"
for tabulations in 1 2 3 4 5 6; do
  xdotool key --window "$fenetre" Tab
  xdotool type --delay 20 "$nom"
  xdotool key Return
  sleep 1
  [ -f "$maison/Eleves/VORLAN/$nom" ] && break
done
[ -f "$maison/Eleves/VORLAN/$nom" ] || { cat "$travail/suites.log" >&2; echec "« $nom » n'est pas dans ~/Eleves/VORLAN"; }
[ ! -e /Eleves ] || echec "un dossier /Eleves a été fait"
echo "inscrit dans $maison/Eleves/VORLAN/$nom"

# Ctrl+Q as the teacher would; the kill at the end covers a window already gone.
xdotool key ctrl+q 2>/dev/null || true
for _ in $(seq 20); do kill -0 "$programme" 2>/dev/null || break; sleep 0.5; done
echo "paquet.sh : tout va bien"
