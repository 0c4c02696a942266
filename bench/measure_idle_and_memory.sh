#!/usr/bin/env bash
# Idle CPU and peak memory of the program in a real terminal (tmux, 80x25):
#   - CPU used while it waits for a key for 10 s, at the menu and then on the
#     entry form, from /proc/<pid>/stat (user + system clock ticks; aim
#     0.0%), with the scheduler's exact figure and the number of wake-ups
#     beside it (aim: at most 2 in each 10 s);
#   - peak resident memory (VmHWM; aim under 8 MB) after a whole report,
#     1976 July 4, 10.30 EDT, 40 N 75 W, walked page by page.
#
#   bench/measure_idle_and_memory.sh [PROGRAM [BUILD_DIR]]
#
# PROGRAM defaults to BUILD_DIR/starcompass, BUILD_DIR to build-release/ of this
# checkout (the program runs there, beside its screen library).
here=$(cd "$(dirname "$0")" && pwd)
build_dir=$(cd "${2:-$here/../build-release}" && pwd) || exit 1
program=$(realpath -- "${1:-$build_dir/starcompass}")
[ -x "$program" ] || { echo "no program at $program" >&2; exit 1; }
source "$here/../tests/terminal/lib.sh"

idle_seconds=10
ticks_per_second=$(getconf CLK_TCK)

# User + system clock ticks of the process.
cpu_ticks() { awk '{ sub(/^.*\) /, ""); print $12 + $13 }' "/proc/$1/stat"; }
# Nanoseconds on a CPU, all threads together.
cpu_nanoseconds() { cat /proc/"$1"/task/*/schedstat | awk '{ sum += $1 } END { print sum }'; }
# Voluntary plus involuntary context switches: how often it woke up.
switches() { awk '/ctxt_switches/ { sum += $2 } END { print sum }' "/proc/$1/status"; }
status_kb() { awk -v key="$2:" '$1 == key { print $2 }' "/proc/$1/status"; }

# Sends a key and waits until the screen has changed and come to rest.
step() {
  local before
  before=$(term_capture)
  term_send "$@"
  term_wait_until "the screen to change" eval '[ "$(term_capture)" != "$before" ]'
  term_wait_settled
}

term_start 80 25 "$build_dir" "$program"
term_open_menu
pid=$(term_program_pid)
[ -n "$pid" ] || term_fail "program not found"

# measure_idle PLACE: CPU and wake-ups over idle_seconds without a key.
measure_idle() {
  local ticks_before ns_before switches_before ticks ns wakeups
  ticks_before=$(cpu_ticks "$pid")
  ns_before=$(cpu_nanoseconds "$pid")
  switches_before=$(switches "$pid")
  sleep "$idle_seconds"
  ticks=$(($(cpu_ticks "$pid") - ticks_before))
  ns=$(($(cpu_nanoseconds "$pid") - ns_before))
  wakeups=$(($(switches "$pid") - switches_before))
  awk -v place="$1" -v ticks="$ticks" -v hz="$ticks_per_second" -v ns="$ns" -v s="$idle_seconds" \
    -v wakeups="$wakeups" 'BEGIN {
    printf "idle CPU %s over %d s: %d clock ticks (1/%d s) = %.1f%% of a core\n", place, s, ticks, hz, 100 * ticks / hz / s
    printf "  scheduler time: %.3f ms = %.4f%%; %d wake-ups (%.1f per second)\n", ns / 1e6, 100 * ns / 1e9 / s, wakeups, wakeups / s
  }'
}

measure_idle "at the menu"
rss_at_menu=$(status_kb "$pid" VmRSS)

# The whole report, then "y" for the menu again: the process must still run
# to be measured.
step h
term_wait_text "Birth Data"
measure_idle "on the entry form"
for field in 3 10.30 4 7 76 40 75; do
  term_type "$field"
  term_send Enter
done
term_type "Independence Day"
step M-c
pages=1
until term_shows "Do you wish to do another Horoscope"; do
  [ "$pages" -lt 30 ] || term_fail "the report did not end"
  step Space
  pages=$((pages + 1))
done
term_type y
term_send Enter
term_wait_text "$term_menu_text"
peak_kb=$(status_kb "$pid" VmHWM)
term_send x
term_wait_ended

awk -v rss="$rss_at_menu" -v peak="$peak_kb" -v pages="$pages" 'BEGIN {
  printf "resident memory at the menu: %.2f MB\n", rss / 1024
  printf "peak resident memory (VmHWM) after a report of %d pages: %.2f MB\n", pages, peak / 1024
}'
