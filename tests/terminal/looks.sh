#!/usr/bin/env bash
# How the screen is shown: the cursor only where the user types (the entry
# form, the closing question), never over the splash, title, menu or report
# pages; Ctrl+L repaints every cell; NO_COLOR gives the look of a terminal
# without colours: bold for bright, reverse for a background, no colour.
source "$(dirname "$0")/lib.sh"
program=$1 build_dir=$2

cursor_shown() { [ "$(term_info '#{cursor_flag}')" = 1 ]; }
expect_cursor() {  # shown|hidden WHERE
  if [ "$1" = shown ]; then cursor_shown || term_fail "no cursor on $2"; else
    ! cursor_shown || term_fail "a cursor over $2"; fi
}

term_start 80 25 "$build_dir" "$program"
term_wait_text "p r e s e n t s"
term_wait_settled
expect_cursor hidden "the splash"
term_send Space
term_wait_text "Press any key to begin"
term_wait_settled
expect_cursor hidden "the title"
term_send Space
term_wait_golden menu
expect_cursor hidden "the menu"

# Ctrl+L: whatever else wrote over the window, the screen comes back whole.
menu=$(term_capture)
printf 'written over by another program\n\n\n' >"$(term_info '#{pane_tty}')"
term_wait_text "written over by another program"
term_send C-l
term_wait_golden menu
[ "$(term_capture)" = "$menu" ] || term_fail "Ctrl+L did not repaint every cell"

term_fill_1976_form
expect_cursor shown "the entry form"
term_send M-c
term_wait_golden report_1976_header
expect_cursor hidden "a report page"
for page in "${report_pages[@]:1}"; do
  term_send Space
  term_wait_golden "$page"
done
term_send Space
term_wait_text "Do you wish to do another Horoscope (enter Y or N)"
term_type n
term_wait_settled
expect_cursor shown "the closing question"
term_send Enter
term_wait_ended
term_expect_restored
term_stop

# NO_COLOR: the menu (yellow on blue) in bold and reverse, and no colour sent.
term_env=(NO_COLOR=1)
term_start 80 25 "$build_dir" "$program"
term_open_menu
shown=$(term_tmux capture-pane -e -p -t "$term_target")
grep -qF $'\e[1;7m' <<<"$shown" || term_fail "NO_COLOR: the menu is not bold and reverse"
if grep -qP '\e\[(?:[0-9;]*;)?(?:3[0-8]|4[0-8]|9[0-7]|10[0-7])[;m]' <<<"$shown"; then
  term_fail "NO_COLOR: colours were sent"
fi
term_send x
term_wait_ended
term_expect_restored
echo "looks: all passed"
