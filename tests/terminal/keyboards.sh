#!/usr/bin/env bash
# Alt+C and Alt+X as every keyboard sends them reach the entry form: Esc +
# letter, Esc then the letter at a person's pace, the letter with its eighth
# bit set as UTF-8 (xterm's default), CSI-u (kitty) and modifyOtherKeys
# (xterm); outside UTF-8 the 8-bit meta byte. Bytes that are no command
# (a Latin-1 byte in a UTF-8 locale, Esc alone) leave the form as it was;
# an accented letter, however slow, is typed into the name.
source "$(dirname "$0")/lib.sh"
program=$1 build_dir=$2

# Each way of sending Alt+C: tmux send-keys arguments.
alt_c_keys=("M-c" "-H c3 a3" "-H 1b 5b 39 39 3b 33 75" "-H 1b 5b 32 37 3b 33 3b 39 39 7e")

term_start 80 25 "$build_dir" "$program"
term_open_menu
for keys in "${alt_c_keys[@]}" "Escape, then c"; do
  term_fill_1976_form
  if [ "$keys" = "Escape, then c" ]; then
    term_send Escape
    term_wait_settled  # far longer than the Esc delay
    term_send c
  else
    term_send $keys
  fi
  (term_wait_golden report_1976_header) || term_fail "$keys did not compute the horoscope"
  term_send q
  term_wait_text "$term_menu_text"
done

# In the name field: "Jos", then "é" split across two reads well apart (a
# letter here, though xterm's default Alt+I sends the same bytes), a Latin-1
# "ø", Esc alone. None acts as a command; the form keeps what was typed.
term_send h
term_wait_text "Birth Data"
term_wait_settled
term_send Down Down Down Down Down Down Down
term_type Jos
term_send -H c3
term_wait_settled
term_send -H a9 f8
term_send Escape
term_wait_settled
term_shows "José " || term_fail "the typed name was lost, or é not taken as a letter"
term_lacks "Astrological Natal Horoscope" || term_fail "a stray byte computed the horoscope"
term_lacks "exit status" || term_fail "a stray byte ended the program"
term_type e
term_wait_text "Josée"
# Alt+X as xterm sends it by default ends the program from the form.
term_send -H c3 b8
term_wait_ended
term_shows "exit status 0;" || term_fail "Alt+X (eighth bit) did not end the program"
term_expect_restored
term_stop

# Outside UTF-8 a byte with the eighth bit set is the 8-bit meta form.
term_env=(LANG=C)
term_line_drawing=yes
term_start 80 25 "$build_dir" "$program"
term_open_menu
term_fill_1976_form
term_send -H e3
(term_wait_golden report_1976_header) || term_fail "the 8-bit meta Alt+C did not compute the horoscope"
term_send q
term_wait_text "$term_menu_text"
term_send h
term_wait_text "Birth Data"
term_send -H f8
term_wait_ended
term_shows "exit status 0;" || term_fail "the 8-bit meta Alt+X did not end the program"
term_expect_restored
echo "keyboards: all passed"
