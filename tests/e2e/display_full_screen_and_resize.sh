#!/usr/bin/env bash
# The real program on a 1280 x 1024 desktop, which has no 800 x 600 mode,
# with real input events:
# - under a window manager (openbox): full screen by default covers the
#   desktop, the picture scaled 1.6 times into 1280 x 960 between black
#   bars of 32 rows; the options' full-screen box is ticked and OK keeps
#   FULL SCREEN=1. Alt+Enter, pressed as quickly as xdotool does, switches
#   to a window and back and the title stays. On a bare X server full
#   screen covers the desktop too, with the same pixels.
# - on the bare X server (where a window can be given any size): a window
#   forced to 1280 x 1024 shows the whole scaled frame, the very pixels of
#   full screen, and a click at the scaled centre of a button presses it;
#   back at 800 x 600 it shows the unscaled frame and takes clicks again.
#   Once with the frame kept in the back buffer (GLX), once offscreen (SDL
#   on EGL, which has no copies of parts of the back buffer).
# Screenshots of each step are left in the output folder.
# Usage: display_full_screen_and_resize.sh <stage dir> <output dir>
set -euo pipefail
stage=$(cd "$1" && pwd)
out=$2
mkdir -p "$out"
# Always on an X server of its own with the desktop it is about.
if [ "${ZM_DISPLAY_E2E:-}" != 1280x1024 ]; then
  ZM_DISPLAY_E2E=1280x1024 exec "$(dirname "$0")/../own-display.sh" -screen 0 1280x1024x24 -- bash "$0" "$@"
fi
out=$(cd "$out" && pwd)

. "$(dirname "$0")/lib/screens.bash"

# What the screen showed when a step failed is kept too.
eval "lib_$(declare -f fail)"
fail() {
  import -window root "$out/display-e2e-failed.png" 2>/dev/null || true
  cp "$tmp/game.log" "$out/display-e2e-failed-game.log" 2>/dev/null || true
  lib_fail "$@"
}
wm=
stop_wm() {
  [ -z "$wm" ] || { kill "$wm" 2>/dev/null || true; wait "$wm" 2>/dev/null || true; }
  wm=
}
trap 'stop_wm; [ -z "$pid" ] || kill -9 "$pid" 2>/dev/null || true; rm -rf "$tmp"' EXIT

