#!/usr/bin/env bash
# Checks the include order of the source folders, installs what is
# missing, builds the game and runs every test: the unit
# tests, the window tests on X servers of their own (Xvfb), the unit tests
# again built with AddressSanitizer and UndefinedBehaviorSanitizer, and a
# short run of every fuzz target (built with clang in build-fuzz).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)
# Runs one step and says how long it took, so that a slow step shows.
step() {  # step <name> <command...>
  local name=$1 start=$SECONDS
  shift
  "$@"
  echo "== $name: $((SECONDS - start)) s"
}

# The include order of the source folders needs no build: it goes first, so
# that an include against it fails the run at once.
step layers bash "$root/scripts/check-layers.sh"
step deps bash "$root/scripts/deps.sh"

step build bash "$root/scripts/build.sh" "$root/build"
# The sanitizers' tree is built at -O1, as they are meant to run.
step sanitize-build bash "$root/scripts/build.sh" "$root/build-sanitize" \
  -DZM_SANITIZE=ON -DZM_BUILD_BENCHMARKS=OFF \
  "-DCMAKE_C_FLAGS_RELWITHDEBINFO=-O1 -g -DNDEBUG" "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g -DNDEBUG"

cd "$root/build"
step unit ctest -L unit -j"$jobs" --output-on-failure --timeout 300
# Window tests: real X servers (Xvfb, one for each test) with Mesa's
# software renderer, a few at a time.
step window env LIBGL_ALWAYS_SOFTWARE=1 ctest -L window -j"$(( (jobs + 1) / 2 ))" \
  --output-on-failure --timeout 300

cd "$root/build-sanitize"
step sanitize-unit env ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest -L unit -j"$jobs" --output-on-failure --timeout 600

# Every fuzz target replays its seeds and the damaged data files and tries a
# fixed number of new inputs; scripts/fuzz.sh SECONDS runs them longer.
step fuzz env FUZZ_JOBS="$jobs" bash "$root/scripts/fuzz.sh"
echo "== all: $SECONDS s"
