#!/usr/bin/env bash
# User journeys in a real terminal: a whole horoscope for 1976 July 4 with
# every page compared with its golden page, R on the wheel, Q from pages of
# every kind, a second horoscope after "y", a birth in 2001 typed with all
# four year digits, Alt+X from the form, the information pages, and X from
# the menu.
source "$(dirname "$0")/lib.sh"
program=$1 build_dir=$2

term_start 80 25 "$build_dir" "$program"
term_open_menu

# The whole report, R on the wheel's second half, then "y" for the menu.
open_1976_report
for page in "${report_pages[@]}"; do
  term_wait_golden "$page"
  if [ "$page" = report_1976_wheel_lower ]; then
    term_send r
    term_wait_golden report_1976_wheel_upper
    term_send Space
    term_wait_golden report_1976_wheel_lower
  fi
  term_send Space
done
term_wait_text "Do you wish to do another Horoscope (enter Y or N)"
term_type y; term_send Enter
term_wait_text "$term_menu_text"

# Q (or q) from the header, a wheel half, a data page, a reading page and
# the table of aspects: each brings the menu back.
for stop in 0 2 4 7 11; do
  open_1976_report
  for ((i = 0; i < stop; i++)); do
    term_wait_golden "${report_pages[$i]}"
    term_send Space
  done
  term_wait_golden "${report_pages[$stop]}"
  if [ $((stop % 2)) = 0 ]; then term_send q; else term_send Q; fi
  term_wait_text "$term_menu_text"
done

# A second horoscope after these shows only its own bodies: each of the ten
# symbols stands once on the two wheel halves together (no boundary case).
term_send h
term_wait_text "Birth Data"
term_wait_settled
term_type 1; term_send Enter
term_type 12.00; term_send Enter
term_type 15; term_send Enter
term_type 3; term_send Enter
term_type 88; term_send Enter
term_type 51.5; term_send Enter
term_type 0.1; term_send Enter
term_type "Second Chart"
term_send M-c
term_wait_text "Second Chart"
term_send Space
term_wait_text "Press any key to continue   ( Q to Quit )"
upper=$(term_capture)
term_send Space
term_wait_text "Press R to repeat first half"
lower=$(term_capture)
for symbol in Me Ve Ma Ju Sa Ur Ne Pl Su Mo; do
  count=$(printf '%s\n%s\n' "$upper" "$lower" | sed -n '/Ascendant/d;/^ *[0-9]/d;p' | grep -o "\b$symbol\b" | wc -l)
  [ "$count" = 1 ] || term_fail "symbol $symbol appears $count times on the second chart's wheel"
done
term_send q
term_wait_text "$term_menu_text"

# A birth after 1999: Left twice from the decade digit reaches the century.
term_send h
term_wait_text "Birth Data"
term_wait_settled
term_type 2; term_send Enter
term_type 8.45; term_send Enter
term_type 15; term_send Enter
term_type 1; term_send Enter
term_send Left; term_send Left
term_type 2001; term_send Enter
term_type 40.7; term_send Enter
term_type 74; term_send Enter
term_type "Born in 2001"
term_send M-c
for page in report_2001_header report_2001_wheel_upper report_2001_wheel_lower report_2001_geocentric; do
  term_wait_golden "$page"
  term_send Space
done
term_wait_golden report_2001_heliocentric
term_send q
term_wait_text "$term_menu_text"

# The information pages, each page golden, and back to the menu.
for pages in "b background_1 background_2 background_3 background_4" \
  "g glossary_1 glossary_2 glossary_3" "n note_1 note_2" "l cities_1 cities_2 cities_3"; do
  set -- $pages
  term_send "$1"
  shift
  for page in "$@"; do
    term_wait_golden "$page"
    term_send Space
  done
  term_wait_text "$term_menu_text"
done

# X ends the program: status 0, the closing line, the terminal restored.
term_wait_settled
term_send x
term_wait_ended
term_shows "Thank you for using Orrery House software." || term_fail "no closing line"
term_shows "exit status 0;" || term_fail "exit status not 0"
term_expect_restored
term_stop

# Alt+X in the form ends the program without a report.
term_start 80 25 "$build_dir" "$program"
term_open_menu
term_send h
term_wait_text "Birth Data"
term_wait_settled
term_type 3
term_send M-x
term_wait_ended
term_shows "Thank you for using Orrery House software." || term_fail "no closing line after Alt+X"
term_lacks "Astrological Natal Horoscope" || term_fail "a report was shown after Alt+X"
term_expect_restored
term_stop

# "yes" at the closing question is not "y": the program ends.
term_start 80 25 "$build_dir" "$program"
term_open_menu
open_1976_report
for page in "${report_pages[@]}"; do
  term_wait_golden "$page"
  term_send Space
done
term_wait_text "Do you wish to do another Horoscope (enter Y or N)"
term_type yes; term_send Enter
term_wait_ended
term_shows "Thank you for using Orrery House software." || term_fail "no closing line after yes"
term_shows "exit status 0;" || term_fail "exit status not 0 after yes"
term_expect_restored
echo "journeys: all passed"
