#!/usr/bin/env bash
# Starts the built game under its own Xvfb with Mesa's software renderer and
# a fresh home folder, and prints what it holds and uses while it idles:
# the resident memory (VmRSS) a given number of seconds after the start,
# and of that the private part (pages no other process shares: the heap,
# the stacks, the libraries' written pages); the share of one processor
# core it used over the seconds that follow; and the processor time it
# used over the first 8 s of the run (a first start: the splash, the
# loading and the name prompt).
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
#   --fade 0          a first start with the screen fades (and so the
#                     maker's splash) switched off in the settings
#   --full-screen 0   a first start in an 800 x 600 window instead of full
#                     screen (the settings' FULL SCREEN=0)
#   --screen WxH      the size of the X server's screen, which full screen
#                     fills (default: 1024x768)
#   --answer          types a name and Return from the start on until the
#                     name prompt takes it, and prints when that was, in
#                     ms after the start (by the profile the name makes)
#   --warm-shader-cache
#                     Mesa keeps the drawing programs it compiles in a cache
#                     on disk (by default in the passwd entry's home, which
#                     the fresh home folder does not move), and a later start
#                     loads them instead of compiling them again. Each run
#                     has a cache of its own, empty (the game's first start
#                     on a machine) unless this is given: then the runs share
#                     one, filled by an unrecorded run of the same kind first
#                     (near a player's later starts: a cache that many starts
#                     have filled holds a few programs more).
#   --floor MODE      measures the floor instead of the game: the least a
#                     program on the same libraries does to show what the
#                     game shows first (scripts/probe-floor.c, built here
#                     with cc): an 800 x 600 window with an OpenGL context
#                     and an OpenAL context, showing one cleared frame
#                     (clear), one frame with one picture (picture) or the
#                     maker's splash at the game's timing (splash), then
#                     waiting for events. The game's options do not apply.
#   --floor-silent    the floor without its OpenAL context
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
stage="$root/build/stage"
seconds=5
cpu_seconds=5
runs=1
drive=""
fade=""
full_screen=""
screen=1024x768
answer=0
warm_cache=0
floor=""
floor_silent=0
while [ $# -gt 0 ]; do
  case "$1" in
    --stage) stage=$2; shift 2;;
    --seconds) seconds=$2; shift 2;;
    --cpu-seconds) cpu_seconds=$2; shift 2;;
    --runs) runs=$2; shift 2;;
    --drive) drive=$(cd "$(dirname "$2")" && pwd)/$(basename "$2"); shift 2;;
    --fade) fade=$2; shift 2;;
    --full-screen) full_screen=$2; shift 2;;
    --screen) screen=$2; shift 2;;
    --answer) answer=1; shift;;
    --warm-shader-cache) warm_cache=1; shift;;
    --floor) floor=$2; shift 2;;
    --floor-silent) floor_silent=1; shift;;
    *) echo "unknown option: $1" >&2; exit 2;;
  esac
done
if [ -n "$floor" ]; then
  case "$floor" in
    clear|picture|splash) ;;
    *) echo "--floor takes clear, picture or splash" >&2; exit 2;;
  esac
  if [ -n "$drive$fade$full_screen" ] || [ "$answer" = 1 ]; then
    echo "--drive, --fade, --full-screen and --answer are the game's; the floor takes none of them" >&2
    exit 2
  fi
else
  stage=$(cd "$stage" && pwd)
  [ -x "$stage/bin/zellomar" ] || { echo "no game at $stage/bin/zellomar" >&2; exit 1; }
fi

if [ -z "${ZM_PROBE_IN_X:-}" ]; then
  args=(--stage "$stage" --seconds "$seconds" --cpu-seconds "$cpu_seconds" --runs "$runs")
  [ -n "$drive" ] && args+=(--drive "$drive")
  [ -n "$fade" ] && args+=(--fade "$fade")
  [ -n "$full_screen" ] && args+=(--full-screen "$full_screen")
  [ "$answer" = 1 ] && args+=(--answer)
  [ "$warm_cache" = 1 ] && args+=(--warm-shader-cache)
  [ -n "$floor" ] && args+=(--floor "$floor")
  [ "$floor_silent" = 1 ] && args+=(--floor-silent)
  ZM_PROBE_IN_X=1 exec xvfb-run -a -s "-screen 0 ${screen}x24 -noreset" bash "$0" "${args[@]}"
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
program=("$stage/bin/zellomar")
window_name='^Zellomar$'
if [ -n "$floor" ]; then
  # shellcheck disable=SC2046
  cc -O2 -o "$tmp/probe-floor" "$root/scripts/probe-floor.c" $(pkg-config --cflags --libs sdl2 openal gl) ||
    { echo "the floor program did not build" >&2; exit 1; }
  program=("$tmp/probe-floor" "$floor")
  [ "$floor_silent" = 1 ] && program+=(silent)
  window_name='^Zellomar floor$'
fi

# utime + stime of the process, in clock ticks (fields 14 and 15; the name
# in brackets may hold blanks, so the fields are counted after it).
cpu_ticks() { sed 's/^.*) //' "/proc/$1/stat" | awk '{ print $12 + $13 }'; }
millis() { date +%s%3N; }
# Private_Clean + Private_Dirty of the whole process, in kB.
private_kb() { awk '/^Private_(Clean|Dirty):/ { s += $2 } END { print s }' "/proc/$1/smaps_rollup"; }
# Sleeps until ms milliseconds after the start of the run.
sleep_until() {
  local wait_ms=$(($1 - ($(millis) - start)))
  [ "$wait_ms" -gt 0 ] && sleep "$(awk -v ms="$wait_ms" 'BEGIN { printf "%.3f", ms / 1000 }')"
  true
}
first_ms=8000
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

