#!/usr/bin/env bash
# Checks for the Debian packages the build (run) or the tests (test) need and
# installs the missing ones when run as root. Otherwise it says what to
# install and how, and fails.
# Usage: scripts/deps.sh [run|test|web]
set -euo pipefail
want=(g++ cmake make libncurses-dev libhowardhinnant-date-dev tzdata)
# The web page (scripts/web.sh): Emscripten and node (whose npm fetches the
# terminal widget); its tests drive Debian's Chromium.
web=(emscripten nodejs chromium)
if [ "${1:-run}" = web ]; then
  want+=("${web[@]}")
fi
if [ "${1:-run}" = test ]; then
  want+=("${web[@]}" libgtest-dev libgmock-dev libbenchmark-dev tmux clang libclang-rt-14-dev clang-format dpkg-dev xvfb xterm xdotool
        libxml2-utils tidy librsvg2-bin poppler-utils fonts-dejavu-core)
fi

# Without dpkg this is no Debian system: say what is needed and stop.
if ! command -v dpkg-query >/dev/null; then
  echo "StarCompass I needs a C++20 compiler (g++ 12 or later), CMake 3.25 or later," >&2
  echo "make, ncursesw with its headers, the date library (date/tz.h) and the time-zone data (tzdata)." >&2
  if [ "${1:-run}" = test ]; then
    echo "Its tests also need GoogleTest and GoogleMock, Google Benchmark, tmux, clang with libFuzzer, dpkg-dev, xvfb, xterm and xdotool, and for the pictures xmllint, tidy, rsvg-convert, Chromium, pdftotext and the DejaVu fonts." >&2
  fi
  if [ "${1:-run}" = test ] || [ "${1:-run}" = web ]; then
    echo "The web page needs Emscripten and node with npm; its tests, Chromium." >&2
  fi
  echo "On Debian or Ubuntu, as root: apt-get install ${want[*]}" >&2
  echo "Elsewhere, install your system's packages of the same." >&2
  exit 1
fi

missing=()
for pkg in "${want[@]}"; do
  dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
done
[ ${#missing[@]} -eq 0 ] && exit 0
if [ "$(id -u)" -ne 0 ]; then
  echo "StarCompass I needs these Debian packages: ${missing[*]}" >&2
  echo "Install them with:  sudo apt-get install ${missing[*]}" >&2
  exit 1
fi
echo "Installing the Debian packages StarCompass I needs: ${missing[*]}" >&2
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq >&2
apt-get install -y -qq "${missing[@]}" >&2
