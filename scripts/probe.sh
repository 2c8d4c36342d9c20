#!/usr/bin/env bash
# Starts the built game under its own Xvfb with Mesa's software renderer and
# a fresh home folder, and prints what it holds and uses while it idles:
# the resident memory (VmRSS) a given number of seconds after the start, and
# the share of one processor core it used over the seconds that follow.
#
# Usage: scripts/probe.sh [options]
#   --stage DIR       the stage folder of a build (default: build/stage)
#   --seconds N       seconds after the start to read VmRSS (default: 5)
#   --cpu-seconds N   seconds over which the CPU share is measured (default: 5)
#   --runs N          runs; with more than one the medians follow (default: 1)
#   --drive FILE      a bash file sourced once the window is there, before the
#                     waiting starts; it sees $window (the X window id) and
#                     $pid, and can drive the game with xdotool, for example
#                     to play the first turn of a table before the reading.
#                     Its time counts towards --seconds.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
stage="$root/build/stage"
seconds=5
cpu_seconds=5
runs=1
drive=""
while [ $# -gt 0 ]; do
  case "$1" in
    --stage) stage=$2; shift 2;;
    --seconds) seconds=$2; shift 2;;
    --cpu-seconds) cpu_seconds=$2; shift 2;;
    --runs) runs=$2; shift 2;;
    --drive) drive=$(cd "$(dirname "$2")" && pwd)/$(basename "$2"); shift 2;;
    *) echo "unknown option: $1" >&2; exit 2;;
  esac
done
stage=$(cd "$stage" && pwd)
[ -x "$stage/bin/zellomar" ] || { echo "no game at $stage/bin/zellomar" >&2; exit 1; }

if [ -z "${ZM_PROBE_IN_X:-}" ]; then
  args=(--stage "$stage" --seconds "$seconds" --cpu-seconds "$cpu_seconds" --runs "$runs")
  [ -n "$drive" ] && args+=(--drive "$drive")
  ZM_PROBE_IN_X=1 exec xvfb-run -a -s "-screen 0 1024x768x24" bash "$0" "${args[@]}"
fi

tmp=$(mktemp -d)
pid=""
cleanup() {
  [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null && kill -9 "$pid" 2>/dev/null
  rm -rf "$tmp"
}
trap cleanup EXIT
mkdir -p "$tmp/bin"
export LIBGL_ALWAYS_SOFTWARE=1
export ALSOFT_DRIVERS=null
# The first exit opens the getting-started page: a stand-in browser.
printf '#!/bin/sh\nexit 0\n' > "$tmp/bin/xdg-open"
chmod +x "$tmp/bin/xdg-open"
export PATH="$tmp/bin:$PATH"
ticks_per_second=$(getconf CLK_TCK)

# utime + stime of the process, in clock ticks (fields 14 and 15; the name
# in brackets may hold blanks, so the fields are counted after it).
cpu_ticks() { sed 's/^.*) //' "/proc/$1/stat" | awk '{ print $12 + $13 }'; }
millis() { date +%s%3N; }
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

rss_all=()
cpu_all=()
for run in $(seq 1 "$runs"); do
  rm -rf "$tmp/home"
  mkdir -p "$tmp/home"
  export HOME="$tmp/home"
  export XDG_DATA_HOME="$tmp/home/.local/share"
  start=$(millis)
  "$stage/bin/zellomar" > "$tmp/game.log" 2>&1 &
  pid=$!
  window=""
  for _ in $(seq 1 150); do
    window=$(xdotool search --name '^Zellomar$' 2>/dev/null | head -1 || true)
    [ -n "$window" ] && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  [ -n "$window" ] || { cat "$tmp/game.log" >&2; echo "no game window appeared" >&2; exit 1; }
  if [ -n "$drive" ]; then
    # shellcheck disable=SC1090
    source "$drive"
  fi
  wait_ms=$((seconds * 1000 - ($(millis) - start)))
  [ "$wait_ms" -gt 0 ] && sleep "$(awk -v ms="$wait_ms" 'BEGIN { printf "%.3f", ms / 1000 }')"
  rss=$(awk '/^VmRSS:/ { print $2 }' "/proc/$pid/status")
  # The resident pages split into the program's own (heap, stacks) and the
  # mapped files (libraries), which the kernel may share or drop under
  # memory pressure.
  rss_split=$(awk '/^RssAnon:/ { a = $2 } /^RssFile:/ { f = $2 } END { printf "%d MB own, %d MB mapped files", a / 1024, f / 1024 }' "/proc/$pid/status")
  t0=$(millis)
  c0=$(cpu_ticks "$pid")
  sleep "$cpu_seconds"
  c1=$(cpu_ticks "$pid")
  t1=$(millis)
  cpu=$(awk -v c="$((c1 - c0))" -v hz="$ticks_per_second" -v ms="$((t1 - t0))" \
    'BEGIN { printf "%.1f", 100 * c / hz / (ms / 1000) }')
  kill -TERM "$pid"
  wait "$pid" || true
  pid=""
  echo "run $run: VmRSS after ${seconds} s: $((rss / 1024)) MB ($rss kB: $rss_split); CPU over the next ${cpu_seconds} s: $cpu % of one core"
  rss_all+=("$rss")
  cpu_all+=("$cpu")
done
if [ "$runs" -gt 1 ]; then
  rss_median=$(printf '%s\n' "${rss_all[@]}" | median)
  cpu_median=$(printf '%s\n' "${cpu_all[@]}" | median)
  echo "median of $runs runs: VmRSS $((${rss_median%.*} / 1024)) MB ($rss_median kB); CPU $cpu_median % of one core"
fi
