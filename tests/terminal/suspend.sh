#!/usr/bin/env bash
# Ctrl+Z gives the shell its screen back; "fg" brings the program back whole,
# and at the window's new size when it changed meanwhile.
source "$(dirname "$0")/lib.sh"
program=$1 build_dir=$2

term_start_shell 80 25 "$build_dir"
term_type "$(printf '%q' "$program")"
term_send Enter
term_open_menu
menu=$(term_capture)

term_send C-z
term_wait_text "Stopped"
[ "$(term_info '#{alternate_on}')" = 0 ] || term_fail "suspended on the alternate screen"
[ "$(term_info '#{cursor_flag}')" = 1 ] || term_fail "cursor hidden in the shell"
term_type fg
term_send Enter
term_wait_text "$term_menu_text"
term_wait_settled
[ "$(term_capture)" = "$menu" ] || term_fail "screen differs after fg"
[ "$(term_info '#{cursor_flag}')" = 0 ] || term_fail "the menu's hidden cursor shows after fg"

# Made smaller while stopped: the program sees it on resuming.
term_send C-z
term_wait_text "Stopped"
term_resize 79 24
term_type fg
term_send Enter
term_wait_text "StarCompass I needs 80x25; this window is 79x24"
term_resize 80 25
term_wait_text "$term_menu_text"
term_wait_settled
[ "$(term_capture)" = "$menu" ] || term_fail "screen differs after fg and a resize"

term_send x
term_wait_text "Thank you for using Orrery House software."
[ "$(term_info '#{alternate_on}')" = 0 ] || term_fail "still on the alternate screen"
