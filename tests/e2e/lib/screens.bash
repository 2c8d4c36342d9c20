# The shared steps of the e2e runs of the real program: a scratch home with
# OpenAL's null output and a stand-in browser, the game started in its
# window, screenshots of the game's 800 x 600, pixel tests and held clicks.
# Sourced by a script that has set -euo pipefail, $stage and $out; it
# defines $tmp, $data, $pid, $left and $top and the functions below.
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
. "$(dirname "${BASH_SOURCE[0]}")/scratch_home.bash"
scratch_home

pid=
fail() {
  echo "FAIL: $*" >&2
  cat "$tmp/game.log" >&2 2>/dev/null || true
  [ -z "$pid" ] || kill -9 "$pid" 2>/dev/null || true
  exit 1
}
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

# The music volume the framework settings file holds.
music_volume() { grep "^MUSIC VOLUME=" "$data/zellomar.ini" | tr -dc 0-9; }

# A player of an earlier run: the profile, with no saved game or with the
# fixtures' two-seat game in it, and the settings that remember the player.
known_player() {  # known_player <name> <saved flag 0 or 1>
  mkdir -p "$data/profiles"
  if [ "$2" -eq 1 ]; then
    cp "$(dirname "${BASH_SOURCE[0]}")/../../fixtures/screens/two-seat-game.dat" "$data/profiles/$1.dat"
  else
    printf "\\001\\000\\000\\000\\000\\000\\000\\000\\002\\000\\000\\000" > "$data/profiles/$1.dat"
  fi
}
# The player left the game in a window, unless the second argument is 1.
remember_player() {  # remember_player <name> [full screen 0 or 1]
  sed -e "s/^PROFILE NAME=.*/PROFILE NAME=$1\r/" -e "s/^FULL SCREEN=.*/FULL SCREEN=${2:-0}\r/" \
    "$(dirname "${BASH_SOURCE[0]}")/../../fixtures/core/zellomar.ini" > "$data/zellomar.ini"
}
# Ends the run through a close request, with status 0 and the good-exit
# marker.
close_game() {
  kill -TERM "$pid"
  wait_for 100 stopped || fail "the game did not end on a close request"
  local rc=0
  wait "$pid" || rc=$?
  [ "$rc" -eq 0 ] || fail "exit status $rc"
  [ -f "$data/goodexit.dat" ] || fail "no goodexit.dat"
}

# start_game [command...]: the game, started through the command (env with
# its signal options, for example) when one is given.
start_game() {
  "$@" "$stage/bin/zellomar" > "$tmp/game.log" 2>&1 &
  pid=$!
  wait_for 100 has_window || fail "no window named Zellomar appeared"
  win=$(game_window)
  eval "$(xdotool getwindowgeometry --shell "$win")"
  left=$X
  top=$Y
  [ "$WIDTH" -eq 800 ] && [ "$HEIGHT" -eq 600 ] || fail "window is ${WIDTH}x${HEIGHT}"
  rest_pointer
}
# The pointer rests in the window, clear of everything the run looks at.
rest_pointer() { xdotool mousemove --sync $((left + 760)) $((top + 300)); }
