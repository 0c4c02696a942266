#!/usr/bin/env bash
# Builds StarCompass I where needed, in build-release/, and starts it in this
# terminal (`./run.sh web`: in a web page, see scripts/web.sh). cmake --build
# decides what is out of date; the Debian packages the build needs are checked
# only when configuring fails.
set -euo pipefail
cd "$(dirname "$0")"
# ./run.sh web: the program in a web page, built and served on this machine.
if [ "${1:-}" = web ]; then
  shift
  exec scripts/web.sh serve "$@"
fi
build=build-release
log=$build/run.log

configure() {
  mkdir -p "$build"
  command -v cmake >/dev/null &&
    cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DSC_TESTS=OFF >"$log" 2>&1
}

if [ ! -f "$build/Makefile" ] && [ ! -f "$build/build.ninja" ]; then
  echo "Building StarCompass I in $build/ (about a minute the first time)..." >&2
  if ! configure; then
    grep -E 'Could NOT|could not|Error' "$log" 2>/dev/null | head -n 5 >&2 || true
    scripts/deps.sh run
    rm -rf "$build"  # nothing found missing before may stay cached
    configure || { cat "$log" >&2; exit 1; }
  fi
fi

# Only the steps that do something show: compiling, linking, the screens.
set +e
cmake --build "$build" -j"$(nproc)" 2>&1 |
  tee "$log" | grep --line-buffered -E '^\[ *[0-9]+%\] (Building|Linking)' >&2
status=${PIPESTATUS[0]}
set -e
if [ "$status" -ne 0 ]; then
  cat "$log" >&2
  echo "The build failed; the messages above say why." >&2
  exit 1
fi
exec "$build/starcompass" "$@"
