#!/usr/bin/env bash
# The folders of src/ stand on each other in this order, lowest first: a
# file includes only headers of its own folder and of folders before it.
# A lower folder that must reach a higher one does it through a hook the
# higher folder registers at start-up, declared in the lower folder's
# header. The check fails on an include of a later folder, and on a
# folder the order does not place.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
order="platform core resources audio graphics widgets table screens app"
# Includes let through against the order, one "src/<file> <folder>/<header>"
# a line. None: every lower folder reaches a higher one through a hook set
# at start-up (the error report's drawn box, ccSetErrorBoxHook; the load
# screen's loading behind its bar, TLoadScreen::LoadBehindBar).
seams=""

cd "$root"
status=0
for dir in src/*/; do
  dir=${dir%/}
  case " $order " in *" ${dir#src/} "*) ;; *)
    echo "check-layers: $dir has no place in the order ($order)"
    status=1 ;;
  esac
done
awk -v order="$order" -v seams="$seams" '
  BEGIN {
    n = split(order, names, " ")
    for (i = 1; i <= n; i++) rank[names[i]] = i
    m = split(seams, lines, "\n")
    for (i = 1; i <= m; i++) if (lines[i] != "") allowed[lines[i]] = 1
  }
  match($0, /^[ \t]*#[ \t]*include[ \t]*"[A-Za-z0-9_]+\//) {
    split(FILENAME, parts, "/")
    from = parts[2]
    header = substr($0, index($0, "\"") + 1)
    header = substr(header, 1, index(header, "\"") - 1)
    split(header, target, "/")
    to = target[1]
    if (!(to in rank) || rank[to] <= rank[from]) next
    if ((FILENAME " " header) in allowed) next
    printf "%s:%d: %s includes %s, above it in the order\n", FILENAME, FNR, from, header
    bad = 1
  }
  END { exit bad }
' $(find src -mindepth 2 -type f \( -name '*.h' -o -name '*.cpp' \) | sort) || status=1
if [ "$status" -eq 0 ]; then echo "check-layers: every include of src/ points down ($order)"; fi
exit "$status"
