#!/usr/bin/env bash
# Runs a command on an X server of its own, so that window tests can run
# side by side without meeting each other's windows, focus or pointer.
#   own-display.sh [Xvfb options --] command [args...]
# The server is Xvfb with one 1024 x 768 screen unless options are given
# (for example "-screen 0 1280x1024x24 -fp built-ins --"). It takes the first
# free display number itself (-displayfd), so servers started at the same
# moment never race for one, and it ends with the command. It never resets:
# by default an X server starts afresh whenever its last client leaves, and
# a client that connects while it does so (the game started just after the
# window manager or the last game ended, on a busy machine) is refused.
# A test program asked only to list its tests runs without a server.
set -euo pipefail
server_args=()
if printf '%s\n' "$@" | grep -qx -- '--'; then
  while [ "$1" != "--" ]; do server_args+=("$1"); shift; done
  shift
fi
[ ${#server_args[@]} -gt 0 ] || server_args=(-screen 0 1024x768x24)
for arg in "$@"; do
  if [ "$arg" = "--gtest_list_tests" ]; then exec "$@"; fi
done

work=$(mktemp -d)
server=
cleanup() {
  if [ -n "$server" ]; then
    kill "$server" 2>/dev/null || true
    wait "$server" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 143' TERM
trap 'exit 130' INT

Xvfb -displayfd 3 -nolisten tcp -noreset "${server_args[@]}" 3>"$work/display" >"$work/server.log" 2>&1 &
server=$!
for _ in $(seq 1 200); do
  if [ -s "$work/display" ] && grep -q '^[0-9]' "$work/display"; then break; fi
  if ! kill -0 "$server" 2>/dev/null; then
    cat "$work/server.log" >&2
    echo "own-display: the X server did not start" >&2
    exit 1
  fi
  sleep 0.05
done
[ -s "$work/display" ] || { cat "$work/server.log" >&2; echo "own-display: no display number" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$work/display" | tr -d '[:space:]')"
unset WAYLAND_DISPLAY XAUTHORITY

status=0
"$@" || status=$?
exit "$status"
