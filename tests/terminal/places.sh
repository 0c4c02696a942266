#!/usr/bin/env bash
# A birth anywhere, in a real terminal: Alt+P finds Paris on the form, the
# town's coordinates and zone fill it, the report's header shows CEST, and
# the pages are those the command line gives for the same birth. Esc P
# opens the finder too and Esc closes it; a clock time that came twice is
# asked about and taken as answered.
source "$(dirname "$0")/lib.sh"
program=$1 build_dir=$2

term_start 80 25 "$build_dir" "$program"
term_open_menu
term_send h
term_wait_text "Birth Data"
term_wait_settled

# Esc, then P: the finder; Esc again closes it and the form is as it was.
form=$(term_capture)
term_send Escape
term_type p
term_wait_text "Find a place"
term_send Escape
term_wait_gone "Find a place"
[ "$(term_capture)" = "$form" ] || term_fail "the form changed under a cancelled finder"

# Alt+P, "paris": Paris, France first; Down and Up move, Enter takes it.
term_send M-p
term_wait_text "Find a place"
term_type paris
term_wait_text "Paris, FR"
term_send Down Up Enter
term_wait_text "Place Paris, FR   Zone Europe/Paris"
term_shows "0  Paris" || term_fail "the Zones box does not list the place as code 0"
term_shows "Latitude ....................   48.85" || term_fail "latitude not filled"
term_shows "Longitude ...................   -2.35" || term_fail "longitude not filled"

term_send Enter
term_type 10.30; term_send Enter
term_type 4; term_send Enter
term_type 7; term_send Enter
term_type 76; term_send Enter Enter Enter
term_type "Paris Journey"
term_send M-c
term_wait_text "@ 10:30 CEST"
term_wait_settled
# Every page as the command line writes it for the same birth.
report=$("$program" report --place Paris --time 10.30 --day 4 --month 7 --year 1976 \
  --name "Paris Journey")
page=1
while :; do
  expected=$(printf '%s\n' "$report" | awk -v page="$page" 'BEGIN { RS = "\f\n" } NR == page')
  [ -n "$expected" ] || break
  if ! (term_wait_until "page $page" \
    bash -c '[ "$(tmux -L "$0" -f "$1" capture-pane -p -t "$2" | sed "s/ *\$//")" = "$3" ]' \
    "$term_server" "$term_dir/tmux.conf" "$term_target" "$(printf '%s\n' "$expected" | stripped)") \
    2>/dev/null; then
    diff <(printf '%s\n' "$expected" | stripped) <(term_capture | stripped) >&2
    term_fail "page $page is not the command line's"
  fi
  term_send Space
  page=$((page + 1))
done
[ "$page" -gt 10 ] || term_fail "only $((page - 1)) pages compared"
term_wait_text "Do you wish to do another Horoscope (enter Y or N)"
term_type y; term_send Enter
term_wait_text "$term_menu_text"

# 2:30 on 25 September 1983 came twice in Paris: the form asks, 2 takes CET.
term_send h
term_wait_text "Birth Data"
term_wait_settled
term_send M-p
term_wait_text "Find a place"
term_type paris
term_wait_text "Paris, FR"
term_send Enter
term_wait_text "Place Paris, FR"
term_send Enter
term_type 2.30; term_send Enter
term_type 25; term_send Enter
term_type 9; term_send Enter
term_type 83
term_send M-c
term_wait_text "2:30 happened twice in Europe/Paris on 25 September 1983"
term_shows "The first (CEST) or the second (CET)? Press 1 or 2" ||
  term_fail "the form does not say how to choose"
term_type 2
term_wait_text "@ 2:30 CET"
term_send q
term_wait_text "$term_menu_text"
term_send x
term_wait_ended
term_stop

# A program without its zone reader says so for a zone by name, and the
# zone codes and everything else go on.
mkdir -p "$term_dir/alone"
cp "$program" "$term_dir/alone/starcompass"
alone=$term_dir/alone/starcompass
status=0
error=$(STARCOMPASS_ZONES= "$alone" chart --tz Europe/Paris --lat 48.85 --lon -2.35 --time 10.30 \
  --day 4 --month 7 --year 1976 2>&1 >/dev/null) || status=$?
[ "$status" = 1 ] || term_fail "exit status $status without the zone reader"
[ "$error" = "starcompass: time zones by name cannot be read: starcompass-zones.so was not found beside the program (is the package libdate-tz3 installed?)" ] ||
  term_fail "without the zone reader: $error"
"$alone" chart --zone 3 --lat 40 --lon 75 --time 10.30 --day 4 --month 7 --year 1976 |
  grep -qF '"julianDay":2442964.104166' || term_fail "zone codes need no zone reader"
echo "places: all passed"
