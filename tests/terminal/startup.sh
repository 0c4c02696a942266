#!/usr/bin/env bash
# Start-up and the menu in a real terminal: the splash is drawn, a key, the
# title, a key, the menu as its golden page; an arrow key and F1 leave it
# untouched; lower-case x ends with status 0. Then the same from a folder
# with no screen library anywhere near: blank pictures, a working menu, and
# after the end the places that were searched.
# Last, the console demo shows every code page 437 glyph as its Unicode
# character.
source "$(dirname "$0")/lib.sh"
program=$1 build_dir=$2

visible_characters() { term_capture | tr -d ' \n' | wc -m; }
term_menu_is_golden() { term_matches_golden menu; }

term_start 80 25 "$build_dir" "$program"
term_wait_text "p r e s e n t s"
term_wait_settled
[ "$(visible_characters)" -gt 400 ] || term_fail "the splash screen looks blank"
term_send Space
term_wait_text "Press any key to begin"
term_wait_settled
term_send Space
term_wait_until "the menu" term_menu_is_golden
term_send Up F1
term_wait_settled
term_menu_is_golden || term_fail "an arrow key or F1 changed the menu"
term_send x
term_wait_ended
term_shows "exit status 0;" || term_fail "exit status not 0 after x"
term_shows "Thank you for using Orrery House software." || term_fail "no closing line"
term_expect_restored
term_stop

# No library: the program copied to a folder of its own, started elsewhere.
lonely="$term_dir/lonely"
mkdir -p "$lonely/bin" "$lonely/cwd"
cp "$program" "$lonely/bin/starcompass"
# The first screens are blank but for one line at the foot saying where the
# library was looked for.
blank_but_the_notice() {
  [ -z "$(term_capture | head -n 24 | tr -d ' \n')" ] &&
    term_capture | sed -n 25p | grep -qF "starcmp1.slb not found in "
}
term_start 80 25 "$lonely/cwd" "$lonely/bin/starcompass"
term_wait_settled
blank_but_the_notice || term_fail "the splash screen without a library: $(term_capture)"
term_send Space
term_wait_settled
blank_but_the_notice || term_fail "the title screen without a library: $(term_capture)"
term_send Space
term_wait_until "the menu" term_menu_is_golden
term_send X
term_wait_ended
term_shows "exit status 0;" || term_fail "exit status not 0 without a library"
# After the end, stderr says where the library was looked for.
term_shows "starcmp1.slb not found; the pictures were left blank. Looked in:" ||
  term_fail "no word on the missing library"
for place in "$lonely/share/starcompass" "$lonely/bin" "$lonely/cwd (the current folder)"; do
  term_shows "  $place" || term_fail "the message does not name $place"
done
term_stop
# A file of that name that is no library is named as such.
echo "not a library" >"$lonely/cwd/starcmp1.slb"
term_start 80 25 "$lonely/cwd" "$lonely/bin/starcompass"
term_wait_text "starcmp1.slb is not a screen library; the pictures are blank"
term_send Space Space
term_wait_until "the menu" term_menu_is_golden
term_send X
term_wait_ended
term_shows "starcompass: starcmp1.slb is not a screen library; the pictures were left blank." ||
  term_fail "no word on the unusable library"
term_stop

# The glyphs as the terminal shows them equal the code page's characters.
term_start 80 25 "$build_dir" "$build_dir/consoledemo"
term_wait_text "Code page 437"
term_wait_settled
shown=$(term_capture | sed -n '10,25p' | sed 's/Code page 437, 0x01 to 0xFF//' | stripped)
term_send Space
term_wait_ended
expected=$(term_capture | grep -B17 'exit status' | head -n 16 | stripped)
[ "$shown" = "$expected" ] || term_fail "glyphs differ:
$shown
--- expected
$expected"
echo "startup: all passed"
