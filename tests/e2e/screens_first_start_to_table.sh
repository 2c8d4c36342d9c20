#!/usr/bin/env bash
# A first start of the real program under X, played with real input
# events: the maker's splash, the name prompt over the title (a name is
# typed and its profile made), the title's menu, the variant screen (the
# five-dice game), the opponents screen's two steps (two computer
# opponents ticked on their portraits) and the table. A screenshot of each
# screen is left in the output folder.
# Usage: screens_first_start_to_table.sh <stage dir> <output dir>
set -euo pipefail
stage=$(cd "$1" && pwd)
out=$2
mkdir -p "$out"
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1024x768x24" bash "$0" "$@"
fi
out=$(cd "$out" && pwd)

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$tmp/home" "$tmp/bin"
export HOME="$tmp/home"
export XDG_DATA_HOME="$tmp/home/.local/share"
export LIBGL_ALWAYS_SOFTWARE=1
export ALSOFT_DRIVERS=null
# The first exit opens the getting-started page: a stand-in browser.
printf '#!/bin/sh\nexit 0\n' > "$tmp/bin/xdg-open"
chmod +x "$tmp/bin/xdg-open"
export PATH="$tmp/bin:$PATH"
data="$XDG_DATA_HOME/Quorvanel Games/Zellomar"

fail() { echo "FAIL: $*" >&2; cat "$tmp/game.log" >&2; kill -9 "$pid" 2>/dev/null || true; exit 1; }
game_window() { xdotool search --name '^Zellomar$' 2>/dev/null | head -1; }
wait_for() {  # wait_for <tries of 0.2 s> <command...>
  local tries=$1; shift
  for _ in $(seq 1 "$tries"); do "$@" && return 0; sleep 0.2; done
  return 1
}
has_window() { [ -n "$(game_window)" ]; }
running() { kill -0 "$pid" 2>/dev/null; }
stopped() { ! running; }

shot() { import -window root "$tmp/screen.png"; convert "$tmp/screen.png" -crop 800x600+$left+$top +repage "$out/$1"; }
# The colour of a pixel of the game's 800 x 600, as "r,g,b", from a new shot.
pixel_now() {  # pixel_now <x> <y>
  import -window root "$tmp/now.png"
  convert "$tmp/now.png" -crop 1x1+$((left + $1))+$((top + $2)) \
    -format '%[fx:int(255*r)],%[fx:int(255*g)],%[fx:int(255*b)]' info:
}
# How many pixels of a box of the game's screen differ by more than about
# 2 % between a screenshot and the screen now.
changed_since() {  # changed_since <png> <w>x<h>+<x>+<y>
  import -window root "$tmp/now.png"
  convert "$tmp/now.png" -crop 800x600+$left+$top +repage -crop "$2" +repage "$tmp/b.png"
  convert "$1" -crop "$2" +repage "$tmp/a.png"
  compare -metric AE -fuzz 2% "$tmp/a.png" "$tmp/b.png" null: 2>&1 || true
}
# Waits until the box differs from the screenshot in many pixels, and the
# screen has stopped fading (two shots in a row agree).
wait_change() {  # wait_change <png> <box>
  for _ in $(seq 1 60); do
    [ "$(changed_since "$1" "$2")" -gt 2000 ] && break
    sleep 0.2
  done
  [ "$(changed_since "$1" "$2")" -gt 2000 ] || return 1
  sleep 1
}
green_felt() {  # the title's felt near the corner
  local r g b
  IFS=, read -r r g b <<< "$(pixel_now 40 40)"
  [ "$g" -gt 30 ] && [ "$g" -gt $((r + 20)) ] && [ "$g" -gt $((b + 10)) ]
}
# A press held the way a hand holds it, so that the logic sees the button
# down for a few ticks.
click() {  # click <x> <y> on the game's screen
  xdotool mousemove --sync $((left + $1)) $((top + $2))
  sleep 0.15
  xdotool mousedown 1
  sleep 0.12
  xdotool mouseup 1
  sleep 0.1
}

