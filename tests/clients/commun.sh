# What the real-client scripts share: the servers they start, a class folder
# made for them, and the program started on it. Sourced, never run.

# The system's Python, which has the distribution's pyatspi.
python=/usr/bin/python3
[ -x "$python" ] || python=python3

# Skips the test (ctest SKIP_RETURN_CODE 77) when a tool is missing.
exiger() {
    for outil in "$@"; do
        command -v "$outil" >/dev/null 2>&1 || { echo "SKIP : $outil n'est pas installé"; exit 77; }
    done
}

# The same for a script that drives the program under a window manager and
# reads it through AT-SPI, with the other tools given.
exiger_atspi() {
    exiger Xvfb openbox xdotool xdpyinfo dbus-run-session python3 "$@"
    "$python" -c 'import pyatspi' 2>/dev/null || { echo "SKIP : python3-pyatspi n'est pas installé"; exit 77; }
}

# A private home and a temporary folder, removed at the end, with every
# process started through lancer() stopped, even on failure.
preparer_dossier() {
    tmp=$(mktemp -d)
    export HOME=$tmp/home XDG_CONFIG_HOME=$tmp/home/.config XDG_DATA_HOME=$tmp/home/.local/share
    export XDG_CACHE_HOME=$tmp/home/.cache XDG_RUNTIME_DIR=$tmp/run
    mkdir -p "$HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
    processus=()
    trap nettoyer EXIT
}

# Runs the command on a D-Bus session of its own where nothing but the
# temporary folder can be written. Keys typed at random walk the folder
# choosers anywhere, and as root nothing else would stop the program making
# a class of « / », which the next tests would find around every folder.
# Where mount namespaces are refused, the command runs as it is.
session_enfermee() {
    sed "s|<listen>.*</listen>|<listen>unix:dir=$XDG_RUNTIME_DIR</listen>|" /usr/share/dbus-1/session.conf >"$tmp/bus.conf"
    if unshare -m --propagation private true 2>/dev/null; then
        unshare -m --propagation private -- sh -c \
            'mount --bind "$1" "$1" && mount -o remount,bind,ro / || exit 1; shift; exec "$@"' enfermer "$tmp" \
            dbus-run-session --config-file="$tmp/bus.conf" -- "$@"
    else
        echo "(espace de montage refusé : le programme peut écrire hors de $tmp)"
        dbus-run-session -- "$@"
    fi
}

lancer() {
    "$@" &
    processus+=($!)
}

nettoyer() {
    local p
    for ((i = ${#processus[@]} - 1; i >= 0; i--)); do
        p=${processus[i]}
        kill "$p" 2>/dev/null
    done
    sleep 0.3
    for p in "${processus[@]}"; do
        kill -9 "$p" 2>/dev/null
    done
    wait 2>/dev/null
    [ -n "${garder:-}" ] || rm -rf "$tmp"
}

# Xvfb on the display given, or the next free one (another X server on it
# would answer for ours), and openbox over it; the screen 1280x1024 unless
# a size is given.
demarrer_x() {
    local n=${1#:}
    while [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ]; do n=$((n + 1)); done
    export DISPLAY=:$n
    lancer Xvfb "$DISPLAY" -screen 0 "${2:-1280x1024}x24" -nolisten tcp
    for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
    xdpyinfo >/dev/null 2>&1 || { echo "Xvfb ne démarre pas sur $DISPLAY"; exit 1; }
    lancer openbox --sm-disable
    sleep 0.5
}

# Inside the D-Bus session a script starts for itself: what it starts is
# stopped at the end, the program is seen by assistive tools, drawn at the
# desktop's factor given (1 unless given).
preparer_dedans() {
    processus=()
    trap 'for p in "${processus[@]}"; do kill "$p" 2>/dev/null; done; wait 2>/dev/null' EXIT
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
    [ "${1:-1}" = 1 ] || export QT_SCALE_FACTOR=$1
}

# Runs the script again for each case ("SIZE FACTOR [WHAT]"), each with a
# screen of that size and a D-Bus session of its own: the script's
# « --session » part. Fails when one case fails.
par_cas() {
    local echecs=0 cas
    for cas in "$@"; do
        echo "=== $cas"
        # shellcheck disable=SC2086 # the case's words are the arguments
        "$0" "$programme" --session $cas || echecs=$((echecs + 1))
    done
    ((echecs == 0)) || echo "$echecs cas en échec"
    ((echecs == 0))
}

# The « --session » part: a screen of the size given, then the script once
# more inside a D-Bus session, with its arguments after « --dedans TMP ».
session() {
    local taille=$1
    shift
    preparer_dossier
    demarrer_x "$ecran_x" "$taille"
    session_enfermee "$0" "$programme" --dedans "$tmp" "$taille" "$@"
}

# A class folder with pupil « Lea » at level 1, whose games have no clock and
# end after $1 rows.
faire_classe() {
    classe=$tmp/classe/
    mkdir -p "$classe.classe"
    printf '*_*\r\n1\r\nTes r\303\251sultats :\r\n' >"${classe}Lea"
    printf 'sans-horloge %s;Lea\r\n' "$1" >"$classe.classe/durees.ini"
}

# The program on that folder; its process id in $suites_pid, its window in $fenetre.
demarrer_suites() {
    QT_QPA_PLATFORM=xcb lancer "$programme" --classe "$classe"
    suites_pid=$!
    fenetre=
    for _ in $(seq 100); do
        fenetre=$(xdotool search --onlyvisible --pid "$suites_pid" 2>/dev/null | head -1)
        [ -n "$fenetre" ] && break
        sleep 0.1
    done
    [ -n "$fenetre" ] || { echo "la fenêtre du programme ne s'ouvre pas"; exit 1; }
    xdotool windowactivate --sync "$fenetre" 2>/dev/null || true
    sleep 0.5
}

# A window of ours has the keyboard: the topmost one shown (a dialog or a
# popup over the main window) when the window manager gave it to none.
saisir() {
    local active
    active=$(xdotool getactivewindow 2>/dev/null)
    if [ -z "$active" ] || ! xdotool search --pid "$suites_pid" 2>/dev/null | grep -qx "$active"; then
        active=$(xdotool search --onlyvisible --pid "$suites_pid" 2>/dev/null | tail -1)
        [ -n "$active" ] && xdotool windowactivate "$active" 2>/dev/null
    fi
}
touche() { saisir; xdotool key --clearmodifiers "$@" 2>/dev/null; sleep 0.15; }
taper() { saisir; xdotool type --delay 40 "$1" 2>/dev/null; sleep 0.15; }

en_vie() { kill -0 "$suites_pid" 2>/dev/null; }
