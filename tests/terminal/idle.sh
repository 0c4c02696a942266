#!/usr/bin/env bash
# Waiting for a key costs nothing: at the menu and on the entry form the
# program sleeps until a key comes, not waking up again and again to look.
# Its context switches (each one a wake-up) are counted over 2 s of quiet.
# A lone Esc, held a moment in case a sequence follows, still wakes it: Esc
# passes the splash and the title screens.
source "$(dirname "$0")/lib.sh"
program=$1 build_dir=$2
quiet_seconds=2

switches() { awk '/ctxt_switches/ { sum += $2 } END { print sum }' "/proc/$1/status"; }

# expect_asleep PLACE: at most one wake-up over the quiet time.
expect_asleep() {
  local before after
  before=$(switches "$pid")
  sleep "$quiet_seconds"
  after=$(switches "$pid")
  [ $((after - before)) -le 1 ] ||
    term_fail "woke up $((after - before)) times in ${quiet_seconds} s $1 without a key"
}

term_start 80 25 "$build_dir" "$program"
term_wait_text "p r e s e n t s"
term_wait_settled
term_send Escape
term_wait_text "Press any key to begin"
term_wait_settled
term_send Escape
term_wait_text "$term_menu_text"
term_wait_settled
pid=$(term_program_pid)
[ -n "$pid" ] || term_fail "program not found"
expect_asleep "at the menu"

term_send h
term_wait_text "Birth Data"
term_wait_settled
expect_asleep "on the entry form"
echo "idle: all passed"