"$stage/bin/zellomar" > "$tmp/game.log" 2>&1 &
pid=$!
wait_for 100 has_window || fail "no window named Zellomar appeared"
win=$(game_window)
eval "$(xdotool getwindowgeometry --shell "$win")"
left=$X
top=$Y
[ "$WIDTH" -eq 800 ] && [ "$HEIGHT" -eq 600 ] || fail "window is ${WIDTH}x${HEIGHT}"
# The pointer rests in the window, clear of everything the run looks at.
xdotool mousemove --sync $((left + 760)) $((top + 300))

# --- The maker's splash: the logo in the middle of a black screen ---
sleep 1.8
shot screens-e2e-splash.png
corner=$(convert "$out/screens-e2e-splash.png" -crop 1x1+20+20 -format '%[fx:int(255*r)],%[fx:int(255*g)],%[fx:int(255*b)]' info:)
[ "$corner" = "0,0,0" ] || fail "the splash's corner is $corner, not black"
logo=$(convert "$out/screens-e2e-splash.png" -crop 300x200+250+200 -colorspace gray -format '%[fx:int(255*mean)]' info:)
[ "$logo" -gt 20 ] || fail "no maker's logo in the middle of the splash (mean $logo)"

# --- The title with the name prompt ---
wait_for 100 green_felt || fail "the title never showed"
sleep 1
shot screens-e2e-name-prompt.png
[ ! -e "$data/profiles/Zoe.dat" ] || fail "a profile exists before a name was given"
xdotool type --delay 150 "zoe"
sleep 0.5
shot screens-e2e-name-typed.png
xdotool key Return
wait_for 50 test -f "$data/profiles/Zoe.dat" || fail "no profile file for the typed name"
[ "$(od -An -tx1 "$data/profiles/Zoe.dat" | tr -d ' \n')" = "010000000000000002000000" ] ||
  fail "the new profile is not the 12 bytes of a profile without a saved game"
grep -q "^PROFILE NAME=Zoe" "$data/zellomar.ini" || fail "the settings do not remember Zoe"
# The logo grows in over 1.2 s once the prompt has gone.
sleep 1.6
shot screens-e2e-title.png

# --- Play: the variant screen ---
click 400 269
wait_change "$out/screens-e2e-title.png" 400x80+200+20 || fail "play did not lead to the variant screen"
xdotool mousemove --sync $((left + 400)) $((top + 265))
sleep 0.6
shot screens-e2e-variant.png

# --- The five-dice game: the opponents screen ---
click 400 265
wait_change "$out/screens-e2e-variant.png" 400x80+200+20 || fail "the variant did not lead to the opponents"
xdotool mousemove --sync $((left + 400)) $((top + 365))
sleep 0.6
shot screens-e2e-opponents.png
click 400 365
sleep 0.6
shot screens-e2e-opponents-humans.png
[ "$(changed_since "$out/screens-e2e-opponents.png" 400x300+200+150)" -gt 5000 ] ||
  fail "the opponents panel did not open"
# No other players yet: OK goes on to the computers.
click 337 453
sleep 0.6
shot screens-e2e-opponents-computers-empty.png
click 160 180
click 320 345
sleep 0.4
shot screens-e2e-opponents-computers.png
[ "$(changed_since "$out/screens-e2e-opponents-computers-empty.png" 150x160+85+100)" -gt 300 ] ||
  fail "the first portrait did not take its tick"
[ "$(changed_since "$out/screens-e2e-opponents-computers-empty.png" 150x160+245+265)" -gt 300 ] ||
  fail "the sixth portrait did not take its tick"

# --- Play: the table ---
click 400 458
wait_change "$out/screens-e2e-opponents-computers.png" 600x300+100+100 || fail "play did not lead to the table"
sleep 1.5
shot screens-e2e-table.png

# --- A close request ends the run with status 0 ---
kill -TERM "$pid"
wait_for 100 stopped || fail "the game did not end on a close request"
rc=0
wait "$pid" || rc=$?
[ "$rc" -eq 0 ] || fail "exit status $rc"
[ -f "$data/goodexit.dat" ] || fail "no goodexit.dat"
echo "PASS"
