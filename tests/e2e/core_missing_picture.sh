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
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1024x768x24" bash "$0" "$@"
fi

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cp -r "$stage" "$tmp/stage"
rm "$tmp/stage/Resources/data/graphics/manager.png"
picture="$(realpath "$tmp/stage/Resources")/data/graphics/manager.png"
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

fail() { echo "FAIL: $*" >&2; kill -9 "$pid" 2>/dev/null || true; cat "$tmp/game.log" >&2; exit 1; }
# The message boxes carry the game's title, as the game window does.
box() { xwininfo -root -tree 2>/dev/null | awk '/"Zellomar"/ && $(NF-1) !~ /^800x600/ { print $1, $(NF-1); exit }'; }

"$tmp/stage/bin/zellomar" > "$tmp/game.log" 2>&1 &
pid=$!
for n in 1 2; do
  found=""
  for _ in $(seq 1 150); do found=$(box); [ -n "$found" ] && break; sleep 0.2; done
  [ -n "$found" ] || fail "message box $n did not appear"
  read -r win _ <<< "$found"
  sleep 0.5
  import -window root "$out/core-e2e-missing-picture-$n.png"
  xdotool key --window "$win" Return 2>/dev/null || true
  for _ in $(seq 1 50); do [ "$(box)" != "$found" ] && break; sleep 0.2; done
  [ "$(box)" != "$found" ] || fail "message box $n did not close"
done
for _ in $(seq 1 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.2; done
kill -0 "$pid" 2>/dev/null && fail "the game did not end"
rc=0
wait "$pid" || rc=$?
[ "$rc" -ne 0 ] || fail "exit status 0 after a fatal error"

log="$data/ErrorLog.txt"
[ -f "$log" ] || fail "no ErrorLog.txt"
grep -qF ") Error loading bitmap $picture"$'\r' "$log" || fail "the log does not name the plain path: $(cat "$log")"
! grep -qF "/../" "$log" || fail "the log names a path through ..: $(cat "$log")"
grep -q $'^FIRSTRUN=1\r$' "$data/config.ini" || fail "config.ini lost FIRSTRUN=1: $(cat "$data/config.ini")"
[ ! -e "$tmp/urls.txt" ] || fail "the getting-started page was opened: $(cat "$tmp/urls.txt")"
[ -f "$data/goodexit.dat" ] || fail "no goodexit.dat: the next start would take the error for a crash"
echo "PASS"
