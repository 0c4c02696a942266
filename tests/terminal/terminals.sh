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
# A terminal the program refuses gets its modes back as they were: ncurses
# has already taken echo and line editing away when the lack shows.
for setting in TERM=dumb TERM=no-such-terminal; do
  term_env=("$setting")
  term_line_drawing=
  term_start 80 25 "$build_dir" "$program"
  term_wait_ended
  term_shows "(TERM) is unknown or cannot place" || term_fail "$setting: no word on the terminal"
  term_shows "exit status 1;" || term_fail "$setting: exit status not 1"
  term_shows "tty: echo icanon icrnl isig opost" || term_fail "$setting: tty modes not restored"
  term_stop
done
# Ctrl+S and Ctrl+Q are no flow control: the screen goes on answering keys.
term_env=()
term_start 80 25 "$build_dir" "$program"
term_wait_text "p r e s e n t s"
term_send C-s Space Space
term_wait_golden menu
term_send C-q x
term_wait_ended
term_stop
# Without an alternate screen (vt100) the last screen stays: the closing
# line comes whole on a line of its own below it, then the shell's prompt.
term_env=()
term_line_drawing=
term_start_shell 80 25 "$build_dir"
term_type "TERM=vt100 $(printf '%q' "$program")"
term_send Enter
term_open_menu
term_send h
term_wait_text "Birth Data"
term_wait_settled
term_send M-x
term_wait_text "Thank you for using Orrery House software."
term_wait_settled
last_lines=$(term_capture | grep -v '^$' | tail -n 3)
expected="  Alt+C/Esc C Compute  Alt+P/Esc P Find place  Alt+X/Esc X End  Enter ←↑→↓ Move
 Thank you for using Orrery House software.
\$"
[ "$last_lines" = "$expected" ] || term_fail "not the form's last row, the closing line, the prompt:
$last_lines"
echo "terminals: all passed"
