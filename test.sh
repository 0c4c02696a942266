#!/usr/bin/env bash
# Checks the sources' layout, builds StarCompass I and runs every test, each
# stage in a build folder of its own so that each rebuilds only what changed:
#   build-test/  unit and golden tests, the real-terminal tests in tmux, and
#                the benchmarks built (not run);
#   build-asan/  the unit and golden tests again under AddressSanitizer and
#                UndefinedBehaviorSanitizer;
#   build-web/   the web page: built with Emscripten, driven in headless
#                Chromium, and compared with the native program on
#                SC_WEB_BIRTHS (default 300) random births;
#   build-fuzz/  each fuzz target for SC_FUZZ_SECONDS (default 30) seconds.
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh test
jobs=$(nproc)
fuzz_seconds=${SC_FUZZ_SECONDS:-30}
started=$SECONDS

stage() { echo "== $* ($((SECONDS - started)) s so far)"; }
# The tests must not see a copy installed on this machine: each test build's
# own data folder is one that is never installed into.
configure() { cmake -S . -B "$1" -DCMAKE_INSTALL_PREFIX="$PWD/$1/never-installed" "${@:2}" >/dev/null; }

stage "every C++ source laid out as .clang-format says"
scripts/format.sh --check

stage "build and test (optimised, with line numbers)"
configure build-test -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" \
  -DSC_TESTS=ON -DSC_BENCH=ON -DSC_WERROR=ON
cmake --build build-test -j"$jobs"
ctest --test-dir build-test --output-on-failure -j"$jobs" -LE terminal
# The terminal tests spend their time waiting for tmux: the sanitizer build
# runs meanwhile, and their report follows it.
ctest --test-dir build-test --output-on-failure -L terminal >build-test/terminal.log 2>&1 &
terminal_tests=$!
trap 'kill "$terminal_tests" 2>/dev/null || true' EXIT

stage "sanitizer build: unit, golden and hostile-input tests"
configure build-asan -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g1" -DSC_SANITIZE=ON -DSC_TESTS=ON -DSC_WERROR=ON
cmake --build build-asan -j"$jobs" --target unit_tests
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-asan --output-on-failure -j"$jobs" -L unit

stage "terminal tests (run beside the sanitizer build)"
status=0
wait "$terminal_tests" || status=$?
trap - EXIT
if [ "$status" -ne 0 ]; then
  cat build-test/terminal.log
  exit 1
fi
grep -E 'tests passed|Total Test time' build-test/terminal.log

stage "web page: WebAssembly build, the journey in Chromium, web against native"
scripts/web.sh build
node tests/web/journey.js build-web/site build-test/starcompass build-web/npm
node tests/web/compare.js build-web/wasm/starcompass.js build-test/starcompass "${SC_WEB_BIRTHS:-300}"

stage "fuzz targets, ${fuzz_seconds} s each, $jobs at a time"
CC=clang CXX=clang++ configure build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSC_TESTS=OFF -DSC_FUZZ=ON
cmake --build build-fuzz -j"$jobs" --target fuzz_targets
fuzz_logs=$(mktemp -d)
trap 'rm -rf "$fuzz_logs"' EXIT
mkdir -p build-fuzz/crashes
# One fuzz target on its own copy of its corpus; its output goes to a log,
# its exit status to a file, an input that breaks it to build-fuzz/crashes/.
fuzz() {
  local target=$1 name corpus work status=0
  name=$(basename "$target")
  corpus=tests/fuzz/corpus/${name#fuzz_}
  work=$fuzz_logs/$name.corpus
  mkdir -p "$work"
  if [ -d "$corpus" ]; then cp -r "$corpus"/. "$work"/; fi
  "$target" -max_total_time="$fuzz_seconds" -max_len=8192 -print_final_stats=1 \
    -artifact_prefix="build-fuzz/crashes/$name-" "$work" >"$fuzz_logs/$name.log" 2>&1 || status=$?
  echo "$status" >"$fuzz_logs/$name.status"
}
names=()
for target in build-fuzz/tests/fuzz/fuzz_*; do
  [ -x "$target" ] || continue
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n || true; done
  fuzz "$target" &
  names+=("$(basename "$target")")
done
wait
failed=0
for name in "${names[@]}"; do
  echo "-- $name"
  if [ "$(cat "$fuzz_logs/$name.status")" != 0 ]; then
    cat "$fuzz_logs/$name.log"
    failed=1
  else
    tail -n 3 "$fuzz_logs/$name.log"
  fi
done
[ "$failed" -eq 0 ] || { echo "== a fuzz target failed; the input that broke it is in build-fuzz/crashes/"; exit 1; }
stage "all tests passed"
