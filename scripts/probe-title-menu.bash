# A drive file for scripts/probe.sh --drive: a first start that gives a
# name, so that the reading is taken on the title's menu as a returning
# player sees it (the glowing header, the pointer's sparkles), not under
# the name prompt.
sleep 6                                  # the maker's splash and the loading bar
xdotool type --delay 120 "zoe"; xdotool key Return; sleep 2
[ -n "${ZM_PROBE_SHOT:-}" ] && import -window "$window" "$ZM_PROBE_SHOT"
true
