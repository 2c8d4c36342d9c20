#!/usr/bin/env bash
# An X server that is up but refuses the game (it wants a cookie the game
# does not have): the game soon ends with a failure status and a message
# naming the display, and asking the server again meanwhile does not fill
# standard error with the server's reason for the refusal.
# Usage: core_display_refuses.sh <stage dir> <output dir>
set -euo pipefail
stage=$(cd "$1" && pwd)
tmp=$(mktemp -d)
server=
cleanup() {
  if [ -n "$server" ]; then
    kill "$server" 2>/dev/null || true
    wait "$server" 2>/dev/null || true
  fi
  rm -rf "$tmp"
}
trap cleanup EXIT
. "$(dirname "$0")/lib/scratch_home.bash"
scratch_home
unset WAYLAND_DISPLAY
fail() { echo "FAIL: $*"; cat "$tmp/err.log" 2>/dev/null || true; exit 1; }

# A display number no server listens on yet, apart from those the other
# display tests pick.
n=""
for d in $(seq 31900 31939); do
  if [ ! -e "/tmp/.X11-unix/X$d" ] && [ ! -e "/tmp/.X$d-lock" ]; then n=$d; break; fi
done
[ -n "$n" ] || fail "no free display number"

# The server takes only clients holding its cookie; the game is given an
# authority file that does not exist.
: > "$tmp/server.auth"
xauth -q -f "$tmp/server.auth" add ":$n" . "$(mcookie)"
Xvfb ":$n" -auth "$tmp/server.auth" -nolisten tcp -noreset -displayfd 3 -screen 0 640x480x24 \
  3> "$tmp/ready" 2> "$tmp/server.log" &
server=$!
for _ in $(seq 1 50); do [ -s "$tmp/ready" ] && break; sleep 0.1; done
[ -s "$tmp/ready" ] || fail "the X server did not start"

rc=0
DISPLAY=":$n" XAUTHORITY="$tmp/no.auth" timeout 10 "$stage/bin/zellomar" > "$tmp/out.log" 2> "$tmp/err.log" || rc=$?
[ "$rc" -ne 124 ] || fail "the game still ran after 10 s"
[ "$rc" -ne 0 ] || fail "exit status 0"
# SDL's own two tries (the start of its video, and the look for a display
# to show the message box on) each print the refusal once.
refusals=$(grep -c "Authorization required" "$tmp/err.log" || true)
[ "$refusals" -le 2 ] || fail "the refusal was printed $refusals times"
grep -qF "No X server answered at the display \":$n\" that DISPLAY names." "$tmp/err.log" ||
  fail "no message naming the display"
! grep -qi offscreen "$tmp/err.log" || fail "the message names SDL's offscreen driver"
echo "PASS"
