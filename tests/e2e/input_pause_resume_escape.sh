#!/usr/bin/env bash
# The real program under X driven with real input events, on the title of
# a player it knows already (so that no name prompt holds the keys): P pauses it
# (the screen dims to half and the "paused" picture shows in the middle),
# a click resumes it (the dim is gone), and Escape leaves through the exit
# fade and the shut-down: exit status 0 and goodexit.dat written.
# Screenshots of each state are left in the output folder.
# Usage: input_pause_resume_escape.sh <stage dir> <output dir>
set -euo pipefail
stage=$(cd "$1" && pwd)
out=$2
mkdir -p "$out"
if [ -z "${DISPLAY:-}" ]; then
  exec "$(dirname "$0")/../own-display.sh" bash "$0" "$@"
fi
out=$(cd "$out" && pwd)

. "$(dirname "$0")/lib/screens.bash"

# The colour of one pixel of a screenshot, as "r,g,b".
pixel() {  # pixel <png> <x> <y>
  convert "$1" -format '%[fx:int(255*p{'"$2"','"$3"'}.r)],%[fx:int(255*p{'"$2"','"$3"'}.g)],%[fx:int(255*p{'"$2"','"$3"'}.b)]' info:
}
near() {  # near <r,g,b> <r,g,b>: every channel within 3
  local IFS=,
  read -r r1 g1 b1 <<< "$1"
  read -r r2 g2 b2 <<< "$2"
  for d in $((r1 - r2)) $((g1 - g2)) $((b1 - b2)); do
    [ "${d#-}" -le 3 ] || return 1
  done
}
# How many pixels of a box differ from the given colour by more than 3 in
# some channel.
off_colour() {  # off_colour <png> <geometry> <r,g,b>
  convert "$1" -crop "$2" +repage -fuzz 1.5% -fill black -opaque "rgb($3)" \
    -fill white +opaque black -format '%[fx:int(mean*w*h+0.5)]' info:
}
# How many pixels of a box differ by more than about 2 % between two
# screenshots; the second may first be darkened by a factor.
box_diff() {  # box_diff <png> <png> <geometry> [factor]
  convert "$1" -crop "$3" +repage "$tmp/a.png"
  convert "$2" -crop "$3" +repage -evaluate multiply "${4:-1}" "$tmp/b.png"
  compare -metric AE -fuzz 2% "$tmp/a.png" "$tmp/b.png" null: 2>&1 || true
}
shot() {  # shot <name>: the whole screen, the window at (left, top) in it
  import -window root "$out/$1"
}
corner() { pixel "$out/$1" $((left + 20)) $((top + 20)); }
# Takes screenshots until the corner of the window shows a colour other
# than the one given (the first frames, the pause and the resume may take
# a moment on a busy machine), then one more for the frames to settle.
shot_changed() {  # shot_changed <name> <r,g,b>
  for _ in $(seq 1 50); do
    shot "$1"
    near "$(corner "$1")" "$2" || { sleep 0.3; shot "$1"; return 0; }
    sleep 0.2
  done
  return 1
}

# A player of an earlier run, remembered in the settings.
known_player Anna 0
remember_player Anna

start_game
wait_for 50 test -f "$data/config.ini" || fail "the game did not finish starting"

# The pointer goes into the window, away from the middle, so that the
# keys reach the window under it and the game's pointer hides nothing.
xdotool mousemove --sync $((left + 700)) $((top + 500))

shot_changed input-e2e-before.png 0,0,0 || fail "the window stays black"
background=$(corner input-e2e-before.png)
# The game draws its own pointer where the system pointer is: the window's
# origin and the cursor were both turned into the game's top-down pixels.
tip=$(off_colour "$out/input-e2e-before.png" 8x12+$((left + 701))+$((top + 502)) "$background")
[ "$tip" -gt 20 ] || fail "the game's pointer is not under the system pointer"

# --- P pauses: half dim with the picture in the middle ---
xdotool key p
shot_changed input-e2e-paused.png "$background" || fail "P changed nothing on the screen"
dimmed=$(corner input-e2e-paused.png)
IFS=, read -r r g b <<< "$background"
near "$dimmed" "$((r / 2)),$((g / 2)),$((b / 2))" ||
  fail "paused corner is $dimmed, expected half of $background"
# The "paused" picture stands in a box around the centre of the screen:
# there the paused screen is more than the dimmed picture behind it.
middle=200x100+$((left + 300))+$((top + 250))
changed=$(box_diff "$out/input-e2e-paused.png" "$out/input-e2e-before.png" "$middle" 0.5)
[ "$changed" -gt 2000 ] || fail "no paused picture in the middle ($changed pixels differ from the dim)"

# --- A click resumes ---
xdotool click 1
shot_changed input-e2e-resumed.png "$dimmed" || fail "the click did not end the pause"
resumed=$(corner input-e2e-resumed.png)
near "$resumed" "$background" || fail "after the click the corner is $resumed, expected $background"
changed=$(box_diff "$out/input-e2e-resumed.png" "$out/input-e2e-before.png" "$middle")
[ "$changed" -eq 0 ] || fail "the paused picture is still shown after the click ($changed pixels differ)"

# --- Escape leaves through the shut-down ---
[ ! -e "$data/goodexit.dat" ] || fail "goodexit.dat exists while the game runs"
xdotool key Escape
wait_for 100 stopped || { kill -9 "$pid"; fail "Escape did not end the game"; }
rc=0
wait "$pid" || rc=$?
[ "$rc" -eq 0 ] || { cat "$tmp/game.log" >&2; fail "exit status $rc after Escape, expected 0"; }
[ -f "$data/goodexit.dat" ] || fail "no goodexit.dat after Escape"
echo "PASS"
