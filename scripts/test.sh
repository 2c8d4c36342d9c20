#!/usr/bin/env bash
# Installs what is missing, builds the game and runs every test: the unit
# tests, the window tests under xvfb-run, the unit tests again built with
# AddressSanitizer and UndefinedBehaviorSanitizer, and a short run of every
# fuzz target (built with clang in build-fuzz).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)
bash "$root/scripts/deps.sh"

bash "$root/scripts/build.sh" "$root/build"
bash "$root/scripts/build.sh" "$root/build-sanitize" -DZM_SANITIZE=ON -DZM_BUILD_BENCHMARKS=OFF

cd "$root/build"
ctest -L unit -j"$jobs" --output-on-failure --timeout 300
# Window tests: real X server (Xvfb) with Mesa's software renderer.
xvfb-run -a -s "-screen 0 1024x768x24" \
  env LIBGL_ALWAYS_SOFTWARE=1 ctest -L window --output-on-failure --timeout 300

cd "$root/build-sanitize"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest -L unit -j"$jobs" --output-on-failure --timeout 600

# Every fuzz target replays its seeds and the damaged data files and tries a
# fixed number of new inputs; scripts/fuzz.sh SECONDS runs them longer.
FUZZ_JOBS=$jobs bash "$root/scripts/fuzz.sh"
