# Shared by the runs of a start that fails: a copy of the stage with one data
# file removed, a fresh home folder, a stand-in browser that notes what it
# was asked to open, and the message boxes the failure shows, answered one
# by one. Sourced by a script that has set -euo pipefail; it defines $tmp,
# $pid, $data and the functions below.

. "$(dirname "${BASH_SOURCE[0]}")/scratch_home.bash"

# failed_start_on_both_font_paths <script> <its arguments...>: runs the
# script twice, each time on an X server of its own (the font path is the
# server's, and no earlier test's windows stand beside the boxes): with the
# usual fonts, where SDL's own box shows the message, and with only the
# server's built-in fonts, where SDL's box cannot draw and a dialog program
# shows it. $ZM_FONTS says which inside; there the call does nothing.
failed_start_on_both_font_paths() {
  [ -z "${ZM_FONTS:-}" ] || return 0
  local own_display
  own_display="$(dirname "${BASH_SOURCE[0]}")/../../own-display.sh"
  "$own_display" env ZM_FONTS=usual bash "$@"
  exec "$own_display" -screen 0 1024x768x24 -fp built-ins -- env ZM_FONTS=built-ins bash "$@"
}

# game_text <stage dir> <key>: the first line of the game text under the key.
game_text() {
  awk -v key="$2" 'f { sub(/\r$/, ""); print; exit } { sub(/\r$/, "") } $0 == key { f = 1 }' \
    "$1/Resources/data/text/gametext.txt"
}

# failed_start_prepare <stage dir> <file below Resources/ to remove>
failed_start_prepare() {
  tmp=$(mktemp -d)
  trap 'rm -rf "$tmp"' EXIT
  cp -r "$1" "$tmp/stage"
  rm "$tmp/stage/Resources/$2"
  scratch_home
  pid=""
}

# Says what went wrong with what the game and the X server looked like at
# that moment: whether the game still runs (and what its processes wait
# in) or how it ended, the windows on the screen and what it printed.
fail() {
  echo "FAIL: $*" >&2
  if [ -n "$pid" ]; then
    if kill -0 "$pid" 2>/dev/null; then
      echo "-- the game still runs:" >&2
      ps -o pid,ppid,stat,wchan:24,etime,args -p "$pid" --ppid "$pid" >&2 || true
      kill -9 "$pid" 2>/dev/null || true
    else
      local rc=0
      wait "$pid" 2>/dev/null || rc=$?
      echo "-- the game had ended, status $rc" >&2
    fi
  fi
  echo "-- windows on ${DISPLAY:-no display}:" >&2
  xwininfo -root -tree >&2 2>&1 || true
  if [ -s "$tmp/game.log" ]; then
    echo "-- the game printed:" >&2
    cat "$tmp/game.log" >&2
  fi
  exit 1
}

failed_start_run() {
  "$tmp/stage/bin/zellomar" > "$tmp/game.log" 2>&1 &
  pid=$!
}

# A message box: a window titled like the game that is not the 800 x 600
# game window; "<id> <geometry>", or nothing.
message_box() { xwininfo -root -tree 2>/dev/null | awk '/"Zellomar"/ && $(NF-1) !~ /^800x600/ { print $1, $(NF-1); exit }'; }

# A game window is open.
game_window_open() { xwininfo -root -tree 2>/dev/null | awk '/"Zellomar"/ && $(NF-1) ~ /^800x600/ { f = 1 } END { exit !f }'; }

# failed_start_answer_boxes <count> <screenshot prefix> [no-window]: waits
# for each box, keeps a screenshot of it and closes it with Return; with
# no-window, no game window may stand beside any of them.
failed_start_answer_boxes() {
  local n found win
  for n in $(seq 1 "$1"); do
    found=""
    for _ in $(seq 1 300); do found=$(message_box); [ -n "$found" ] && break; sleep 0.2; done
    [ -n "$found" ] || fail "message box $n did not appear"
    if [ "${3:-}" = no-window ] && game_window_open; then fail "a game window opened"; fi
    read -r win _ <<< "$found"
    sleep 0.5
    import -window root "$2-$n.png"
    # A box that closes on the key press is gone before the key's release
    # reaches it, which xdotool reports as an error of its own.
    xdotool key --window "$win" Return 2>/dev/null || true
    for _ in $(seq 1 50); do [ "$(message_box)" != "$found" ] && break; sleep 0.2; done
    [ "$(message_box)" != "$found" ] || fail "message box $n did not close"
  done
}

# Waits for the game to end and fails unless it ended with a failure status.
failed_start_ends_failing() {
  for _ in $(seq 1 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.2; done
  kill -0 "$pid" 2>/dev/null && fail "the game did not end"
  local rc=0
  wait "$pid" || rc=$?
  pid=""
  [ "$rc" -ne 0 ] || fail "exit status 0 after a fatal error"
}

# The error log holds the date, the time and a line containing the text.
error_log_holds() {
  local log="$data/ErrorLog.txt"
  [ -f "$log" ] || fail "no ErrorLog.txt"
  grep -qE '^Date: [0-9]{2} [A-Z][a-z]{2} [0-9]{4}'$'\r''$' "$log" || fail "no date line in the log"
  grep -qE '^Time: [0-9]{2}:[0-9]{2}:[0-9]{2}'$'\r''$' "$log" || fail "no time line in the log"
  grep -qF -- "$1" "$log" || fail "the log lacks '$1': $(cat "$log")"
}
