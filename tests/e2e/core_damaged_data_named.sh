#!/usr/bin/env bash
# The real program with a damaged data file: the game text cut after five
# bytes, the archive cut in half or to 10 bytes. The message box shows the
# reader's own text with the damaged file's path on the next line, the
# error log holds both lines, and the game ends with a failure status
# without opening its window.
# Usage: core_damaged_data_named.sh <stage dir> <output dir>
set -euo pipefail
stage=$(cd "$1" && pwd)
out=$2
mkdir -p "$out"
out=$(cd "$out" && pwd)
if [ -z "${ZM_CASE:-}" ]; then
  for c in text-5 pak-half pak-10; do
    "$(dirname "$0")/../own-display.sh" env ZM_CASE=$c bash "$0" "$stage" "$out"
  done
  exit 0
fi
source "$(dirname "$0")/lib/failed_start.bash"

case $ZM_CASE in
  text-5) file=data/text/gametext.txt; keep=5; text="[TEXT] header hot found" ;;
  pak-half) file=data/resources/data.pak; keep=$(($(stat -c %s "$stage/Resources/$file") / 2))
    text="Error reading from stream" ;;
  pak-10) file=data/resources/data.pak; keep=10; text="Error reading from stream" ;;
esac
failed_start_prepare "$stage" "$file"
head -c "$keep" "$stage/Resources/$file" > "$tmp/stage/Resources/$file"
path=$(cd "$tmp/stage/Resources/$(dirname "$file")" && pwd -P)/$(basename "$file")

failed_start_run
failed_start_answer_boxes 1 "$out/core-e2e-damaged-$ZM_CASE" no-window
failed_start_ends_failing
error_log_holds "$text"
awk -v t="$text" -v p="$path" '{ sub(/\r$/, "") } index(prev, t) && $0 == p { f = 1 } { prev = $0 } END { exit !f }' \
  "$data/ErrorLog.txt" || fail "the log does not name $path on the line after the message: $(cat "$data/ErrorLog.txt")"
echo "PASS ($ZM_CASE)"
