# A drive file for scripts/probe.sh --drive: a first start that gives a
# name, chooses the five-dice game against one computer opponent and plays
# the first turn on the table (a throw, then the score in Chance), so that
# the reading is taken while the computer plays its turn.
# The points are on the 800 x 600 screen; full screen, or a window of
# another size, shows it scaled with its aspect kept and bars at the sides.
eval "$(xdotool getwindowgeometry --shell "$window")"
at() {
  local x y
  read -r x y < <(awk -v w="$WIDTH" -v h="$HEIGHT" -v lx="$1" -v ly="$2" 'BEGIN {
    s = w / 800; if (h / 600 < s) s = h / 600
    printf "%d %d\n", (w - 800 * s) / 2 + (lx + 0.5) * s, (h - 600 * s) / 2 + (ly + 0.5) * s }')
  xdotool mousemove --sync $((X + x)) $((Y + y)); sleep 0.15; xdotool mousedown 1; sleep 0.12; xdotool mouseup 1; sleep "$3"
}
sleep 6                                  # the maker's splash and the loading bar
xdotool type --delay 120 "zoe"; xdotool key Return; sleep 2.5
at 400 269 1.5                           # Play
at 400 265 1.5                           # the five-dice game
at 400 365 1                             # opponents
at 337 453 1                             # no other players: on to the computers
at 160 180 0.5                           # one computer opponent
at 400 458 9                             # Play: the table and its opening
at 553 540 3.5                           # Throw
at 180 386 1                             # the throw in Chance
[ -n "${ZM_PROBE_SHOT:-}" ] && import -window "$window" "$ZM_PROBE_SHOT"
true
