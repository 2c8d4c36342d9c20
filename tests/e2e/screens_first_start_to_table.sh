#!/usr/bin/env bash
# A first start of the real program under X, played with real input
# events: the maker's splash, the name prompt over the title (a name is
# typed, Alt+Enter leaves it, Enter makes its profile), the title's menu,
# the variant screen (the five-dice game), the opponents screen's two
# steps (two computer opponents ticked on their portraits) and the table.
# A screenshot of each screen is left in the output folder.
# Usage: screens_first_start_to_table.sh <stage dir> <output dir>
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
out=$(cd "$out" && pwd)

. "$(dirname "$0")/lib/screens.bash"

start_game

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
# Alt+Enter is the full-screen chord, never the prompt's Enter.
xdotool key alt+Return
sleep 0.5
[ ! -e "$data/profiles/Zoe.dat" ] || fail "Alt+Enter took the name from the prompt"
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

close_game
echo "PASS"
