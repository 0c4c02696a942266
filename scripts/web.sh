#!/usr/bin/env bash
# StarCompass I in a web page: builds the program with Emscripten into
# build-web/wasm/ and assembles the static site in build-web/site/ (the page,
# the program's .js and .wasm with the screen library inside, the terminal
# widget and its licence). The Debian packages it needs are installed as
# root (scripts/deps.sh web); the npm packages, pinned by web/package-lock.json,
# go into build-web/npm/.
# Usage: scripts/web.sh [build|serve [PORT]]   (build is the default)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
out=build-web
site=$out/site
scripts/deps.sh web

# Emscripten's tools are node programs that need Debian's node packages.
export NODE_PATH=${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs

command -v npm >/dev/null || { echo "The web page needs npm (Debian: apt-get install npm)." >&2; exit 1; }
# The npm packages, again only when the lock file changed.
mkdir -p "$out/npm"
if ! cmp -s web/package-lock.json "$out/npm/package-lock.json" || [ ! -d "$out/npm/node_modules" ]; then
  echo "Installing the page's npm packages into $out/npm/..." >&2
  cp web/package.json web/package-lock.json "$out/npm/"
  (cd "$out/npm" && npm ci --no-audit --no-fund --ignore-scripts --loglevel=error >&2)
fi

if [ ! -f "$out/wasm/build.ninja" ] && [ ! -f "$out/wasm/Makefile" ]; then
  emcmake cmake -S web -B "$out/wasm" -DCMAKE_BUILD_TYPE=MinSizeRel >"$out/configure.log" 2>&1 ||
    { cat "$out/configure.log" >&2; exit 1; }
fi
# Only the steps that do something show; the whole log stays in build.log.
set +e
cmake --build "$out/wasm" -j"$(nproc)" 2>&1 | tee "$out/build.log" |
  grep -E --line-buffered '^\[ *[0-9]+%\] (Building|Linking)|warning' >&2
status=${PIPESTATUS[0]}
set -e
if [ "$status" -ne 0 ]; then
  cat "$out/build.log" >&2
  echo "The web build failed; the messages above say why." >&2
  exit 1
fi

rm -rf "$site"
mkdir -p "$site/xterm"
cp web/index.html web/page.js web/page.css "$out/wasm/starcompass.js" "$out/wasm/starcompass.wasm" "$site/"
widget=$out/npm/node_modules/@xterm
cp "$widget/xterm/lib/xterm.js" "$widget/xterm/css/xterm.css" "$widget/xterm/LICENSE" \
  "$widget/addon-webgl/lib/addon-webgl.js" "$site/xterm/"
cp LICENSE "$site/LICENSE.txt"
echo "The page is in $root/$site/" >&2

if [ "${1:-build}" = serve ]; then
  exec node web/serve.js "$site" ${2:+"$2"}
fi
