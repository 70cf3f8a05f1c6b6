#!/usr/bin/env bash
# The class folder on a real SMB share, as a school has it: Debian's Samba
# serves a temporary folder on 127.0.0.1 only, and two smbnetfs (FUSE) mounts
# of it stand for two PCs. First SMB's own rules are shown to hold (names
# without case, no symbolic links, no rename over a file open elsewhere),
# then the fault suite and the save suite run with their class folder on
# mount A, the second program of the two-program test on mount B.
#   smb.sh <tst_pannes_classe> <tst_sauvegarde>
# SUITES_SMB_MESURE=N adds the measures of scripts/mesurer-partage there.
# Skipped (77) only where FUSE or Samba is missing; needs root for port 445.
set -euo pipefail
pannes="$1"
sauvegarde="$2"

if [ ! -c /dev/fuse ] || ! command -v fusermount >/dev/null 2>&1; then
  echo "SKIP : FUSE manque ici (/dev/fuse ou fusermount) ; le partage SMB ne peut pas être monté." >&2
  exit 77
fi
PATH="$PATH:/usr/sbin"
for outil in smbd smbnetfs; do
  if ! command -v "$outil" >/dev/null 2>&1; then
    echo "SKIP : $outil manque ici (paquets samba et smbnetfs : bash scripts/installer clients)." >&2
    exit 77
  fi
done
command -v python3 >/dev/null 2>&1 || { echo "ÉCHEC : python3 manque" >&2; exit 1; }
if [ "$(id -u)" -ne 0 ]; then
  echo "ÉCHEC : le serveur SMB écoute sur le port 445 de 127.0.0.1, ce qui demande root." >&2
  exit 1
fi
if ss -ltn 2>/dev/null | grep -q '127.0.0.1:445 '; then
  echo "ÉCHEC : le port 445 de 127.0.0.1 est déjà pris par un autre serveur." >&2
  exit 1
fi

racine="$(mktemp -d /tmp/suites-smb.XXXXXX)"
smbd_pid=""
nettoyer() {
  for m in "$racine/A" "$racine/B"; do
    mountpoint -q "$m" 2>/dev/null && { fusermount -u "$m" 2>/dev/null || fusermount -uz "$m" 2>/dev/null || true; }
  done
  # smbd leads its own process group (setsid): its children go with it.
  if [ -n "$smbd_pid" ]; then
    kill -- "-$smbd_pid" 2>/dev/null || kill "$smbd_pid" 2>/dev/null || true
    wait "$smbd_pid" 2>/dev/null || true
  fi
  rm -rf "$racine"
}
trap nettoyer EXIT

mkdir -p "$racine"/{partage,A,B,journal} "$racine"/etat/{private,lock,state,cache,pid,ncalrpc}
chmod 777 "$racine/partage"
cat >"$racine/smb.conf" <<CONF
[global]
  netbios name = SUITESESSAI
  workgroup = WORKGROUP
  server role = standalone server
  interfaces = 127.0.0.1
  bind interfaces only = yes
  smb ports = 445
  disable netbios = yes
  map to guest = Bad User
  guest account = root
  private dir = $racine/etat/private
  lock directory = $racine/etat/lock
  state directory = $racine/etat/state
  cache directory = $racine/etat/cache
  pid directory = $racine/etat/pid
  ncalrpc dir = $racine/etat/ncalrpc
  log file = $racine/journal/smbd.log
  load printers = no
  printing = bsd
  printcap name = /dev/null
  disable spoolss = yes
[classe]
  path = $racine/partage
  read only = no
  guest ok = yes
  guest only = yes
  force user = root
CONF
# A session of its own: smbd ends its whole process group when it stops.
setsid smbd --foreground --no-process-group --configfile="$racine/smb.conf" >"$racine/journal/smbd.out" 2>&1 &
smbd_pid=$!
for _ in $(seq 50); do
  ss -ltn 2>/dev/null | grep -q '127.0.0.1:445 ' && break
  sleep 0.1
