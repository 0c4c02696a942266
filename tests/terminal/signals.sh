#!/usr/bin/env bash
# Ctrl+C, and every signal whose default action would end the program, end
# it at once with status 128 + the signal and the terminal restored (normal
# screen, cursor shown, tty modes back).
source "$(dirname "$0")/lib.sh"
program=$1 build_dir=$2

for ending in C-c TERM HUP PIPE USR1 USR2 ALRM XCPU XFSZ VTALRM PROF; do
  term_start 80 25 "$build_dir" "$program"
  term_open_menu
  if [ "$ending" = C-c ]; then
    term_send C-c
    number=$(kill -l INT)
  else
    kill -s "$ending" "$(term_program_pid)"
    number=$(kill -l "$ending")
  fi
  term_wait_ended
  term_shows "exit status $((128 + number));" || term_fail "$ending: not ended as by SIGTERM"
  term_expect_restored
  term_stop
done
echo "signals: all passed"
