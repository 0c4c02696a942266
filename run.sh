#!/usr/bin/env bash
# Builds StarCompass I when needed and starts it in this terminal.
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh run
if [ ! -x build/starcompass ] || [ -n "$(find src screens tools CMakeLists.txt -newer build/starcompass -print -quit)" ]; then
  echo "Building StarCompass I (a minute or two the first time)..." >&2
  cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DSC_TESTS=OFF >/dev/null
  cmake --build build -j"$(nproc)" --target starcompass screen_library >/dev/null
fi
cd build
exec ./starcompass
