#!/usr/bin/env bash
# xterm as it comes, in a UTF-8 locale, on a virtual X display: its Alt
# sends the letter with the eighth bit set, as UTF-8, the same bytes as an
# accented letter, until the program asks it to send Esc first. A blank zone
# is refused; "2001" typed straight into the year and "José Müller" into
# the name reach the report; Alt+C computes the horoscope from the name field
# and Alt+X ends the program from the form, with status 0 and xterm's own
# Alt setting put back.
set -u
program=$(realpath "$1") build_dir=$2
dir=$(mktemp -d)
server=
cleanup() {
  [ -n "$server" ] && kill "$server" 2>/dev/null
  rm -rf "$dir"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  echo "--- the end of what the program wrote ---" >&2
  tail -c 600 "$dir/output" 2>/dev/null | cat -v >&2
  exit 1
}
wait_until() {  # DESCRIPTION COMMAND...: polls, 20 s at most
  local description=$1 tries=400
  shift
  until "$@"; do
    tries=$((tries - 1))
    [ "$tries" -gt 0 ] || fail "timed out waiting for $description"
    sleep 0.05
  done
}
# xdotool types a letter the keyboard has no key for by lending it a spare
# key for an instant; on a busy machine xterm may read the key press after
# the loan ended, and the letter never reaches the program. Such a letter is
# typed until the form shows it (three tries at most); the report below
# still checks the whole name as the program kept it.
occurrences() { grep -aoF -- "$1" "$dir/output" 2>/dev/null | wc -l; }
type_letter() {
  local letter=$1 before try tries
  if [[ $letter == [[:ascii:]] ]]; then
    LC_ALL=C.UTF-8 xdotool type -- "$letter"
    return
  fi
  before=$(occurrences "$letter")
  for try in 1 2 3; do
    [ "$try" -gt 1 ] && echo "xterm: '$letter' did not arrive, typed again" >&2
    LC_ALL=C.UTF-8 xdotool type -- "$letter"
    for ((tries = 60; tries > 0; tries--)); do
      [ "$(occurrences "$letter")" -gt "$before" ] && return 0
      sleep 0.05
    done
  done
  fail "xdotool could not type '$letter'"
}
type_text() {  # TEXT, letter by letter, in UTF-8 whatever the caller's locale
  local LC_ALL=C.UTF-8 text=$1 i
  for ((i = 0; i < ${#text}; i++)); do type_letter "${text:i:1}"; done
}
wrote() { grep -aqF -- "$1" "$dir/output" 2>/dev/null; }
# The program has drawn its screen and waits: the log stops growing. (The
# log holds what the program wrote, cell runs and cursor moves, so text is
# looked for only where a page is written whole.)
log_size() { stat -c %s "$dir/output" 2>/dev/null || echo 0; }
quiet() {
  local before
  before=$(log_size)
  sleep 0.3
  [ "$before" -gt 0 ] && [ "$before" = "$(log_size)" ]
}

# A display of its own: the X server picks a free number and tells it. On a
# busy machine it may take long to start, or give up; it is given a minute
# and three tries, and must answer a client before it counts as started.
start_x_server() {
  local try tries
  for try in 1 2 3; do
    : >"$dir/display"
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$dir/display" 2>"$dir/xvfb.log" &
    server=$!
    for ((tries = 1200; tries > 0; tries--)); do
      if [ -s "$dir/display" ] &&
        DISPLAY=":$(cat "$dir/display")" xdotool getdisplaygeometry >/dev/null 2>&1; then
        export DISPLAY=":$(cat "$dir/display")"
        return 0
      fi
      kill -0 "$server" 2>/dev/null || break
      sleep 0.05
    done
    kill "$server" 2>/dev/null
    wait "$server" 2>/dev/null
    server=
    echo "xterm: the X server did not start (try $try): $(tail -n 3 "$dir/xvfb.log")" >&2
  done
  fail "the X server did not start in three tries"
}
start_x_server

cd "$build_dir" || fail "no build folder"
env -u LC_ALL -u LC_CTYPE -u ESCDELAY LANG=C.UTF-8 \
  xterm -geometry 80x25 -l -lf "$dir/output" -e sh -c '"$1"; echo "exit status $?" >"$2"' \
  wrapper "$program" "$dir/status" &
window=
find_window() { window=$(xdotool search --onlyvisible --class xterm 2>/dev/null | head -n 1); [ -n "$window" ]; }
wait_until "the xterm window" find_window
xdotool windowfocus --sync "$window"

wait_until "the splash" quiet
xdotool key space
wait_until "the title" quiet
xdotool key space
wait_until "the menu" quiet
xdotool key h
wait_until "the entry form" quiet
wrote $'\e[?1036;1039s\e[?1036;1039h' || fail "xterm not asked to send Esc for Alt"
# Alt+C on the blank form: refused, the cursor stays on the form.
xdotool key alt+c
wait_until "the blank zone refused" wrote "Time zone code: must be a code from 1 to 9"
for field in 3 10.30 4 7 2001 40 75; do
  xdotool type "$field"
  xdotool key Return
done
type_text "José Müllerx"
xdotool key BackSpace
xdotool key alt+c
wait_until "the report after Alt+C" wrote "Press any key to get first half of chart"
wrote "Astrological Natal Horoscope for José Müller" || fail "not the name as typed"
wrote "Birthdate =  4  July  2001  @ 10:30 EDT" || fail "not the year typed"
xdotool key q
wait_until "the menu" quiet
xdotool key h
wait_until "the entry form" quiet
for field in 3 10.30 4 7 76 40 75; do
  xdotool type "$field"
  xdotool key Return
done
xdotool type "Xterm"
xdotool key alt+c
wait_until "the report after Alt+C" wrote "The ascendant is at 160.2 degrees"
xdotool key q
wait_until "the menu" quiet
xdotool key h
wait_until "the entry form" quiet
xdotool key alt+x
wait_until "the program to end after Alt+X" test -s "$dir/status"
grep -qx "exit status 0" "$dir/status" || fail "$(cat "$dir/status") after Alt+X"
wrote $'\e[?1036;1039r' || fail "xterm's Alt setting not put back"
echo "xterm: passed"
