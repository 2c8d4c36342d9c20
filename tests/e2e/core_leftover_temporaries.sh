#!/usr/bin/env bash
# A run killed in the middle of its saves leaves temporary files beside the
# files it was writing. The next start removes them: the regular files of
# the game's own temporary names, whose process has ended, in the data
# folder and its profiles folder, for the files the game writes there;
# links, folders, other names, the player's own files that only look like
# them and the files of a process that still runs stay.
# Usage: core_leftover_temporaries.sh <stage dir> <output dir>
set -euo pipefail
stage=$(cd "$1" && pwd)
out=$2
mkdir -p "$out"
if [ -z "${DISPLAY:-}" ]; then
  exec "$(dirname "$0")/../own-display.sh" bash "$0" "$@"
fi
out=$(cd "$out" && pwd)

. "$(dirname "$0")/lib/screens.bash"

known_player Anna 1
remember_player Anna
# The id of a process that has ended.
sh -c 'exit 0' &
ended=$!
wait "$ended"
echo decoy > "$tmp/decoy"
removed=(
  "profiles/Anna.dat.tmp-$ended-Ab12Cd"
  "profiles/Anna.dat.damaged.tmp-$ended-Ab12Cd"
  "profiles/yatzy.hsdat.tmp-$ended"
  "profiles/brenno.hsdat.tmp-$ended-q1W2e3"
  "goodexit.dat.tmp-$ended-Zz09zZ"
  "inichanged.dat.tmp-$ended-Zz09zZ"
  "zellomar.ini.tmp-$ended"
  "config.ini.tmp-$ended-a1B2c3"
  "ErrorLog.txt.tmp-$ended-a1B2c3"
)
kept=(
  "profiles/Cleo.dat.tmp-$$-Ab12Cd"
  "profiles/notes.tmp-old.txt"
  "profiles/Dan.dat.tmp-$ended-Ab12"
  # The player's own files, named as if a run of the game had left them.
  "notes.tmp-$ended"
  "my.tmp-$ended-abcdef"
  "profiles/letter.txt.tmp-$ended"
  "profiles/config.ini.tmp-$ended-a1B2c3"
  "profiles/a:b.dat.tmp-$ended-a1B2c3"
  "goodexit.dat.tmp-$ended-Zz09zZ.txt"
)
for f in "${removed[@]}" "${kept[@]}"; do printf 'half' > "$data/$f"; done
ln -s "$tmp/decoy" "$data/profiles/Bob.dat.tmp-$ended-Ab12Cd"
mkdir "$data/profiles/Eve.dat.tmp-$ended"
kept+=("profiles/Bob.dat.tmp-$ended-Ab12Cd" "profiles/Eve.dat.tmp-$ended")

start_game
wait_for 100 green_felt || fail "the title never showed"
for f in "${removed[@]}"; do [ ! -e "$data/$f" ] || fail "$f was left"; done
for f in "${kept[@]}"; do [ -e "$data/$f" ] || [ -L "$data/$f" ] || fail "$f was removed"; done
[ "$(cat "$tmp/decoy")" = decoy ] || fail "the file a planted link points at was changed"
[ -f "$data/profiles/Anna.dat" ] && [ ! -L "$data/profiles/Anna.dat" ] || fail "Anna's profile is no regular file"
close_game
echo "PASS"
