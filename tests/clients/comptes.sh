#!/usr/bin/env bash
# One class folder shared by two accounts of one PC, as schools set it up:
# a teacher's account and the pupils' account, both in the class's group,
# the folder group-writable (setgid or not). Each account in turn
# registers pupils, saves games, sets a level, a face and a game length,
# renames a pupil, under the umask 022 most systems give and 002; each step
# must succeed after the other account's, and nothing in the class may end
# up out of the group's reach. Tests run as root, who passes every
# permission check: here the program runs as the accounts themselves.
# Usage: comptes.sh SAUVEUR
set -uo pipefail
sauveur=$1
[ "$(id -u)" = 0 ] || { echo "SKIP : il faut être root pour créer les comptes d'essai"; exit 77; }
for outil in useradd userdel groupadd groupdel setpriv; do
    command -v "$outil" >/dev/null || { echo "SKIP : $outil manque"; exit 77; }
done

# Names of this run's own, so that two runs never share an account.
groupe=suites-c$$
maitre=suites-m$$
eleve=suites-e$$
travail=$(mktemp -d)
chmod 755 "$travail"
nettoyer() {
    userdel "$maitre" 2>/dev/null
    userdel "$eleve" 2>/dev/null
    groupdel "$groupe" 2>/dev/null
    rm -rf "$travail"
}
trap nettoyer EXIT
groupadd "$groupe" || { echo "SKIP : groupadd refuse de créer un groupe ici"; exit 77; }
for compte in "$maitre" "$eleve"; do
    useradd -M -d /nonexistent -s /usr/sbin/nologin -G "$groupe" "$compte" || {
        echo "SKIP : useradd refuse de créer un compte ici"
        exit 77
    }
    mkdir -p "$travail/home-$compte"
    chown "$compte:" "$travail/home-$compte"
done
# The helper where both accounts can run it (the build tree may be in a
# home folder they cannot enter).
install -m 755 "$sauveur" "$travail/sauveur"
mkdir -p "$travail/autre"

echecs=0
# etape COMPTE UMASK WHAT ARGUMENTS...: the helper run as that account.
etape() {
    local compte=$1 masque=$2 quoi=$3 sortie
    shift 3
    if sortie=$(HOME=$travail/home-$compte setpriv --reuid="$compte" --regid="$compte" --init-groups -- \
        sh -c 'umask "$1"; shift; exec "$@"' sh "$masque" "$travail/sauveur" "$@" 2>&1 >/dev/null); then
        echo "  ok : $quoi ($compte, umask $masque)"
    else
        echo "ÉCHEC : $quoi ($compte, umask $masque) : $sortie"
        echecs=$((echecs + 1))
    fi
}

jour=2027-01-04
for cas in "2775 022 022" "2775 002 002" "2775 022 002" "0775 022 022"; do
    read -r mode m1 m2 <<<"$cas"
    echo "=== dossier $mode, maître umask $m1, élèves umask $m2"
    classe=$travail/classe-$mode-$m1-$m2
    mkdir "$classe"
    chgrp "$groupe" "$classe"
    chmod "$mode" "$classe"
    etape "$maitre" "$m1" "inscrire Paul, E0, E1" inscrireNoms "$classe" Paul E0 E1
    etape "$eleve" "$m2" "deux parties de Paul" parties "$classe" Paul partie 1 3
    etape "$maitre" "$m1" "niveau de Paul" gerer 0 niveau "$classe" "$travail/autre" "$jour"
    etape "$eleve" "$m2" "police et durée de E0, E1" reglages "$classe" E 0 2
    etape "$eleve" "$m2" "inscrire Léa" inscrireNoms "$classe" Léa
    etape "$maitre" "$m1" "une partie de Léa" parties "$classe" Léa partie 1 2
    etape "$maitre" "$m1" "police et durée de E0, E1" reglages "$classe" E 0 2
    etape "$eleve" "$m2" "une partie de Paul" parties "$classe" Paul partie 3 4
    etape "$eleve" "$m2" "niveau de Paul" gerer 0 niveau "$classe" "$travail/autre" "$jour"
    etape "$maitre" "$m1" "renommer Paul" gerer 0 renommer "$classe" "$travail/autre" "$jour"
    etape "$eleve" "$m2" "une partie de Paulo" parties "$classe" Paulo partie 4 5
    if ! grep -q "partie 4" "$classe/Paulo" 2>/dev/null || ! grep -q "partie 1" "$classe/Paulo"; then
        echo "ÉCHEC : les parties de Paul ne sont pas toutes dans Paulo"
        echecs=$((echecs + 1))
    fi
    # Whatever the accounts made stays within the group's reach.
    hors=$(find "$classe" \( ! -group "$groupe" -o ! -perm -g+rw \) -printf '%M %g %P\n')
    if [ -n "$hors" ]; then
        echo "ÉCHEC : hors de portée du groupe :"
        echo "$hors"
        echecs=$((echecs + 1))
    fi
done
# A file an older version left out of the group's reach: the save is
# refused, and the message says whose file it is, not that it is protected.
echo "=== un fichier laissé par une version d'avant"
classe=$travail/classe-ancienne
mkdir "$classe"
chgrp "$groupe" "$classe"
chmod 2775 "$classe"
etape "$maitre" 022 "inscrire Paul" inscrireNoms "$classe" Paul
chmod g-w "$classe/Paul"
sortie=$(HOME=$travail/home-$eleve setpriv --reuid="$eleve" --regid="$eleve" --init-groups -- \
    "$travail/sauveur" parties "$classe" Paul partie 1 2 2>&1 >/dev/null)
if [[ $sortie == *"un autre compte de cet ordinateur ($maitre)"* ]]; then
    echo "  ok : refusé en nommant le compte : $sortie"
else
    echo "ÉCHEC : message attendu sur l'autre compte, reçu : $sortie"
    echecs=$((echecs + 1))
fi

((echecs == 0)) && echo "comptes : chaque compte continue après l'autre, sous umask 022 et 002"
((echecs == 0))
