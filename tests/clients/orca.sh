#!/bin/bash
# Orca 43 speaks a game: each new row in one sentence, its given numbers and
# its blanks, before the pupil's first key (the second row once the check
# and the score before it are said); each given box when the arrows reach
# it; « fausse » and « juste » at each check, the new score, the end of the
# game, and never a box's answer before the pupil typed it; then F1 opens the
# handbook, which Orca names and reads line by line. Orca's debug log
# records every SPEECH OUTPUT, with no synthesiser. An AT-SPI listener
# records what reaches any assistive tool meanwhile.
#   orca.sh PROGRAMME [AFFICHAGE]
set -u
programme=$1
ici=$(cd "$(dirname "$0")" && pwd)
. "$ici/commun.sh"

if [ "${2:-}" != --dedans ]; then
    exiger_atspi orca
    preparer_dossier
    demarrer_x "${2:-:24}"
    # Everything else on a D-Bus session of its own, with its own
    # accessibility bus.
    dbus-run-session -- "$0" "$programme" --dedans "$tmp"
    exit $?
fi

tmp=$3
processus=()
trap nettoyer_dedans EXIT
nettoyer_dedans() {
    for p in "${processus[@]}"; do kill "$p" 2>/dev/null; done
    wait 2>/dev/null
}
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
faire_classe 2
journal=$tmp/orca.log
marques=$tmp/marques
evenements=$tmp/evenements
: >"$marques"
marquer() { echo "$(date +%H:%M:%S.%6N) $*" >>"$marques"; }

# Speech on, with no speech server: Orca logs what it says and waits for no
# synthesiser (speech-dispatcher would hang with no sound card).
mkdir -p "$tmp/orca"
cat >"$tmp/orca/user-settings.conf" <<'JSON'
{"general": {"enableSpeech": true, "speechServerFactory": "", "enableKeyEcho": false,
             "enableEchoByCharacter": false, "enableEchoByWord": false,
             "startingProfile": ["Default", "default"], "activeProfile": ["Default", "default"],
             "profile": ["Default", "default"]},
 "profiles": {"default": {"profile": ["Default", "default"], "enableSpeech": true, "speechServerFactory": "",
                          "enableKeyEcho": false, "enableEchoByCharacter": false, "enableEchoByWord": false}},
 "pronunciations": {}, "keybindings": {}}
JSON
lancer orca -u "$tmp/orca" --debug-file "$journal"
orca_pid=$!
for _ in $(seq 150); do grep -q "EVENT MANAGER: Activated" "$journal" 2>/dev/null && break; sleep 0.2; done
grep -q "EVENT MANAGER: Activated" "$journal" || { echo "Orca ne démarre pas"; exit 1; }
demarrer_suites
lancer "$python" "$ici/atspi.py" ecouter "$suites_pid" "$evenements"
for _ in $(seq 50); do grep -q '"pret"' "$evenements" 2>/dev/null && break; sleep 0.1; done