done
ss -ltn | grep -q '127.0.0.1:445 ' || { cat "$racine/journal/smbd.out" >&2; echo "ÉCHEC : smbd ne démarre pas" >&2; exit 1; }

# Each PC: its own HOME with the client's smb.conf and smbnetfs.conf.
for poste in A B; do
  d="$racine/poste$poste/.smb"
  mkdir -p "$d"
  printf '[global]\n  workgroup = WORKGROUP\n  client min protocol = SMB2\n  disable netbios = yes\n  name resolve order = host\n' >"$d/smb.conf"
  printf 'auth "guest" ""\nsmb_query_browsers "false"\nuse_libsecret "false"\nhost 127.0.0.1 visible=true\n' >"$d/smbnetfs.conf"
  chmod 600 "$d"/*
  HOME="$racine/poste$poste" smbnetfs -o config="$d/smbnetfs.conf" "$racine/$poste"
done
A="$racine/A/127.0.0.1/classe"
B="$racine/B/127.0.0.1/classe"
for _ in $(seq 50); do [ -d "$A" ] && [ -d "$B" ] && break; sleep 0.1; done
[ -d "$A" ] && [ -d "$B" ] || { echo "ÉCHEC : le partage n'apparaît pas dans les montages" >&2; exit 1; }

# SMB's own rules, seen from the two PCs.
python3 - "$A" "$B" <<'PY'
import errno, os, sys, time
a, b = sys.argv[1], sys.argv[2]
def echec(texte):
    print("ÉCHEC : " + texte, file=sys.stderr); sys.exit(1)
with open(os.path.join(a, "Regle"), "w") as f:
    f.write("A\n")
with open(os.path.join(b, "regle")) as f:
    if f.read() != "A\n": echec("« regle » sur B n'est pas « Regle » écrit sur A")
try:
    os.symlink("Regle", os.path.join(a, "lien")); echec("un lien symbolique a pu être fait sur le partage")
except OSError:
    pass
with open(os.path.join(a, "neuf"), "w") as f:
    f.write("B\n")
ouvert = open(os.path.join(b, "Regle"))
try:
    os.rename(os.path.join(a, "neuf"), os.path.join(a, "Regle"))
    echec("un fichier ouvert sur B a été remplacé par un renommage sur A")
except OSError as e:
    print("renommer sur un fichier ouvert ailleurs : refusé (%s)" % errno.errorcode.get(e.errno, e.errno))
ouvert.close()
# The FUSE client lets go of the file on the server a moment after close().
for essai in range(250):
    try:
        os.rename(os.path.join(a, "neuf"), os.path.join(a, "Regle"))
        break
    except OSError:
        if essai == 249: raise
        time.sleep(0.02)
for n in ("Regle",):
    os.remove(os.path.join(a, n))
print("règles de SMB : noms sans casse, pas de liens, pas de renommage sur un fichier ouvert")
PY

# The shared folder as the server has it: the tests of ages set a date there,
# since smbnetfs does not pass one on.
export SUITES_DOSSIER_ESSAI="$A" SUITES_DOSSIER_ESSAI_B="$B" SUITES_DOSSIER_SERVEUR="$racine/partage" \
  QT_QPA_PLATFORM=offscreen
echo "== suite des pannes sur le partage (A, second programme sur B)"
"$pannes"
echo "== suite des sauvegardes sur le partage"
"$sauvegarde"
# By hand: SUITES_SMB_MESURE=N also measures N saves killed at random, N/3
# registrations killed at random, two programs × N/2 saves, and a 68 MB file,
# on the share (scripts/mesurer-partage).
if [ -n "${SUITES_SMB_MESURE:-}" ]; then
  echo "== mesures sur le partage"
  python3 "$(dirname "$0")/../../scripts/mesurer-partage" "$(dirname "$pannes")/sauveur" "$A/" "$B/" \
    --parties "$SUITES_SMB_MESURE"
fi
