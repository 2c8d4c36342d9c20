#!/usr/bin/env bash
# An X server that answers only a moment after the game has started (a
# start just after the last copy was killed, while the server still tidies
# up after it): the game asks it again for a short while and opens its
# window there, instead of saying at once that no display server answered.
# Usage: core_display_answers_late.sh <stage dir> <output dir>
set -euo pipefail
stage=$(cd "$1" && pwd)
tmp=$(mktemp -d)
server=
pid=
cleanup() {
  [ -z "$pid" ] || kill -9 "$pid" 2>/dev/null || true
  if [ -n "$server" ]; then
    kill "$server" 2>/dev/null || true
    wait "$server" 2>/dev/null || true
  fi
  rm -rf "$tmp"
}
trap cleanup EXIT
. "$(dirname "$0")/lib/scratch_home.bash"
scratch_home
unset WAYLAND_DISPLAY XAUTHORITY
fail() { echo "FAIL: $*"; cat "$tmp/game.log"; exit 1; }

# A display number no server listens on yet, apart from those that test
# runs pick for their own servers and for one that is not there.
n=""
for d in $(seq 31940 31969); do
  if [ ! -e "/tmp/.X11-unix/X$d" ] && [ ! -e "/tmp/.X$d-lock" ]; then n=$d; break; fi
done
[ -n "$n" ] || fail "no free display number"
export DISPLAY=":$n"

"$stage/bin/zellomar" > "$tmp/game.log" 2>&1 &
pid=$!
sleep 0.3
Xvfb "$DISPLAY" -nolisten tcp -noreset -screen 0 1024x768x24 > "$tmp/server.log" 2>&1 &
server=$!
for _ in $(seq 1 100); do
  kill -0 "$pid" 2>/dev/null || fail "the game ended before the server answered"
  [ -n "$(xdotool search --name '^Zellomar$' 2>/dev/null)" ] && break
  sleep 0.2
done
[ -n "$(xdotool search --name '^Zellomar$' 2>/dev/null)" ] || fail "no window named Zellomar appeared"
kill -TERM "$pid"
rc=0
wait "$pid" || rc=$?
pid=
[ "$rc" -eq 0 ] || fail "exit status $rc"
echo "PASS"
