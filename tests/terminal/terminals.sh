#!/usr/bin/env bash
# The whole journey on many kinds of terminal: the menu, the form, every
# page of the 1976 report as its golden page, the closing question, the menu
# again and X; the terminal restored afterwards. Terminal types with and
# without colour, alternate screen or size in terminfo (linux), and a locale
# that is not UTF-8, where the terminal's line-drawing set draws the boxes
# and the degree signs.
source "$(dirname "$0")/lib.sh"
program=$1 build_dir=$2

for setting in TERM=xterm-256color TERM=xterm TERM=screen TERM=tmux-256color TERM=linux \
  TERM=vt100 TERM=xterm-mono LANG=C; do
  term_env=("$setting")
  term_line_drawing=
  [ "$setting" = LANG=C ] && term_line_drawing=yes
  term_start 80 25 "$build_dir" "$program"
  term_send Space Space
  term_wait_golden menu
  term_fill_1976_form
  # Outside UTF-8 the boxes come from the line-drawing set: single lines.
  if [ -n "$term_line_drawing" ]; then
    term_shows "   ┌───────────" || term_fail "$setting: no line-drawing corner"
    term_shows "─── Birth Data ───" || term_fail "$setting: no line-drawing line"
    term_shows "1 to 9 ──>" || term_fail "$setting: the zone arrow's line or its plain head"
  fi
  term_send M-c
  for page in "${report_pages[@]}"; do
    term_wait_golden "$page"
    term_send Space
  done
  term_wait_text "Do you wish to do another Horoscope (enter Y or N)"
  term_type y; term_send Enter
  term_wait_golden menu
  term_send x
  term_wait_ended
  term_shows "Thank you for using Orrery House software." || term_fail "$setting: no closing line"
  term_shows "exit status 0;" || term_fail "$setting: exit status not 0"
  term_expect_restored
  term_stop
  echo "$setting: passed"
done
echo "terminals: all passed"
