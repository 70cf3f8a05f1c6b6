#!/usr/bin/env bash
# The Debian package as the school's PC gets it: built by scripts/paquet,
# judged by lintian (no error, no warning), hardened as Debian's own programs
# (full RELRO, BIND_NOW, stack protector, fortified calls), unpacked with
# dpkg -x into a folder of its own, and its menu entry's Exec line run from
# '/' by a user who is not root, with a fresh home, on a virtual X server:
# the window carries the entry's class and a pupil registered there lands in
# ~/Eleves/VORLAN.
set -euo pipefail
racine="$(cd "$(dirname "$0")/../.." && pwd)"
for outil in lintian readelf Xvfb xdotool xprop desktop-file-validate appstreamcli; do
  command -v "$outil" >/dev/null || { echo "paquet.sh : $outil absent (scripts/installer clients)"; exit 77; }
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

deb="$(bash "$racine/scripts/paquet" 2>"$travail/paquet.log" | tail -n1)" \
  || { cat "$travail/paquet.log" >&2; echec "scripts/paquet"; }
echo "paquet : $deb"

lintian --no-tag-display-limit "$deb" >"$travail/lintian.txt" 2>&1 || true
cat "$travail/lintian.txt"
! grep -qE '^[EW]: ' "$travail/lintian.txt" || echec "lintian signale des erreurs ou des avertissements"

dpkg -x "$deb" "$travail/racine"
suites="$travail/racine/usr/bin/suites"
readelf -dW "$suites" >"$travail/dynamique.txt"
readelf -lW "$suites" >"$travail/segments.txt"
readelf --dyn-syms -W "$suites" >"$travail/symboles.txt"
grep -qE 'BIND_NOW|FLAGS_1.*NOW' "$travail/dynamique.txt" || echec "pas de BIND_NOW (-z now)"
grep -q 'GNU_RELRO' "$travail/segments.txt" || echec "pas de GNU_RELRO (-z relro)"
grep -q '__stack_chk_fail' "$travail/symboles.txt" || echec "pas de protection de la pile"
fortifiees="$(grep -oE '__[a-z0-9_]+_chk' "$travail/symboles.txt" | grep -v '__stack_chk' | sort -u || true)"
[ -n "$fortifiees" ] || echec "aucun appel fortifié (_FORTIFY_SOURCE)"
echo "appels fortifiés : $(echo $fortifiees)"

entree="$travail/racine/usr/share/applications/fr.ecole.suites.desktop"
desktop-file-validate "$entree" || echec "desktop-file-validate"
appstreamcli validate-tree --pedantic --no-net "$travail/racine" || echec "appstreamcli validate-tree"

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

exec 7< <(Xvfb -displayfd 1 -nolisten tcp -screen 0 1280x1024x24 2>"$travail/xvfb.log" & echo "pid $!")
read -r _ xvfb <&7
read -r -t 30 ecran <&7 || echec "Xvfb ne démarre pas"
export DISPLAY=":$ecran"

(cd / && exec "${utilisateur[@]}" env -i HOME="$maison" DISPLAY="$DISPLAY" LANG=C.UTF-8 \
   PATH="$travail/racine/usr/bin:/usr/bin:/bin" "${commande[@]}") >"$travail/suites.log" 2>&1 &
programme=$!
fenetre="$(timeout 60 xdotool search --sync --onlyvisible --class "$classeAttendue" | head -n1)" \
  || { cat "$travail/suites.log" >&2; echec "aucune fenêtre de classe « $classeAttendue »"; }
xprop -id "$fenetre" WM_CLASS | tee "$travail/wmclass.txt"
grep -q "\"$classeAttendue\"\$" "$travail/wmclass.txt" || echec "WM_CLASS ne finit pas par « $classeAttendue »"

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

xdotool key --window "$fenetre" ctrl+q
for _ in $(seq 20); do kill -0 "$programme" 2>/dev/null || break; sleep 0.5; done
echo "paquet.sh : tout va bien"
