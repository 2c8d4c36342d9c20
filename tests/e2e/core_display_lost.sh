#!/usr/bin/env bash
# The X server goes away while a saved game is being played at the table:
# the game ends at once with a failure status instead of hanging on the
# lost connection, and every file it keeps stays whole (the profile with
# the saved game as last written, the settings, no temporary files).
# The script starts an X server of its own, since it ends it.
# Usage: core_display_lost.sh <stage dir> <output dir>
set -euo pipefail
stage=$(cd "$1" && pwd)
out=$2
mkdir -p "$out"
out=$(cd "$out" && pwd)

. "$(dirname "$0")/lib/screens.bash"

# The server writes its display number to fd 3 once it accepts clients. It
# does not start afresh when a client leaves, which would refuse the game.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3> "$tmp/display" 2> "$tmp/xvfb.log" &
xpid=$!
trap 'kill "$xpid" 2>/dev/null || true; rm -rf "$tmp"' EXIT
for _ in $(seq 1 50); do [ -s "$tmp/display" ] && break; sleep 0.1; done
[ -s "$tmp/display" ] || fail "the X server did not start"
export DISPLAY=":$(head -1 "$tmp/display")"

known_player Anna 1
remember_player Anna
start_game
wait_for 100 green_felt || fail "the title never showed"
sleep 1.6
# Play, and continue the saved game: the table.
click 400 269
sleep 0.5
xdotool key y
sleep 3
shot core-e2e-display-lost-table.png
running || fail "the game ended at the table"

# What the game keeps, as it stands before the server goes.
snapshot() { (cd "$data" && find . -type f -print0 | sort -z | xargs -0 sha256sum); }
before=$(snapshot)
kill "$xpid"
wait "$xpid" 2>/dev/null || true
wait_for 25 stopped || fail "the game still runs 5 s after its X server went away"
rc=0
wait "$pid" || rc=$?
pid=""
[ "$rc" -ne 0 ] || fail "exit status 0 after the display was lost"
after=$(snapshot)
[ "$before" = "$after" ] || fail "the files changed as the game ended: $(diff <(echo "$before") <(echo "$after"))"
find "$data" -name '*.tmp-*' | grep -q . && fail "temporary files left: $(find "$data" -name '*.tmp-*')"
echo "PASS (status $rc)"