rss_all=()
cpu_all=()
private_all=()
first_all=()
answer_all=()
first_run=1
[ "$warm_cache" = 1 ] && first_run=0
for run in $(seq "$first_run" "$runs"); do
  rm -rf "$tmp/home"
  mkdir -p "$tmp/home"
  export HOME="$tmp/home"
  export XDG_DATA_HOME="$tmp/home/.local/share"
  export XDG_CACHE_HOME="$tmp/home/.cache"
  if [ "$warm_cache" = 1 ]; then
    export MESA_SHADER_CACHE_DIR="$tmp/shader-cache"
  else
    export MESA_SHADER_CACHE_DIR="$tmp/home/.cache/mesa_shader_cache"
  fi
  data="$XDG_DATA_HOME/Quorvanel Games/Zellomar"
  if [ -n "$fade" ] || [ -n "$full_screen" ]; then
    # The framework settings as a first start makes them, with the fades or
    # full screen changed.
    mkdir -p "$data"
    changes=()
    [ -n "$fade" ] && changes+=(-e "s/^FADE=.*/FADE=$fade/I")
    [ -n "$full_screen" ] && changes+=(-e "s/^FULL SCREEN=.*/FULL SCREEN=$full_screen/I")
    sed "${changes[@]}" "$stage/Resources/data/default.ini" > "$data/zellomar.ini"
  fi
  start=$(millis)
  "${program[@]}" > "$tmp/game.log" 2>&1 &
  pid=$!
  window=""
  for _ in $(seq 1 150); do
    window=$(xdotool search --name "$window_name" 2>/dev/null | head -1 || true)
    [ -n "$window" ] && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  [ -n "$window" ] || { cat "$tmp/game.log" >&2; echo "no game window appeared" >&2; exit 1; }
  answered=""
  if [ "$answer" = 1 ]; then
    # Keys before the prompt is up are dropped; the first name it takes
    # makes the player's profile.
    for _ in $(seq 1 400); do
      sent=$(millis)
      xdotool type --delay 0 "q"; xdotool key Return
      sleep 0.01
      if ls "$data/profiles/"*.dat > /dev/null 2>&1; then answered=$((sent - start)); break; fi
    done
    [ -n "$answered" ] || { echo "the name prompt never took a name" >&2; exit 1; }
  fi
  if [ -n "$drive" ]; then
    # shellcheck disable=SC1090
    source "$drive"
  fi
  sleep_until $((seconds * 1000))
  rss=$(awk '/^VmRSS:/ { print $2 }' "/proc/$pid/status")
  private=$(private_kb "$pid")
  # The resident pages split into the program's own (heap, stacks) and the
  # mapped files (libraries), which the kernel may share or drop under
  # memory pressure.
  rss_split=$(awk '/^RssAnon:/ { a = $2 } /^RssFile:/ { f = $2 } END { printf "%d MB own, %d MB mapped files", a / 1024, f / 1024 }' "/proc/$pid/status")
  t0=$(millis)
  c0=$(cpu_ticks "$pid")
  first=""
  if [ $((t0 - start)) -le "$first_ms" ]; then
    sleep_until "$first_ms"
    first=$(awk -v c="$(cpu_ticks "$pid")" -v hz="$ticks_per_second" 'BEGIN { printf "%.2f", c / hz }')
  fi
  sleep_until $((t0 - start + cpu_seconds * 1000))
  c1=$(cpu_ticks "$pid")
  t1=$(millis)
  cpu=$(awk -v c="$((c1 - c0))" -v hz="$ticks_per_second" -v ms="$((t1 - t0))" \
    'BEGIN { printf "%.1f", 100 * c / hz / (ms / 1000) }')
  kill -TERM "$pid"
  wait "$pid" || true
  pid=""
  line="run $run: VmRSS after ${seconds} s: $((rss / 1024)) MB ($rss kB: $rss_split), private $((private / 1024)) MB ($private kB); CPU over the next ${cpu_seconds} s: $cpu % of one core"
  [ -n "$first" ] && line+="; CPU over the first $((first_ms / 1000)) s: $first s"
  [ -n "$answered" ] && line+="; the name prompt answered $answered ms after the start"
  if [ "$run" = 0 ]; then
    echo "$line (it filled the shader cache and is not counted)"
    continue
  fi
  echo "$line"
  rss_all+=("$rss")
  cpu_all+=("$cpu")
  private_all+=("$private")
  [ -n "$first" ] && first_all+=("$first")
  [ -n "$answered" ] && answer_all+=("$answered")
done
if [ "$runs" -gt 1 ]; then
  rss_median=$(printf '%s\n' "${rss_all[@]}" | median)
  cpu_median=$(printf '%s\n' "${cpu_all[@]}" | median)
  private_median=$(printf '%s\n' "${private_all[@]}" | median)
  line="median of $runs runs: VmRSS $((${rss_median%.*} / 1024)) MB ($rss_median kB), private $((${private_median%.*} / 1024)) MB ($private_median kB); CPU $cpu_median % of one core"
  [ ${#first_all[@]} -gt 0 ] && line+="; CPU over the first $((first_ms / 1000)) s: $(printf '%s\n' "${first_all[@]}" | median) s"
  [ ${#answer_all[@]} -gt 0 ] && line+="; the name prompt answered $(printf '%s\n' "${answer_all[@]}" | median) ms after the start"
  echo "$line"
fi
