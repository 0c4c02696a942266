#!/usr/bin/env bash
# A window below 80x25 shows the size it needs and holds keys back; at
# 80x25 again the program is exactly where it was. X ends it with status 0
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

# Too short alone is too small as well; the x typed now must wait. The next
# resize is handled after the x has arrived, so once it shows, the x was held.
term_resize 80 24
term_wait_text "StarCompass I needs 80x25; this window is 80x24"
term_send x
term_resize 40 10
term_wait_text "this window is 40x10"
term_shows "StarCompass I needs 80x25;" || term_fail "size message lost"
term_lacks "exit status" || term_fail "a key was taken while the window was too small"

term_resize 100 30
term_wait_ended
term_shows "exit status 0;" || term_fail "X did not end the program with status 0"
term_shows "Thank you for using Orrery House software." || term_fail "no closing line on the normal screen"
term_expect_restored