reponses() { "$python" "$ici/atspi.py" rangee "$suites_pid"; }
# Waits until the row sentence has gone out N times (Orca writes its log
# late: what reaches assistive tools is read from the listener's).
attendre_rangee() {
    for _ in $(seq 200); do
        [ "$(grep -c '"type": "object:state-changed:showing", "role": "notification", "nom": "Nouvelle rangée' \
              "$evenements")" -ge "$1" ] && return 0
        sleep 0.1
    done
    echo "la rangée n° $1 n'est pas annoncée"
    exit 1
}

"$python" "$ici/atspi.py" attendre "$suites_pid" "Qui joue ?" || exit 1
# What a screen reader finds on the start panel: every control named, none
# of the game screen under it.
"$python" "$ici/atspi.py" verifier "$suites_pid" Commencer "Police des chiffres" "Vérifier" "Rangée de cases" \
    || exit 1
taper Lea
touche Return # the pupil is chosen, the keyboard on « Jouer »
touche Return # Jouer
"$python" "$ici/atspi.py" verifier "$suites_pid" "Qui joue ?" Jouer "Résultats du joueur" || exit 1
touche Return # Commencer
marquer debut
attendre_rangee 1

# Row 1: the arrows over every box, from the first box to fill to the first
# box, to the last and back; then a wrong first answer, then the right one.
rangee=$(reponses)
echo "rangée 1 : $rangee"
read -r premiere n < <("$python" -c 'import json,sys; r=json.loads(sys.argv[1]); print(r["vides"][0], r["cases"])' "$rangee")
marquer fleches 1 "$rangee"
# Each arrow once the box before has the keyboard for assistive tools:
# keys wait on a screen reader that is still busy.
recus() { grep -c "\"focus:\".*\"nom\": \"case $1[ ,]" "$evenements"; }
fleche() {
    local avant
    avant=$(recus "$2")
    touche "$1"
    for _ in $(seq 100); do [ "$(recus "$2")" -gt "$avant" ] && return 0; sleep 0.1; done
    echo "la case $2 n'a pas le clavier après $1"
}
for ((k = premiere - 1; k >= 1; k--)); do fleche Left "$k"; done
for ((k = 2; k <= n; k++)); do fleche Right "$k"; done
for ((k = n - 1; k >= premiere; k--)); do fleche Left "$k"; done
marquer saisie 1 "$rangee"
mapfile -t vides < <("$python" -c 'import json,sys; r=json.loads(sys.argv[1]); [print(r["reponses"][str(k)]) for k in r["vides"]]' "$rangee")
[ "${#vides[@]}" -gt 0 ] || { echo "aucune case à remplir lue par AT-SPI"; exit 1; }
for i in "${!vides[@]}"; do
    [ "$i" -gt 0 ] && touche Tab
    if [ "$i" -eq 0 ]; then taper "$((vides[i] + 1))"; else taper "${vides[i]}"; fi
done
touche Return
marquer verifiee 1 fausse
sleep 1.5
touche Tab # back round to the first box, its text selected
taper "${vides[0]}"
touche Return
marquer verifiee 1 juste
attendre_rangee 2

# Row 2: right at once; the game ends with it.
rangee=$(reponses)
echo "rangée 2 : $rangee"
marquer saisie 2 "$rangee"
mapfile -t vides < <("$python" -c 'import json,sys; r=json.loads(sys.argv[1]); [print(r["reponses"][str(k)]) for k in r["vides"]]' "$rangee")
for i in "${!vides[@]}"; do
    [ "$i" -gt 0 ] && touche Tab
    taper "${vides[i]}"
done
touche Return
marquer verifiee 2 juste
sleep 2.5
en_vie || { echo "le programme s'est arrêté en fin de partie"; exit 1; }
touche Return # the message « C'est fini pour cette fois. »
sleep 2.5
marquer fin
# F1: the handbook in a window of its own, every control of it named for the
# screen reader; Escape closes it.
touche F1
"$python" "$ici/atspi.py" attendre "$suites_pid" "Page de l'aide" || exit 1
"$python" "$ici/atspi.py" verifier "$suites_pid" || exit 1
sleep 2
# The arrows read the page line by line.
touche Down
touche Down
sleep 1.5
touche Escape
sleep 1
touche ctrl+q
for _ in $(seq 50); do en_vie || break; sleep 0.1; done
en_vie && { echo "Ctrl+Q ne ferme pas le programme"; exit 1; }
kill -INT "$orca_pid" 2>/dev/null
for _ in $(seq 50); do kill -0 "$orca_pid" 2>/dev/null || break; sleep 0.1; done

"$python" - "$journal" "$marques" "$evenements" <<'PYTHON'
import json, re, sys
journal, marques, evenements = sys.argv[1:4]
paroles = []
for ligne in open(journal, encoding="utf-8", errors="replace"):
    m = re.match(r"(\d\d:\d\d:\d\d\.\d+) - SPEECH OUTPUT: '(.*?)'(?:\{|\s*$)", ligne)
    if m:
        paroles.append((m.group(1), m.group(2)))
print("Orca a dit %d phrases :" % len(paroles))
for t, p in paroles:
    print("  %s %s" % (t, p))
echecs = []
def dit(motif):
    return any(re.search(motif, p) for _, p in paroles)
for motif in (r"\bfausse\b", r"\bjuste\b", r"Score : 1 point\b", r"Score : 2 points", r"C'est fini pour cette fois",
              r"Aide de Suites", r"Suites est un exercice"):
    if not dit(motif):
        echecs.append("Orca n'a pas dit %s" % motif)
def quand(motif, apres=""):
    return next(((t, i) for i, (t, p) in enumerate(paroles) if t > apres and re.search(motif, p)), (None, None))
# Each row said whole, given numbers and blanks, before the pupil's first key.
marques_lues = [l.rstrip("\n").split(" ", 3) for l in open(marques, encoding="utf-8")]
for l in marques_lues:
    if l[1] != "saisie":
        continue
    r = json.loads(l[3])
    mots = [str(r["donnees"][str(k)]) if str(k) in r["donnees"] else "vide" for k in range(1, r["cases"] + 1)]
    phrase = "Nouvelle rangée : " + ", ".join(mots)
    debut = max(m[0] for m in marques_lues if m[1] in ("debut", "verifiee") and m[0] <= l[0])
    t, i = quand(re.escape(phrase), debut)
    if t is None or t > l[0]:
        echecs.append("rangée %s : Orca n'a pas dit « %s » avant la première touche" % (l[2], phrase))
    elif l[2] == "2":
        # After the check and the score that came before it.
        _, score = quand(r"Score : 1 point\b")
        if score is None or score > i:
            echecs.append("la rangée 2 est dite avant le score de la rangée 1")
# Each given box said when the arrows reach it.
for l in marques_lues:
    if l[1] != "fleches":
        continue
    r = json.loads(l[3])
    fin = next(m[0] for m in marques_lues if m[1] == "saisie" and m[2] == l[2])
    for k, v in r["donnees"].items():
        if not any(l[0] <= t <= fin and re.search(r"case %s, donnée : %d\b" % (k, v), p) for t, p in paroles):
            echecs.append("la case donnée %s (%d) n'est pas dite quand les flèches y arrivent" % (k, v))
# No answer said before the pupil typed it: between the start of the game (or
# the check before) and the moment typing starts, no utterance holds it.
lignes = [l.rstrip("\n").split(" ", 2) for l in open(marques, encoding="utf-8")]
debut = None
for l in lignes:
    t, quoi = l[0], l[1]
    if quoi in ("debut", "verifiee"):
        debut = t
    if quoi == "saisie":
        rangee = json.loads(l[2].split(" ", 1)[1])
        for k, v in rangee["reponses"].items():
            for tp, p in paroles:
                if debut <= tp[:len(t)] <= t:
                    nettoye = re.sub(r"case \d+( sur \d+)?|Score : \d+ points?|donnée : -?\d+", "", p)
                    if re.search(r"(?<!\d)%d(?!\d)" % v, nettoye):
                        echecs.append("Orca a dit la réponse %d de la case %s avant la saisie : %r" % (v, k, p))
        # Nor did any assistive tool get it as inserted text.
        for e in map(json.loads, open(evenements, encoding="utf-8")):
            if e["type"].startswith("object:text-changed:insert") and debut <= e["t"][11:] <= t \
                    and str(e["donnee"]) in map(str, rangee["reponses"].values()):
                echecs.append("texte inséré portant une réponse avant la saisie : %r" % e)
genres = {}
for e in map(json.loads, open(evenements, encoding="utf-8")):
    genres[e["type"]] = genres.get(e["type"], 0) + 1
print("évènements AT-SPI de la partie :", json.dumps(genres, ensure_ascii=False, sort_keys=True))
for e in echecs:
    print("ÉCHEC :", e)
sys.exit(1 if echecs else 0)
PYTHON
