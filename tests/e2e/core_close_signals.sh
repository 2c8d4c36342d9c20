#!/usr/bin/env bash
# The signals that ask the game to end (SIGTERM, SIGINT, SIGHUP) are close
# requests wherever they come: the game ends with status 0 and the
# good-exit marker, during the maker's splash long before the splash
# would be over, and at the title after the options were left with OK
# keeping the changed setting for the next start. A signal the game was
# started to ignore stays ignored.
# Usage: core_close_signals.sh <stage dir> <output dir>
set -euo pipefail
stage=$(cd "$1" && pwd)
out=$2
mkdir -p "$out"
if [ -z "${DISPLAY:-}" ]; then
  exec "$(dirname "$0")/../own-display.sh" bash "$0" "$@"
fi

. "$(dirname "$0")/lib/screens.bash"

# The logo of the maker's splash shows.
splash_shows() { local r; IFS=, read -r r _ <<< "$(pixel_now 400 300)"; [ "$r" -gt 60 ]; }

# Options, the music volume moved to about 80 and left with OK.
change_volume_in_options() {
  wait_for 100 green_felt || fail "the title never showed"
  xdotool key o
  sleep 1.2
  click 493 175
  click 400 560
  sleep 1.2
  local volume
  volume=$(music_volume)
  [ "$volume" -ge 78 ] && [ "$volume" -le 82 ] || fail "the music volume saved is $volume, expected about 80"
  [ -f "$data/inichanged.dat" ] || fail "leaving the options with OK left no inichanged.dat"
}

# signal | how the game ignores it at start | when it comes
cases=(
  "TERM - splash"
  "INT - splash"
  "HUP - splash"
  "HUP ignored splash"
  "HUP - options"
)
for c in "${cases[@]}"; do
  read -r sig ignored when <<< "$c"
  # SIGINT as a terminal leaves it: a script's background job starts with
  # it ignored.
  launcher=(env --default-signal=INT)
  [ "$ignored" = ignored ] && launcher+=("--ignore-signal=$sig")
  rm -rf "$tmp/home/.local"
  # The next window opens where the last one was; a pointer already at its
  # resting place would hold up xdotool's move there.
  xdotool mousemove 0 0
  known_player Anna 0
  remember_player Anna
  start_game "${launcher[@]}"
  if [ "$when" = splash ]; then
    wait_for 50 splash_shows || fail "$c: the maker's splash did not show"
  else
    change_volume_in_options
    volume=$(music_volume)
  fi
  kill -"$sig" "$pid"
  if [ "$ignored" = ignored ]; then
    sleep 2
    running || fail "$c: the game ended"
    kill -TERM "$pid"
  fi
  # The splash had more than 2 s to run.
  wait_for 10 stopped || fail "$c: the game still ran 2 s after the signal"
  rc=0
  wait "$pid" || rc=$?
  [ "$rc" -eq 0 ] || fail "$c: exit status $rc"
  [ -f "$data/goodexit.dat" ] || fail "$c: no goodexit.dat"
  [ -f "$data/config.ini" ] || fail "$c: no config.ini"
  if [ "$when" = options ]; then
    # The next start restores nothing: no box, and the volume stays.
    start_game
    [ "$(music_volume)" = "$volume" ] || fail "$c: the next start set the music volume to $(music_volume)"
    close_game
  fi
  echo "ok: $c"
done
echo "PASS"
