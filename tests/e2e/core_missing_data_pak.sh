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
source "$(dirname "$0")/lib/failed_start.bash"
failed_start_on_both_font_paths "$0" "$@"
fonts=$ZM_FONTS

failed_start_prepare "$stage" data/resources/data.pak
message=$(game_text "$stage" "Data Pak Error")
[ -n "$message" ] || fail "no Data Pak Error text in the game text"

failed_start_run
failed_start_answer_boxes 2 "$out/core-e2e-data-pak-error-$fonts" no-window
failed_start_ends_failing
error_log_holds ") $message"
[ ! -e "$data/config.ini" ] || fail "config.ini written although it was never read"
[ ! -e "$tmp/urls.txt" ] || fail "the getting-started page was opened"
echo "PASS ($fonts fonts)"
