#!/usr/bin/env bash
# Ctrl+C, SIGTERM and SIGHUP end the program at once with the terminal
# restored (normal screen, cursor shown, tty modes back).
source "$(dirname "$0")/lib.sh"
program=$1 build_dir=$2

for ending in C-c TERM HUP; do
  term_start 80 25 "$build_dir" "$program"
  term_open_menu
  if [ "$ending" = C-c ]; then
    term_send C-c
  else
    kill -s "$ending" "$(term_program_pid)"
  fi
  term_wait_ended
  term_expect_restored
  term_stop
done
