#!/usr/bin/env bash
# Saved births in a real terminal: a birth typed and saved with Alt+S, the
# program ended and started again, the birth opened from the list (Esc O,
# typed filter, Enter) and computed: the same pages as when it was typed.
source "$(dirname "$0")/lib.sh"
program=$1 build_dir=$2
data=$term_dir/data
term_env=(XDG_DATA_HOME="$data")

term_start 80 25 "$build_dir" "$program"
term_open_menu
term_fill_1976_form
term_send M-s
term_wait_text 'Saved "Independence Day".'
term_send M-x
term_wait_ended
term_stop
[ "$(XDG_DATA_HOME=$data "$program" births | tail -n 1)" = \
  "Independence Day      3     10.30  4   7     1976   40     75" ] ||
  term_fail "births does not list the birth saved"

term_start 80 25 "$build_dir" "$program"
term_open_menu
term_send h
term_wait_text "Birth Data"
term_wait_settled
term_send Escape; term_send o
term_wait_text "Saved births"
term_type ind
term_wait_text "Name holds: ind"
term_wait_text "1 of 1 birth"
term_send Enter
term_wait_gone "Saved births"
term_wait_text "Independence Day"
term_send M-c
for page in "${report_pages[@]}"; do
  term_wait_golden "$page"
  term_send Space
done
term_wait_text "Do you wish to do another Horoscope (enter Y or N)"
term_type n; term_send Enter
term_wait_ended

# Outside UTF-8 the list is drawn with the terminal's line-drawing set.
term_stop
term_env=(XDG_DATA_HOME="$data" LANG=C)
term_line_drawing=1
term_start 80 25 "$build_dir" "$program"
term_open_menu
term_send h
term_wait_text "Birth Data"
term_wait_settled
term_send M-o
term_wait_text "┌─ Saved births ─"
term_wait_text "│ Independence Day     4.7.1976    10.30  40     75      3"
term_send Escape
term_wait_gone "Saved births"
term_send M-x
term_wait_ended
echo "births: saved, opened after a restart, the same pages"
