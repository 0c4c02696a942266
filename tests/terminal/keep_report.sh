#!/usr/bin/env bash
# Alt+W on the report's pages in a real terminal: the web page written into
# the program's folder and named on the prompt line; Esc, then W does the
# same after its hint; the report then goes on as before. The page written
# is a whole report with its wheel.
source "$(dirname "$0")/lib.sh"
program=$1

folder=$(mktemp -d)
trap 'tmux -L "$term_server" kill-server 2>/dev/null; rm -rf "$term_dir" "$term_socket" "$folder"' EXIT
# The program finds its screens beside itself; it runs in a folder of its own.
term_start 80 25 "$folder" "$program"
term_open_menu
open_1976_report
term_wait_text "Press any key to get first half of chart"
term_send M-w
file=starcompass-Independence-Day-1976-07-04.html
# The whole path when it fits the line, else the name in "this folder".
term_wait_text "The report is in "
term_shows "$file" || term_fail "the line does not name $file"
term_lacks "Press any key to get first half of chart" || term_fail "the prompt is still there"
[ -s "$folder/$file" ] || term_fail "no file $file"
grep -q '<svg xmlns="http://www.w3.org/2000/svg"' "$folder/$file" || term_fail "no wheel in $file"
grep -q 'Table of Houses' "$folder/$file" || term_fail "not the whole report in $file"

# The page stays until a key; the next page is the wheel as always.
term_send Space
term_wait_text "270*Deg."

# Esc first says what W does, then W writes a second file, never over the first.
term_send Escape
term_wait_text "Esc: W keeps the whole report in a file"
term_send w
term_wait_text "starcompass-Independence-Day-1976-07-04-2.html"
[ -s "$folder/starcompass-Independence-Day-1976-07-04-2.html" ] || term_fail "no second file"
term_send q
term_wait_text "$term_menu_text"
term_send x
term_wait_ended
echo "Alt+W and Esc, then W write the report and say where"
