#!/usr/bin/env bash
# The real program under X with a fresh home folder: it opens the
# "Zellomar" window, creates its data folder with both settings files,
# and ends with status 0 on a close request (SIGTERM, then Command+Q),
# writing goodexit.dat and config.ini; the first exit opens the
# getting-started page, later ones do not.
# Usage: core_start_and_close.sh <stage dir> <output dir>
set -euo pipefail
stage=$(cd "$1" && pwd)
out=$2
mkdir -p "$out"
# A first start opens full screen: on a screen of the picture's own size
# it shows the picture unscaled from the screen's corner, where the
# steps below look for it.
if [ -z "${DISPLAY:-}" ]; then
  exec "$(dirname "$0")/../own-display.sh" -screen 0 800x600x24 -- bash "$0" "$@"
fi
fixtures=$(cd "$(dirname "$0")/../fixtures/core" && pwd)

. "$(dirname "$0")/lib/screens.bash"

finish_game() {  # finish_game <name>
  wait_for 100 stopped || { kill -9 "$pid"; fail "$1: the game did not end"; }
  local rc=0
  wait "$pid" || rc=$?
  [ "$rc" -eq 0 ] || { cat "$tmp/game.log" >&2; fail "$1: exit status $rc, expected 0"; }
}

# --- First start, closed with SIGTERM ---
start_game
wait_for 50 test -f "$data/config.ini" || fail "config.ini was not written"
sleep 1
import -window root "$out/core-e2e-running.png"
cmp "$data/zellomar.ini" "$fixtures/zellomar.ini" || fail "zellomar.ini differs from the expected file"
cmp "$data/config.ini" "$fixtures/config-first-start.ini" || fail "config.ini differs from the defaults"
[ -d "$data/profiles" ] || fail "no profiles folder"
[ ! -e "$data/goodexit.dat" ] || fail "goodexit.dat exists while the game runs"
kill -TERM "$pid"
finish_game "SIGTERM"
[ -f "$data/goodexit.dat" ] || fail "no goodexit.dat after a clean exit"
cmp "$data/config.ini" "$fixtures/config-after-first-exit.ini" || fail "config.ini after the first exit"
cmp "$data/zellomar.ini" "$fixtures/zellomar.ini" || fail "zellomar.ini changed at exit"
page="file://$(realpath "$stage/Resources/data/web/getting-started.html")"
[ "$(cat "$tmp/urls.txt" 2>/dev/null)" = "$page" ] || fail "getting-started page not opened once: $(cat "$tmp/urls.txt" 2>/dev/null)"

# --- Second start, closed with Command+Q (left Super and Q) ---
start_game
# Past the maker's splash, whose first key only skips it, and past the
# first frame, which loads every picture and sound: keys pressed while it
# blocks would all arrive in one tick, and the chord with them.
wait_for 100 green_felt || fail "the title never showed"
[ ! -e "$data/goodexit.dat" ] || fail "the start did not take the good-exit marker"
# Command is held as a hand holds it, over several frames: a chord whose
# press and release all fall into one frame's event drain (xdotool's own
# chord lasts a few milliseconds) leaves Command up by the time Q is read.
win=$(game_window)
xdotool keydown --window "$win" super
sleep 0.1
xdotool key --window "$win" q
sleep 0.1
xdotool keyup --window "$win" super
finish_game "Command+Q"
[ -f "$data/goodexit.dat" ] || fail "no goodexit.dat after Command+Q"
[ "$(wc -l < "$tmp/urls.txt")" -eq 1 ] || fail "a later exit opened the page again"
echo "PASS"
