#!/usr/bin/env bash
# Start-up of the program against a bare Qt window of its size, side by side
# on a virtual X server: N runs of each, in turn; the medians of the time to
# the first frame and of the largest resident memory, and their ratios. Then
# the same with 1,500 more font families installed (a fontconfig file of its
# own), since the program's start must not depend on the fonts installed.
#   bash bench/demarrage.sh [N]          (N = 15; build/ must be built)
# SUITES_BANC_ECRAN=:15 uses that X display number instead of a free one.
# SUITES_REFERENCE=other/build/suites puts another build of the program in
# the bare window's place (before and after a change, in the same run):
# its time and memory ratios are then bound by 1.05.
# Exits 1 when a ratio passes its bound (1.15 against the bare window, 1.2
# with the extra families against without).
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
construit="${SUITES_BUILD:-$racine/build}"
n="${1:-15}"
programme="$construit/suites"
nue="${SUITES_REFERENCE:-$construit/bench/fenetre_nue}"
borne=1.15 ref=nue
[ -n "${SUITES_REFERENCE:-}" ] && borne=1.05 ref=reference
for p in "$programme" "$nue"; do
  [ -x "$p" ] || { echo "demarrage : $p manque (cmake --build build --target suites fenetre_nue)" >&2; exit 2; }
done

travail="$(mktemp -d)"
xvfb=""
nettoyer() {
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$travail"
}
trap nettoyer EXIT

if [ -n "${SUITES_BANC_ECRAN:-}" ]; then
  ecran="$SUITES_BANC_ECRAN"
  Xvfb "$ecran" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb=$!
else
  exec 3<> "$travail/numero"
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb=$!
  for _ in $(seq 50); do [ -s "$travail/numero" ] && break; sleep 0.1; done
  ecran=":$(head -n1 "$travail/numero")"
fi
for _ in $(seq 50); do xdpyinfo -display "$ecran" >/dev/null 2>&1 && break; sleep 0.1; done

# A class of thirty pupils, as a teacher has; settings of its own.
mkdir -p "$travail/classe/Eleves/VORLAN/Param" "$travail/config"
for i in $(seq 30); do printf '*_*\r\n3\r\nTes r\xc3\xa9sultats :\r\n' > "$travail/classe/Eleves/VORLAN/Élève $i"; done

# The fontconfig files: the system's, and the system's with 1,500 families more.
/usr/bin/python3 "$racine/bench/familles.py" "$travail/familles" 1500
cat > "$travail/fonts-systeme.conf" <<CONF
<?xml version="1.0"?><!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig><include ignore_missing="yes">/etc/fonts/fonts.conf</include>
<cachedir>$travail/cache-systeme</cachedir></fontconfig>
CONF
cat > "$travail/fonts-banc.conf" <<CONF
<?xml version="1.0"?><!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig><include ignore_missing="yes">/etc/fonts/fonts.conf</include>
<dir>$travail/familles</dir><cachedir>$travail/cache-banc</cachedir></fontconfig>
CONF
# Caches made beforehand, as on a computer where the fonts were installed.
FONTCONFIG_FILE="$travail/fonts-systeme.conf" fc-cache >/dev/null
FONTCONFIG_FILE="$travail/fonts-banc.conf" fc-cache >/dev/null
echo "familles : $(FONTCONFIG_FILE="$travail/fonts-systeme.conf" fc-list : family | sort -u | wc -l)" \
     "sans le banc, $(FONTCONFIG_FILE="$travail/fonts-banc.conf" fc-list : family | sort -u | wc -l) avec"

# One start: "microseconds to the first frame, kilobytes of resident memory".
lancer() {
  local fonts="$1"; shift
  local debut fin
  debut=$(date +%s%6N)
  fin=$(cd "$travail/classe" && env -i PATH="$PATH" HOME="$travail" XDG_CONFIG_HOME="$travail/config" \
        XDG_RUNTIME_DIR="$travail" DISPLAY="$ecran" FONTCONFIG_FILE="$fonts" SUITES_PREMIERE_IMAGE=1 \
        /usr/bin/time -f "%M" -o "$travail/rss" "$@" 2>/dev/null | tail -n1)
  echo "$((fin - debut)) $(tail -n1 "$travail/rss")"
}

mediane() { sort -n | awk '{v[NR]=$1} END {print (NR % 2) ? v[(NR+1)/2] : (v[NR/2] + v[NR/2+1]) / 2}'; }

# The four starts in turn within each round, so that a load on the computer
# that comes and goes weighs on all four alike, the ratio between font sets
# included.
declare -A temps memoire
for fonts in systeme banc; do
  conf="$travail/fonts-$fonts.conf"
  : > "$travail/nue-$fonts"; : > "$travail/suites-$fonts"
  lancer "$conf" "$nue" >/dev/null; lancer "$conf" "$programme" >/dev/null # warm the disk cache
done
for _ in $(seq "$n"); do
  for fonts in systeme banc; do
    conf="$travail/fonts-$fonts.conf"
    lancer "$conf" "$nue" >> "$travail/nue-$fonts"
    lancer "$conf" "$programme" >> "$travail/suites-$fonts"
  done
done
for fonts in systeme banc; do
  for qui in nue suites; do
    temps[$qui-$fonts]=$(cut -d' ' -f1 "$travail/$qui-$fonts" | mediane)
    memoire[$qui-$fonts]=$(cut -d' ' -f2 "$travail/$qui-$fonts" | mediane)
  done
done

ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.3f", a / b}'; }
depasse() { awk -v r="$1" -v m="$2" 'BEGIN {exit !(r > m)}'; }
echo "médianes sur $n démarrages (première image en ms, mémoire résidente maximale en Mo) :"
for fonts in systeme banc; do
  for qui in nue suites; do
    awk -v q="${qui/nue/$ref}" -v f="$fonts" -v t="${temps[$qui-$fonts]}" -v m="${memoire[$qui-$fonts]}" \
      'BEGIN {printf "  %-9s polices %-8s %8.1f ms %8.1f Mo\n", q, f, t / 1000, m / 1024}'
  done
done
echec=0
verdict() { # name ratio bound
  if depasse "$2" "$3"; then echo "  $1 : $2 (au-delà de $3)"; echec=1; else echo "  $1 : $2 (≤ $3)"; fi
}
echo "rapports :"
for fonts in systeme banc; do
  verdict "temps suites/$ref ($fonts)" "$(ratio "${temps[suites-$fonts]}" "${temps[nue-$fonts]}")" "$borne"
  verdict "mémoire suites/$ref ($fonts)" "$(ratio "${memoire[suites-$fonts]}" "${memoire[nue-$fonts]}")" "$borne"
done
verdict "temps suites banc/système" "$(ratio "${temps[suites-banc]}" "${temps[suites-systeme]}")" 1.2
verdict "mémoire suites banc/système" "$(ratio "${memoire[suites-banc]}" "${memoire[suites-systeme]}")" 1.2
exit "$echec"
