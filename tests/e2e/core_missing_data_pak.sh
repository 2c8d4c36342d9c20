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
if [ -z "${DISPLAY:-}" ]; then
  xvfb-run -a -s "-screen 0 1024x768x24" env ZM_FONTS=usual bash "$0" "$@"
  exec xvfb-run -a -s "-screen 0 1024x768x24 -fp built-ins" env ZM_FONTS=built-ins bash "$0" "$@"
fi
fonts=${ZM_FONTS:-usual}

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cp -r "$stage" "$tmp/stage"
rm "$tmp/stage/Resources/data/resources/data.pak"
mkdir -p "$tmp/home" "$tmp/bin"
export HOME="$tmp/home"
export XDG_DATA_HOME="$tmp/home/.local/share"
export LIBGL_ALWAYS_SOFTWARE=1
export ALSOFT_DRIVERS=null
cat > "$tmp/bin/xdg-open" <<STUB
#!/bin/sh
printf '%s\n' "\$1" >> "$tmp/urls.txt"
STUB
chmod +x "$tmp/bin/xdg-open"
export PATH="$tmp/bin:$PATH"
data="$XDG_DATA_HOME/Quorvanel Games/Zellomar"
message=$(awk 'f { sub(/\r$/, ""); print; exit } /^Data Pak Error\r?$/ { f = 1 }' \
  "$stage/Resources/data/text/gametext.txt")
[ -n "$message" ] || { echo "FAIL: no Data Pak Error text in the game text" >&2; exit 1; }

fail() { echo "FAIL: $*" >&2; exit 1; }
# Message boxes carry the game's title but no class xdotool can search by.
box() { xwininfo -root -tree 2>/dev/null | awk '/"Zellomar"/ { print $1, $(NF-1); exit }'; }

"$tmp/stage/bin/zellomar" > "$tmp/game.log" 2>&1 &
pid=$!
for n in 1 2; do
  found=""
  for _ in $(seq 1 100); do found=$(box); [ -n "$found" ] && break; sleep 0.2; done
  [ -n "$found" ] || { kill -9 "$pid" 2>/dev/null || true; cat "$tmp/game.log" >&2; fail "message box $n did not appear"; }
  read -r win geometry <<< "$found"
  case "$geometry" in 800x600*) kill -9 "$pid" 2>/dev/null || true; cat "$tmp/game.log" >&2; fail "a game window opened ($geometry)";; esac
  sleep 0.5
  import -window root "$out/core-e2e-data-pak-error-$fonts-$n.png"
  # A box that closes on the key press is gone before the key's release
  # reaches it, which xdotool reports as an error of its own.
  xdotool key --window "$win" Return 2>/dev/null || true
  for _ in $(seq 1 50); do [ "$(box)" != "$found" ] && break; sleep 0.2; done
  [ "$(box)" != "$found" ] || { kill -9 "$pid" 2>/dev/null || true; fail "message box $n did not close"; }
done
for _ in $(seq 1 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.2; done
if kill -0 "$pid" 2>/dev/null; then kill -9 "$pid" 2>/dev/null || true; cat "$tmp/game.log" >&2; fail "the game did not end"; fi
rc=0
wait "$pid" || rc=$?
[ "$rc" -ne 0 ] || fail "exit status 0 after a fatal error"

log="$data/ErrorLog.txt"
[ -f "$log" ] || fail "no ErrorLog.txt"
grep -qE '^Date: [0-9]{2} [A-Z][a-z]{2} [0-9]{4}'$'\r''$' "$log" || fail "no date line in the log"
grep -qE '^Time: [0-9]{2}:[0-9]{2}:[0-9]{2}'$'\r''$' "$log" || fail "no time line in the log"
grep -qF -- ") $message" "$log" || fail "the log lacks the message: $(cat "$log")"
[ ! -e "$data/config.ini" ] || fail "config.ini written although it was never read"
[ ! -e "$tmp/urls.txt" ] || fail "the getting-started page was opened"
echo "PASS ($fonts fonts)"
