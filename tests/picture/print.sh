#!/usr/bin/env bash
# The report page printed to PDF by headless Chromium, on A4 and on Letter:
# every table, and the wheel, whole on one sheet. The wheel rendered to PNG
# by rsvg-convert and by Chromium, at its own size.
# Usage: print.sh PROGRAM BUILD_DIR
set -euo pipefail
program=$1
work=$(cd "$2" && pwd)/picture-print
rm -rf "$work"
mkdir -p "$work"
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# Chromium as root needs no sandbox; a profile of its own, nothing fetched.
chromium_run() {
  local profile
  profile=$(mktemp -d "$work/profile.XXXXXX")
  timeout 120 chromium --headless --no-sandbox --disable-gpu --disable-quic --no-first-run \
    --disable-background-networking --disable-component-update --disable-sync \
    --user-data-dir="$profile" "$@" >"$work/chromium.log" 2>&1 || {
    cat "$work/chromium.log" >&2
    return 1
  }
  rm -rf "$profile"
}

# The page (1..) of the first line matching $2 and of the first line after
# it matching $3, in the text of a PDF ($1): they must be the same.
same_page() {
  local text=$1 first=$2 last=$3 what=$4 pages
  pages=$(awk -v first="$first" -v last="$last" '
    BEGIN { page = 1 }
    { page += gsub(/\f/, "") }
    start == 0 && $0 ~ first { start = page; next }
    start != 0 && $0 ~ last { print start, page; exit }' "$text")
  if [ -z "$pages" ]; then
    fail "$what: not found"
  elif [ "${pages% *}" != "${pages#* }" ]; then
    fail "$what: starts on page ${pages% *}, ends on page ${pages#* }"
  fi
}

# Width and height of a PNG, from its header.
png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{ print $1*16777216+$2*65536+$3*256+$4 "x" $5*16777216+$6*65536+$7*256+$8 }'; }

births=(
  "independence|--zone 3 --time 10.30 --day 4 --month 7 --year 1976 --lat 40 --lon 75 --name Independence"
  "stellium|--zone 1 --time 0.00 --day 5 --month 2 --year 1962 --lat 28.6 --lon -77.2 --name Stellium"
  "farnorth|--zone 1 --time 12.00 --day 21 --month 6 --year 1985 --lat 70 --lon -19 --name Far-North --theme dark"
)
for entry in "${births[@]}"; do
  name=${entry%%|*}
  # shellcheck disable=SC2086
  read -r -a options <<<"${entry#*|}"
  "$program" report --html "${options[@]}" -o "$work/$name.html"
  "$program" wheel "${options[@]}" -o "$work/$name.svg"
  for paper in Letter A4; do
    sed "s/@page { margin: 14mm; }/@page { size: $paper; margin: 14mm; }/" "$work/$name.html" \
      >"$work/$name-$paper.html"
    grep -q "size: $paper" "$work/$name-$paper.html" || fail "$name: no @page rule to set the paper"
    chromium_run --no-pdf-header-footer --print-to-pdf="$work/$name-$paper.pdf" \
      "file://$work/$name-$paper.html" || fail "$name $paper: Chromium did not print"
    pdftotext -layout "$work/$name-$paper.pdf" "$work/$name-$paper.txt" || continue
    text=$work/$name-$paper.txt
    same_page "$text" "^ *Geocentric positions" "^ *Pluto " "$name $paper: geocentric table"
    same_page "$text" "^ *Heliocentric values" "^ *Pluto " "$name $paper: heliocentric table"
    same_page "$text" "Moon +Merc +Venus" "^ *Neptune " "$name $paper: table of aspects"
    same_page "$text" "Conjunction 0°" "Opposition 180°" "$name $paper: key of the wheel"
    same_page "$text" "^ *Chart wheel" "Opposition 180°" "$name $paper: the wheel"
    if grep -q "Houses not meaningful" "$work/$name.html"; then
      grep -q "Houses not meaningful for latitudes > 66 degrees." "$text" ||
        fail "$name $paper: the houses notice is not printed"
    else
      same_page "$text" "Planets contained" "^ *12 " "$name $paper: table of houses"
    fi
    pages=$(pdfinfo "$work/$name-$paper.pdf" | awk '/^Pages:/ { print $2 }')
    [ "$pages" -ge 4 ] && [ "$pages" -le 10 ] || fail "$name $paper: $pages pages"
  done
  rsvg-convert "$work/$name.svg" -o "$work/$name-rsvg.png" || fail "$name: rsvg-convert failed"
  [ "$(png_size "$work/$name-rsvg.png")" = 900x1020 ] || fail "$name: rsvg PNG $(png_size "$work/$name-rsvg.png")"
  chromium_run --hide-scrollbars --window-size=900,1020 --screenshot="$work/$name-chromium.png" \
    "file://$work/$name.svg" || fail "$name: Chromium did not render the wheel"
  [ "$(png_size "$work/$name-chromium.png")" = 900x1020 ] || fail "$name: Chromium PNG size"
done
if [ "$failures" -ne 0 ]; then
  echo "$failures failures; the files are in $work" >&2
  exit 1
fi
echo "every table whole on a sheet, A4 and Letter; wheels rendered ($work)"
