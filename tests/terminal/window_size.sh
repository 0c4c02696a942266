#!/usr/bin/env bash
# A window below 80x25 shows the size it needs and drops the keys typed
# meanwhile; at 80x25 again the program is exactly where it was. X ends it with status 0
# and the terminal restored.
source "$(dirname "$0")/lib.sh"
program=$1 build_dir=$2

term_start 80 25 "$build_dir" "$program"
term_open_menu
menu=$(term_capture)

term_resize 79 24
term_wait_text "StarCompass I needs 80x25; this window is 79x24"
term_lacks "$term_menu_text" || term_fail "menu still drawn in a small window"
term_resize 80 25
term_wait_text "$term_menu_text"
term_wait_settled
[ "$(term_capture)" = "$menu" ] || term_fail "screen differs after growing back"

# Too short alone is too small as well. The message names the size needed,
# the size now and the way out. Keys typed meanwhile are dropped: once the
# window is big enough the menu is back, still waiting for its key.
term_resize 80 24
term_wait_text "StarCompass I needs 80x25; this window is 80x24."
term_shows "Enlarge it, or press Ctrl+C to quit." || term_fail "the way out is not named"
term_send x x x
term_resize 40 10
term_wait_text "this window is 40x10."
term_shows "StarCompass I needs 80x25;" || term_fail "size message lost"
term_resize 100 30
term_wait_text "$term_menu_text"
term_wait_settled
term_lacks "exit status" || term_fail "a key typed while the window was too small was acted on"
[ "$(term_capture | head -n 25 | cut -c1-80)" = "$menu" ] || term_fail "not the menu as it was"

# Narrower than a phrase: broken between words, no number cut.
term_resize 12 12
term_wait_text "this window"
for word in StarCompass needs 80x25\; "is 12x12." Ctrl+C; do
  term_shows "$word" || term_fail "\"$word\" not whole in a 12-column window"
done

term_resize 80 25
term_wait_text "$term_menu_text"
term_send x
term_wait_ended
term_shows "exit status 0;" || term_fail "X did not end the program with status 0"
term_shows "Thank you for using Orrery House software." || term_fail "no closing line on the normal screen"
term_expect_restored
term_stop

# Started in 80x24, the most common default: keys typed behind the message
# are dropped; grown, the window shows the splash, still waiting for its key.
term_start 80 24 "$build_dir" "$program"
term_wait_text "StarCompass I needs 80x25; this window is 80x24."
term_send Space Space x x x
term_wait_settled
term_resize 80 25
term_wait_text "p r e s e n t s"
term_wait_settled
term_lacks "exit status" || term_fail "keys typed behind the size message were acted on"
term_send Space
term_wait_text "Press any key to begin"
term_send Space
term_wait_text "$term_menu_text"
term_send x
term_wait_ended
term_shows "exit status 0;" || term_fail "not ended by x"
term_stop

# A tty that reports no size (a serial line): LINES and COLUMNS give it;
# with neither, the program says so and ends.
term_start_shell 80 25 "$build_dir"
term_type "stty rows 0 cols 0; LINES=25 COLUMNS=80 $(printf '%q' "$program"); echo \"status \$?\""
term_send Enter
term_open_menu
term_send x
term_wait_text "status 0"
term_type "stty rows 0 cols 0; env -u LINES -u COLUMNS $(printf '%q' "$program"); echo \"status \$?\""
term_send Enter
term_wait_text "status 1"
term_shows "starcompass: the terminal does not report its size; set LINES and COLUMNS" ||
  term_fail "no word on the missing size"
echo "window_size: all passed"
