#!/usr/bin/env bash
# A termination request (SIGTERM) while the game shows a message box: the
# box closes and the game ends, as it does on SIGTERM elsewhere, instead
# of waiting for a player who has gone. The box is the one of a start
# without data.pak. It runs twice: on an X server with the usual fonts,
# where SDL's own box shows the message, and on one with only the
# server's built-in fonts, where SDL's box cannot draw and a dialog
# program is started instead (a stand-in zenity here, which waits until
# it is ended and notes its process id).
# Usage: core_terminate_during_alert.sh <stage dir> <output dir>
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
cat > "$tmp/bin/zenity" <<STUB
#!/bin/sh
echo \$\$ > "$tmp/dialog.pid"
exec sleep 600
STUB
chmod +x "$tmp/bin/zenity"

failed_start_run
if [ "$fonts" = usual ]; then
  found=""
  for _ in $(seq 1 300); do found=$(message_box); [ -n "$found" ] && break; sleep 0.2; done
  [ -n "$found" ] || fail "no message box appeared"
  sleep 0.5
  import -window root "$out/core-e2e-terminate-during-alert.png"
else
  for _ in $(seq 1 300); do [ -s "$tmp/dialog.pid" ] && break; sleep 0.2; done
  [ -s "$tmp/dialog.pid" ] || fail "the dialog program was not started"
fi
kill -TERM "$pid"
for _ in $(seq 1 25); do kill -0 "$pid" 2>/dev/null || break; sleep 0.2; done
kill -0 "$pid" 2>/dev/null && fail "the game still runs 5 s after SIGTERM"
rc=0
wait "$pid" || rc=$?
pid=""
[ "$rc" -ne 0 ] || fail "exit status 0 although the start failed"
[ -z "$(message_box)" ] || fail "a message box is still up: $(message_box)"
if [ -s "$tmp/dialog.pid" ]; then
  dialog=$(cat "$tmp/dialog.pid")
  for _ in $(seq 1 10); do kill -0 "$dialog" 2>/dev/null || break; sleep 0.2; done
  if kill -0 "$dialog" 2>/dev/null; then
    kill "$dialog"
    fail "the dialog program was left running"
  fi
fi
# The failure is still told and logged.
grep -qF -- "$message" "$tmp/game.log" || fail "the message did not reach standard error"
error_log_holds ") $message"
echo "PASS ($fonts fonts)"
