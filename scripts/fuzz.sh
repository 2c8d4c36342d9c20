#!/usr/bin/env bash
# Builds the fuzz targets of tests/fuzz with clang, in a tree of their own
# (build-fuzz, so the main build keeps its compiler), and runs each one.
#   scripts/fuzz.sh           replays every seed and damaged file, then tries
#                             a fixed number of new inputs per target (CI)
#   scripts/fuzz.sh SECONDS   explores each target for SECONDS
# FUZZ_JOBS targets run at a time (default 1); FUZZ_TARGETS="A B" runs only
# those. A target's seeds are tests/fuzz/corpus/<target>/, the damaged data
# files of tests/fixtures/damaged/ and a few small files of the generated
# game data. Crashes are kept in build-fuzz/crashes/<target>/, logs in
# build-fuzz/logs/; a timed run keeps what it found in
# build-fuzz/corpus/<target>/ for the next one.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-}
jobs=${FUZZ_JOBS:-1}
build=$root/build-fuzz
ci_runs=3000

if ! command -v clang++ >/dev/null 2>&1; then
  echo "fuzz: clang++ is not installed; the fuzz targets are not built"
  exit 0
fi

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  "-DCMAKE_C_FLAGS_RELWITHDEBINFO=-O1 -gline-tables-only" \
  "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -gline-tables-only" \
  -DZM_FUZZ=ON -DZM_BUILD_TESTS=OFF -DZM_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build "$build" --target fuzz_targets -j"$(nproc)"

# The generated game data: the main build's when it has been made, else
# generated in this tree.
resources=$root/build/stage/Resources
if [ ! -f "$resources/data/text/gametext.txt" ]; then
  cmake --build "$build" --target zm_assets -j"$(nproc)"
  resources=$build/stage/Resources
fi

# Seeds besides the target's own corpus folder.
seeds_of() {
  case $1 in
    TextFuzz) echo "$resources/data/text/gametext.txt" ;;
    SettingsFuzz) echo "$resources/data/default.ini" "$root"/tests/fixtures/core/*.ini ;;
    FontFuzz) echo "$resources/data/resources/font16.fnt" ;;
    WavFuzz) echo "$resources"/data/sound/{buttonmo,buttonclick,hold}.wav ;;
    OggFuzz) echo "$resources/data/sound/applause2.ogg" ;;
    MusicStreamFuzz) echo "$resources"/data/sound/{buttonmo.wav,applause2.ogg} ;;
    PngFuzz) echo "$resources"/data/graphics/{opptick,optcheckbox,pointer,die1}.png ;;
    JpegFuzz) echo "$root"/tests/fixtures/platform/*.jpg ;;
    ProfileFuzz) echo "$root/tests/fixtures/screens/two-seat-game.dat" ;;
  esac
}

targets=${FUZZ_TARGETS:-$(cd "$build/fuzz" && ls)}
mkdir -p "$build/logs"
export LSAN_OPTIONS="suppressions=$root/tests/fuzz/lsan.supp:print_suppressions=0"
# The targets write the readers' files on every input: in memory when it can
# be had, and in a folder removed afterwards even when a target crashed.
scratch=$(mktemp -d /dev/shm/zm-fuzz.XXXXXX 2>/dev/null || mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export TMPDIR=$scratch

run_target() {
  local target=$1 work
  local seeds=$build/seeds/$target
  rm -rf "$seeds"
  mkdir -p "$seeds" "$build/crashes/$target"
  for file in $(seeds_of "$target"); do
    if [ -f "$file" ]; then cp "$file" "$seeds/"; fi
  done
  local limits=(-timeout=10 -rss_limit_mb=2048 -malloc_limit_mb=1024 -print_final_stats=1
                "-artifact_prefix=$build/crashes/$target/")
  if [ -n "$seconds" ]; then
    work=$build/corpus/$target
    mkdir -p "$work"
    limits+=("-max_total_time=$seconds")
  else
    # A fresh working corpus and a fixed seed, so that every CI run tries
    # the same inputs.
    work=$build/ci-corpus/$target
    rm -rf "$work"
    mkdir -p "$work"
    limits+=("-runs=$ci_runs" -seed=1 -max_total_time=120)
  fi
  local status=0
  "$build/fuzz/$target" "${limits[@]}" "$work" "$root/tests/fuzz/corpus/$target" "$seeds" \
    "$root/tests/fixtures/damaged" >"$build/logs/$target.log" 2>&1 || status=$?
  echo "$status" >"$build/logs/$target.status"
}

for target in $targets; do
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n || true; done
  run_target "$target" &
done
wait

failed=()
for target in $targets; do
  log=$build/logs/$target.log
  status=$(cat "$build/logs/$target.status")
  # libFuzzer's last progress line: inputs run, coverage, features, corpus.
  last=$(grep -E '^#[0-9]+' "$log" | tail -1 || true)
  printf '%-14s %s\n' "$target" "${last:-no progress line}"
  if [ "$status" != 0 ]; then failed+=("$target"); fi
done
if [ ${#failed[@]} -gt 0 ]; then
  for target in "${failed[@]}"; do
    echo "=== $target failed; the end of build-fuzz/logs/$target.log:"
    tail -40 "$build/logs/$target.log"
  done
  exit 1
fi
