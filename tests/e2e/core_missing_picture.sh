#!/usr/bin/env bash
# The real program with a picture of the loading lists removed: start-up
# fails after the settings were read and the window opened. The message
# names the file by its plain path (no "bin/.." in it) in both boxes and in
# ErrorLog.txt, the exit status is a failure, and the failed start is no
# first run: the getting-started page is not opened and config.ini keeps
# FIRSTRUN=1 for the start that works.
# Usage: core_missing_picture.sh <stage dir> <output dir>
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
source "$(dirname "$0")/lib/failed_start.bash"

failed_start_prepare "$stage" data/graphics/manager.png
picture="$(realpath "$tmp/stage/Resources")/data/graphics/manager.png"

failed_start_run
failed_start_answer_boxes 2 "$out/core-e2e-missing-picture"
failed_start_ends_failing
error_log_holds ") Error loading bitmap $picture"$'\r'
! grep -qF "/../" "$data/ErrorLog.txt" || fail "the log names a path through ..: $(cat "$data/ErrorLog.txt")"
grep -q $'^FIRSTRUN=1\r$' "$data/config.ini" || fail "config.ini lost FIRSTRUN=1: $(cat "$data/config.ini")"
[ ! -e "$tmp/urls.txt" ] || fail "the getting-started page was opened: $(cat "$tmp/urls.txt")"
[ -f "$data/goodexit.dat" ] || fail "no goodexit.dat: the next start would take the error for a crash"
echo "PASS"
