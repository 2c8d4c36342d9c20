#!/usr/bin/env bash
# The real program with data.pak removed: it shows the "Data Pak Error"
# text in a message box (first bare, then with the progress number),
# opens no game window, writes ErrorLog.txt and exits with a failure
# status, without writing config.ini or opening the getting-started page.
# It runs twice: on an X server with the usual fonts, where SDL's own box
# shows the message, and on one with only the server's built-in fonts,
# where SDL's box cannot draw and a dialog program (xmessage here) shows it.
# Usage: core_missing_data_pak.sh <stage dir> <output dir>
set -euo pipefail
stage=$(cd "$1" && pwd)
out=$2
mkdir -p "$out"
# Each case has an X server of its own, also under the window tests' shared
# one: the font path is the server's, and no earlier test's windows stand
# beside the boxes.
if [ -z "${ZM_FONTS:-}" ]; then
  "$(dirname "$0")/../own-display.sh" env ZM_FONTS=usual bash "$0" "$@"
  exec "$(dirname "$0")/../own-display.sh" -screen 0 1024x768x24 -fp built-ins -- env ZM_FONTS=built-ins bash "$0" "$@"
fi
fonts=$ZM_FONTS
source "$(dirname "$0")/lib/failed_start.bash"

failed_start_prepare "$stage" data/resources/data.pak
message=$(awk 'f { sub(/\r$/, ""); print; exit } /^Data Pak Error\r?$/ { f = 1 }' \
  "$stage/Resources/data/text/gametext.txt")
[ -n "$message" ] || fail "no Data Pak Error text in the game text"

failed_start_run
failed_start_answer_boxes 2 "$out/core-e2e-data-pak-error-$fonts" no-window
failed_start_ends_failing
error_log_holds ") $message"
[ ! -e "$data/config.ini" ] || fail "config.ini written although it was never read"
[ ! -e "$tmp/urls.txt" ] || fail "the getting-started page was opened"
echo "PASS ($fonts fonts)"