# The game window's geometry (gx, gy, gw, gh) and the letterbox of the
# picture in it (bx, by, bw, bh), in screen pixels.
geometry() {
  local win info
  win=$(game_window)
  [ -n "$win" ] || return 1
  # xwininfo, as xdotool counts a window manager's frame into the place.
  info=$(xwininfo -id "$win" 2>/dev/null) || return 1
  read -r gx gy gw gh <<< "$(awk -F: '/Absolute upper-left X/ { x = $2 } /Absolute upper-left Y/ { y = $2 }
    /^ *Width/ { w = $2 } /^ *Height/ { h = $2 } END { print x, y, w, h }' <<< "$info")"
  if [ $((gw * 600)) -gt $((gh * 800)) ]; then
    bh=$gh bw=$(((gh * 800 + 300) / 600))
  else
    bw=$gw bh=$(((gw * 600 + 400) / 800))
  fi
  bx=$((gx + (gw - bw) / 2)) by=$((gy + (gh - bh) / 2))
}
is_geometry() {  # is_geometry <w> <h> [<x> <y>]
  geometry || return 1
  [ "$gw" -eq "$1" ] && [ "$gh" -eq "$2" ] && { [ $# -lt 4 ] || { [ "$gx" -eq "$3" ] && [ "$gy" -eq "$4" ]; }; }
}
# A logical point of the picture on the screen, as "x y".
at() { echo $((bx + (2 * $1 + 1) * bw / 1600)) $((by + (2 * $2 + 1) * bh / 1200)); }
press() {  # press <x> <y>: a click held as a hand holds it, at a logical point
  # shellcheck disable=SC2046
  xdotool mousemove --sync $(at "$1" "$2")
  sleep 0.15
  xdotool mousedown 1
  sleep 0.12
  xdotool mouseup 1
  sleep 0.1
}
# The pointer rests on the header, which glows and is left out of every
# comparison below.
rest() {
  # shellcheck disable=SC2046
  xdotool mousemove --sync $(at 780 10)
}
# A screenshot, with the letterbox it was taken with beside it.
snap() {  # snap <name>
  import -window root "$out/display-e2e-$1.png"
  echo "$bw $bh $bx $by" > "$tmp/$1.box"
}
# The picture of a screenshot, or its lower half (below the glowing header:
# the part that holds still), at its size on the screen or brought to
# 800 x 600.
picture() {  # picture <name> <file> [lower] [800]
  local w h x y target=800x600
  read -r w h x y < "$tmp/$1.box"
  if [ "${3:-}" = lower ]; then
    y=$((y + h / 2)) h=$((h / 2)) target=800x300
  fi
  if [ "${4:-}" = 800 ]; then
    convert "$out/display-e2e-$1.png" -crop "${w}x${h}+${x}+${y}" +repage -resize "$target!" "$2"
  else
    convert "$out/display-e2e-$1.png" -crop "${w}x${h}+${x}+${y}" +repage "$2"
  fi
}
# Pixels outside the picture that are not black.
lit_outside() {  # lit_outside <name>
  local w h x y
  read -r w h x y < "$tmp/$1.box"
  convert "$out/display-e2e-$1.png" -fill black -draw "rectangle $x,$y $((x + w - 1)),$((y + h - 1))" \
    -fill white +opaque black -format '%[fx:int(mean*w*h+0.5)]' info:
}
# The still part of two screenshots brought to one size: the root mean
# square difference, in thousandths.
still_diff() {  # still_diff <name> <name>
  picture "$1" "$tmp/a.png" lower 800
  picture "$2" "$tmp/b.png" lower 800
  { compare -metric RMSE "$tmp/a.png" "$tmp/b.png" null: 2>&1 || true; } | sed -n 's/.*(\(.*\)).*/\1/p' |
    awk '{ printf "%d\n", $1 * 1000 + 0.5 }'
}
# Pixels of the still part that differ at all between two screenshots
# taken at the same size.
still_pixels() {  # still_pixels <name> <name>
  picture "$1" "$tmp/a.png" lower
  picture "$2" "$tmp/b.png" lower
  compare -metric AE "$tmp/a.png" "$tmp/b.png" null: 2>&1 || true
}
# Green pixels in the full-screen check box of the options.
tick_pixels() {  # tick_pixels <name>
  local x0 y0 x1 y1
  read -r x0 y0 <<< "$(at 280 277)"
  read -r x1 y1 <<< "$(at 300 297)"
  convert "$out/display-e2e-$1.png" -crop "$((x1 - x0))x$((y1 - y0))+$x0+$y0" +repage \
    -fx 'g > r + 0.15 && g > b + 0.08 ? 1 : 0' -format '%[fx:int(mean*w*h+0.5)]' info:
}
setting() { grep -a "^FULL SCREEN=" "$data/zellomar.ini" | tr -dc 0-9; }
# The colour of a logical point from a new screenshot, as "r g b".
colour_at() {  # colour_at <x> <y>
  local sx sy
  read -r sx sy <<< "$(at "$1" "$2")"
  import -window root -crop "1x1+$sx+$sy" -depth 8 txt:- | sed -n 's/.*(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1 \2 \3/p' | head -1
}
# The title: its felt beside the menu and the gold of the Play button.
title_shown() {
  local r g b
  read -r r g b <<< "$(colour_at 40 400)"
  [ "$g" -gt 30 ] && [ "$g" -gt $((r + 20)) ] && [ "$g" -gt $((b + 10)) ] || return 1
  read -r r g b <<< "$(colour_at 330 269)"
  [ "$r" -gt 170 ] && [ "$g" -gt 110 ] && [ "$b" -lt 110 ]
}
# The options: their dark panel where the title has felt.
options_shown() {
  local r g b
  read -r r g b <<< "$(colour_at 400 450)"
  [ "$r" -lt 40 ] && [ "$g" -lt 40 ] && [ "$b" -lt 40 ]
}
# Waits until the still part of the screen holds still (a fade or a
# switch is over) and the pointer's sparkles have faded where it was.
settle() {
  local region="${bw}x$((bh / 2))+${bx}+$((by + bh / 2))"
  sleep 0.8
  for _ in $(seq 1 40); do
    import -window root -crop "$region" +repage "$tmp/s1.png"
    sleep 0.3
    import -window root -crop "$region" +repage "$tmp/s2.png"
    [ "$(compare -metric AE "$tmp/s1.png" "$tmp/s2.png" null: 2>&1 || true)" = 0 ] && return 0
  done
  fail "the screen never held still"
}

run_game() {  # run_game [environment...]
  env "$@" "$stage/bin/zellomar" > "$tmp/game.log" 2>&1 &
  pid=$!
  wait_for 100 has_window || fail "no window named Zellomar appeared"
}
end_game() {
  kill -TERM "$pid"
  wait_for 100 stopped || fail "the game did not end on a close request"
  local rc=0
  wait "$pid" || rc=$?
  pid=
  [ "$rc" -eq 0 ] || fail "exit status $rc"
}

# --- Full screen by default, the options' box, Alt+Enter both ways ---
full_screen_and_back() {  # full_screen_and_back <label>
  local l=$1
  rm -rf "$data"
  known_player Anna 0
  remember_player Anna 1
  run_game
  wait_for 50 is_geometry 1280 1024 0 0 || fail "$l: full screen is ${gw}x${gh}+${gx}+${gy}, not the desktop"
  [ "$bw" -eq 1280 ] && [ "$bh" -eq 960 ] && [ "$by" -eq 32 ] || fail "$l: letterbox ${bw}x${bh}+${bx}+${by}"
  wait_for 100 title_shown || fail "$l: the title never showed"
  rest
  settle
  snap "$l-full-title"
  local lit
  lit=$(lit_outside "$l-full-title")
  [ "$lit" -eq 0 ] || fail "$l: $lit pixels of the bars are not black"

  press 400 330   # Options
  rest
  wait_for 50 options_shown || fail "$l: Options did not lead to the options"
  settle
  snap "$l-full-options"
  local ticks
  ticks=$(tick_pixels "$l-full-options")
  [ "$ticks" -gt 40 ] || fail "$l: the options' full-screen box is not ticked ($ticks green pixels)"
  press 400 559   # OK
  wait_for 50 title_shown || fail "$l: OK did not lead back to the title"
  [ "$(setting)" = 1 ] || fail "$l: OK saved FULL SCREEN=$(setting)"
  rest
  settle

  # As quick a chord as xdotool's: Alt and Enter both let go within a tick.
  xdotool key alt+Return
  wait_for 50 is_geometry 800 600 || fail "$l: Alt+Enter left ${gw}x${gh}, not a window"
  rest
  settle
  snap "$l-window-title"
  [ "$(setting)" = 0 ] || fail "$l: the window saved FULL SCREEN=$(setting)"
  # The title stays, and it is the full-screen picture at its own size.
  local diff
  diff=$(still_diff "$l-full-title" "$l-window-title")
  [ "$diff" -lt 40 ] || fail "$l: the window does not show the title full screen showed (difference $diff)"

  xdotool key alt+Return
  wait_for 50 is_geometry 1280 1024 0 0 || fail "$l: the second Alt+Enter left ${gw}x${gh}+${gx}+${gy}"
  rest
  settle
  snap "$l-full-again"
  [ "$(setting)" = 1 ] || fail "$l: full screen again saved FULL SCREEN=$(setting)"
  diff=$(still_diff "$l-full-title" "$l-full-again")
  [ "$diff" -lt 10 ] || fail "$l: full screen again shows another picture (difference $diff)"
  end_game
}

# --- A window forced to another size and back ---
resized_window() {  # resized_window <label> <full screen first: 0 or 1> [environment...]
  local l=$1 full=$2
  shift 2
  rm -rf "$data"
  known_player Anna 0
  remember_player Anna "$full"
  run_game "$@"
  if [ "$full" = 1 ]; then
    # Without a window manager nobody carries out a full-screen request:
    # the window must cover the desktop by itself.
    wait_for 50 is_geometry 1280 1024 0 0 || fail "$l: full screen is ${gw}x${gh}+${gx}+${gy}, not the desktop"
    wait_for 100 title_shown || fail "$l: the title never showed full screen"
    rest
    settle
    snap "$l-full-title"
    local lit
    lit=$(lit_outside "$l-full-title")
    [ "$lit" -eq 0 ] || fail "$l: $lit pixels of the bars are not black"
    [ "$(still_pixels "$l-full-title" glx-openbox-full-title)" -eq 0 ] ||
      fail "$l: full screen shows other pixels than under the window manager"
    xdotool key alt+Return
  fi
  wait_for 50 is_geometry 800 600 || fail "$l: the window is ${gw}x${gh}"
  win=$(game_window)
  xdotool windowmove "$win" 0 0
  wait_for 50 is_geometry 800 600 0 0 || fail "$l: the window did not move to the corner"
  wait_for 100 title_shown || fail "$l: the title never showed"
  rest
  settle
  snap "$l-800"

  xdotool windowsize "$win" 1280 1024
  wait_for 50 is_geometry 1280 1024 0 0 || fail "$l: the window was not made 1280 x 1024"
  rest
  settle
  snap "$l-1280"
  # The same drawable as full screen's: the same pixels, bars and all.
  local lit differing
  lit=$(lit_outside "$l-1280")
  [ "$lit" -eq 0 ] || fail "$l: $lit pixels of the bars are not black"
  differing=$(still_pixels "$l-1280" glx-openbox-full-title)
  [ "$differing" -eq 0 ] || fail "$l: $differing pixels differ from the whole frame full screen showed"

  press 400 330   # Options, at its scaled centre
  rest
  wait_for 50 options_shown || fail "$l: the click at the scaled Options button did not lead to the options"
  settle
  snap "$l-1280-options"
  local ticks
  ticks=$(tick_pixels "$l-1280-options")
  [ "$ticks" -lt 10 ] || fail "$l: the options' full-screen box is ticked in a window ($ticks green pixels)"

  xdotool windowsize "$win" 800 600
  wait_for 50 is_geometry 800 600 0 0 || fail "$l: the window did not go back to 800 x 600"
  press 400 559   # OK, unscaled again
  wait_for 50 title_shown || fail "$l: OK at 800 x 600 did not lead back to the title"
  rest
  settle
  snap "$l-800-again"
  differing=$(still_pixels "$l-800-again" "$l-800")
  [ "$differing" -eq 0 ] || fail "$l: back at 800 x 600, $differing pixels differ from the whole frame"
  end_game
}

openbox > "$tmp/openbox.log" 2>&1 &
wm=$!
wait_for 50 xprop -root _NET_SUPPORTING_WM_CHECK > /dev/null || fail "openbox did not start"
full_screen_and_back glx-openbox
stop_wm
resized_window glx 1
resized_window egl 0 SDL_VIDEO_X11_FORCE_EGL=1
echo "PASS"
