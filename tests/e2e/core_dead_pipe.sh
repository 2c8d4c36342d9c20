#!/usr/bin/env bash
# A game started into a pipe, as in "zellomar 2>&1 | tee log", whose
# reader has ended (a closed terminal ends tee first, then hangs up the
# game): the hangup closes the message box the start showed, the box's
# text goes to standard error where no one reads it, and the game still
# ends through its shut-down: status 0, the good-exit marker written and
# the settings changed in the options kept for the next start.
# Usage: core_dead_pipe.sh <stage dir> <output dir>
set -euo pipefail
stage=$(cd "$1" && pwd)
out=$2
mkdir -p "$out"
if [ -z "${DISPLAY:-}" ]; then
  exec "$(dirname "$0")/../own-display.sh" bash "$0" "$@"
fi

. "$(dirname "$0")/lib/screens.bash"

# A window titled like the game that is not the 800 x 600 game window.
box_shows() { xwininfo -root -tree 2>/dev/null | awk '/"Zellomar"/ && $(NF-1) !~ /^800x600/ { f = 1 } END { exit !f }'; }

# The remembered player's profile is damaged (its first int32 is no start
# tag), so the start shows a box.
mkdir -p "$data/profiles"
remember_player Anna
printf '\007\000\000\000\000\000\000\000' > "$data/profiles/Anna.dat"
# The music volume as the options save it when moved to 80.
sed -i "s/^MUSIC VOLUME=.*/MUSIC VOLUME=80\r/" "$data/zellomar.ini"

mkfifo "$tmp/pipe"
cat "$tmp/pipe" > "$tmp/game.log" &
reader=$!
"$stage/bin/zellomar" > "$tmp/pipe" 2>&1 &
pid=$!
wait_for 100 box_shows || fail "no message box appeared"
# The options were left with OK in this run: the start took the last
# run's marker, so it is laid down again here.
: > "$data/inichanged.dat"
kill "$reader"
wait "$reader" || true
kill -HUP "$pid"
wait_for 25 stopped || fail "the game still ran 5 s after the hangup"
rc=0
wait "$pid" || rc=$?
[ "$rc" -eq 0 ] || fail "exit status $rc"
[ -f "$data/goodexit.dat" ] || fail "no goodexit.dat"
# The next start restores nothing.
start_game
[ "$(music_volume)" = 80 ] || fail "the next start set the music volume to $(music_volume)"
close_game
echo "PASS"
