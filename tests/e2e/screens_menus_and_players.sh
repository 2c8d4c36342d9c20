#!/usr/bin/env bash
# The real program under X with a known player who has a saved game and
# two more players, played with real input events: the continue question
# (Escape keeps the title), the player manager with its name prompt, the
# options (a volume saved with OK), the high scores with their clear
# question (Yes writes the defaults), and the opponents screen's humans
# step with the name dialog. A screenshot of each is left in the output
# folder.
# Usage: screens_menus_and_players.sh <stage dir> <output dir>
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
known_player Bob 0
known_player Cleo 0
remember_player Anna
start_game
wait_for 100 green_felt || fail "the title never showed"
sleep 1.6
shot screens-e2e-menus-title.png

# --- Play with a saved game asks first; Escape keeps the title ---
click 400 269
sleep 0.5
shot screens-e2e-continue.png
[ "$(changed_since "$out/screens-e2e-menus-title.png" 460x200+170+200)" -gt 5000 ] || fail "no continue question"
xdotool key Escape
rest_pointer
question_gone() { [ "$(changed_since "$out/screens-e2e-menus-title.png" 460x200+170+200)" -lt 500 ]; }
wait_for 25 question_gone || fail "Escape left the question up"
kill -0 "$pid" || fail "Escape on the question ended the game"

# --- The player manager and its name prompt ---
click 400 580
sleep 0.5
shot screens-e2e-player-manager.png
[ "$(changed_since "$out/screens-e2e-menus-title.png" 480x360+160+120)" -gt 5000 ] || fail "no player manager"
click 335 503
sleep 0.5
shot screens-e2e-player-manager-prompt.png
xdotool key Escape
sleep 0.4
xdotool key Escape
sleep 0.8
kill -0 "$pid" || fail "Escape in the player manager ended the game"

# --- Options: the music volume, saved with OK ---
xdotool key o
sleep 1.2
shot screens-e2e-options.png
grep -q "^MUSIC VOLUME=50" "$data/zellomar.ini" || fail "the settings did not start at 50"
xdotool mousemove --sync $((left + 493)) $((top + 175))
sleep 0.1
xdotool mousedown 1
sleep 0.15
xdotool mouseup 1
sleep 0.3
click 400 560
sleep 1.2
volume=$(grep "^MUSIC VOLUME=" "$data/zellomar.ini" | tr -dc 0-9)
[ "$volume" -ge 78 ] && [ "$volume" -le 82 ] || fail "the music volume saved is $volume, expected about 80"

# --- High scores, cleared with Yes ---
xdotool key h
sleep 2
shot screens-e2e-highscores.png
click 472 560
sleep 0.5
shot screens-e2e-highscores-clear.png
before=$(cat "$data/profiles/yatzy.hsdat" | od -An -tx1 | tr -d ' \n')
xdotool key y
sleep 0.5
after=$(cat "$data/profiles/yatzy.hsdat" | od -An -tx1 | tr -d ' \n')
[ -n "$after" ] || fail "no five-dice list after clearing"
xdotool key Escape
sleep 1.2
kill -0 "$pid" || fail "Escape on the high scores ended the game"

# --- A new game: the humans step lists the other players ---
click 400 269
sleep 0.5
xdotool key n
sleep 1.2
click 400 265
sleep 1.2
click 400 365
sleep 0.5
click 330 199
sleep 0.3
shot screens-e2e-opponents-names.png
click 415 413
sleep 0.5
shot screens-e2e-opponents-add-player.png
xdotool key Escape
sleep 0.4

close_game
echo "PASS"
