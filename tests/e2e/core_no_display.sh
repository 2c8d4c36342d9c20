#!/usr/bin/env bash
# The real program where no display can be opened (DISPLAY unset, or
# naming a server that is not there): it says so on standard error and
# ends at once with a failure status, instead of running unseen on SDL's
# offscreen driver. That driver is used only when SDL_VIDEODRIVER names it.
# Usage: core_no_display.sh <stage dir> <output dir>
set -euo pipefail
stage=$(cd "$1" && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
. "$(dirname "$0")/lib/scratch_home.bash"
scratch_home
unset WAYLAND_DISPLAY
message="The game could not start its display and input services."

# A display number no server listens on, far above those that test runs
# pick for their own servers.
absent=""
for n in $(seq 31970 31999); do
  if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then absent=":$n"; break; fi
done
[ -n "$absent" ] || { echo "FAIL: no free display number"; exit 1; }

run() {  # run [env assignments...]: the status, 124 when still running after 10 s
  local rc=0
  env -u DISPLAY "$@" timeout 10 "$stage/bin/zellomar" > "$tmp/out.log" 2> "$tmp/err.log" || rc=$?
  echo "$rc"
}

# Each case with the reason the game gives in plain words, ahead of the
# message, and no name of the driver SDL fell back to.
for c in "unset" "DISPLAY=$absent"; do
  if [ "$c" = unset ]; then
    rc=$(run)
    reason="No display to show the game on: DISPLAY is not set."
  else
    rc=$(run "$c")
    reason="No X server answered at the display \"$absent\" that DISPLAY names."
  fi
  [ "$rc" -ne 124 ] || { echo "FAIL ($c): the game still ran after 10 s"; exit 1; }
  [ "$rc" -ne 0 ] || { echo "FAIL ($c): exit status 0"; exit 1; }
  grep -qF "$message" "$tmp/err.log" || { echo "FAIL ($c): no message on standard error:"; cat "$tmp/err.log"; exit 1; }
  grep -qF "$reason" "$tmp/err.log" || { echo "FAIL ($c): no reason '$reason':"; cat "$tmp/err.log"; exit 1; }
  ! grep -qi offscreen "$tmp/err.log" || { echo "FAIL ($c): SDL's driver named:"; cat "$tmp/err.log"; exit 1; }
  [ ! -e "$data" ] || { echo "FAIL ($c): the data folder was made"; exit 1; }
done

# Asked for by name, the offscreen driver runs the game (until it is ended).
rc=$(run SDL_VIDEODRIVER=offscreen)
[ "$rc" -eq 124 ] || { echo "FAIL: with SDL_VIDEODRIVER=offscreen the game ended, status $rc:"; cat "$tmp/err.log"; exit 1; }
echo "PASS"
