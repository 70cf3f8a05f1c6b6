#!/usr/bin/env bash
# A teacher's change made durable as a save is: strace watches a rename of a
# pupil (his file, his parameter file, the journal and what is set aside),
# and every rename the program makes is followed, before the next one, by a
# sync of the folder it lands in and of the folder it leaves (but a save's
# working folder).
# Usage: synchro.sh SAUVEUR
set -euo pipefail
sauveur=$1
command -v strace >/dev/null || { echo "SKIP : strace manque (paquet strace)"; exit 77; }
strace -f -qq -e trace=none true 2>/dev/null || { echo "SKIP : strace ne peut pas suivre un programme ici"; exit 77; }
travail=$(mktemp -d)
trap 'rm -rf "$travail"' EXIT
classe="$travail/CM1"
mkdir -p "$classe" "$travail/CM2"
"$sauveur" inscrireNoms "$classe" Paul
strace -f -qq -s 4096 -e trace=openat,fsync,rename,renameat,renameat2 -o "$travail/trace" \
  "$sauveur" gerer 0 renommer "$classe" "$travail/CM2" 2027-07-01
[[ -f "$classe/Paulo" && ! -e "$classe/Paul" ]] || { echo "ÉCHEC : Paul n'a pas été renommé" >&2; exit 1; }
python3 - "$travail/trace" "$classe" <<'PYTHON'
import os, re, sys
trace, classe = sys.argv[1:3]
appels = []
for ligne in open(trace, encoding="utf-8", errors="replace"):
    m = re.match(r"\d+\s+(\w+)\((.*)\)\s+=\s+(-?\d+)", ligne)
    if m:
        appels.append(m.groups())
renommages, manques = 0, []
def chaines(args):
    return re.findall(r'"((?:[^"\\]|\\.)*)"', args)
for i, (nom, args, res) in enumerate(appels):
    if not nom.startswith("rename") or int(res) != 0:
        continue
    de, vers = chaines(args)[:2]
    if not vers.startswith(classe):
        continue
    renommages += 1
    # The folder left matters unless it is a save's working folder, whose
    # temporary file nobody looks for.
    attendus = {os.path.dirname(vers)}
    if os.path.basename(os.path.dirname(de)) != ".ecriture":
        attendus.add(os.path.dirname(de))
    ouverts = {}
    for nom2, args2, res2 in appels[i + 1:]:
        if nom2.startswith("rename"):
            break
        if nom2 == "openat" and "O_DIRECTORY" in args2 and int(res2) >= 0:
            ouverts[res2] = chaines(args2)[0]
        if nom2 == "fsync" and args2 in ouverts:
            attendus.discard(ouverts[args2])
    if attendus:
        manques.append(f"{de} -> {vers} : {sorted(attendus)} jamais synchronisé(s)")
if renommages < 4:
    sys.exit(f"ÉCHEC : {renommages} renommage(s) seulement vus dans la trace")
if manques:
    sys.exit("ÉCHEC :\n" + "\n".join(manques))
print(f"{renommages} renommages, chacun suivi de la synchronisation de ses dossiers")
PYTHON
