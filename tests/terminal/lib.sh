# Helpers for the real-terminal tests: each test runs the program in a tmux
# window of its own tmux server, sends keys and reads the screen back.
#
#   source "$(dirname "$0")/lib.sh"
#   term_start 80 25 "$build_dir" "$program"   # the program in an 80x25 window
#   term_open_menu                             # past the splash and title screens
#   term_send x                                # tmux key names: Enter, Up, M-c, C-c
#   term_wait_text "Thank you"                 # or fail, showing the screen
#   term_wait_ended                            # the program has ended
#   term_expect_restored                       # normal screen, cursor, tty modes
#
# The program runs under a small wrapper that, once it ends, prints
# "exit status N; tty: <modes>" so a test can check both. Every wait polls
# the screen until its condition holds (or a time limit passes); nothing
# sleeps a fixed time. The server is killed when the test exits.

set -u

term_server="sc-$(basename "$0" .sh)-$$"
term_dir=$(mktemp -d)
term_target=test:0.0
term_menu_text="X to Exit the Program"
term_socket="${TMUX_TMPDIR:-/tmp}/tmux-$(id -u)/$term_server"
trap 'tmux -L "$term_server" kill-server 2>/dev/null; rm -rf "$term_dir" "$term_socket"' EXIT

cat >"$term_dir/tmux.conf" <<'EOF'
set -g status off
set -g remain-on-exit on
set -g history-limit 0
EOF

term_tmux() { tmux -L "$term_server" -f "$term_dir/tmux.conf" "$@"; }

# Prints the screen and the message, then ends the test.
term_fail() {
  echo "FAIL: $*" >&2
  echo "--- screen ($(term_info '#{pane_width}x#{pane_height}')) ---" >&2
  term_capture >&2
  echo "---" >&2
  exit 1
}

# Settings (NAME=value) the program gets on top of these, e.g. TERM=vt100.
term_env=()

# term_start WIDTH HEIGHT DIRECTORY COMMAND [ARG...]: runs the command in a
# WIDTHxHEIGHT window, in DIRECTORY, with TERM=xterm-256color, LANG=C.UTF-8
# and then the settings of term_env.
# Ctrl+C reaches the program alone: the wrapper survives it to report, then
# stays, since a pane that dies gets tmux's own last line (which scrolls).
term_start() {
  local width=$1 height=$2 directory=$3
  shift 3
  term_tmux new-session -d -s test -x "$width" -y "$height" -c "$directory" -- \
    env -u LC_ALL -u LC_CTYPE -u LC_MESSAGES -u ESCDELAY TERM=xterm-256color LANG=C.UTF-8 \
    "${term_env[@]}" bash -c 'trap : INT
      "$@"
      status=$?
      modes=$(stty -a | tr " ;" "\n\n" | grep -xE -- "-?(icanon|echo|isig|icrnl|opost)" | sort | tr "\n" " ")
      printf "\nexit status %s; tty: %s\n" "$status" "$modes"
      exec sleep 3600' wrapper "$@" ||
    term_fail "tmux could not start"
}

# term_start_shell WIDTH HEIGHT DIRECTORY: an interactive shell with job
# control (prompt "$ "), for tests that type commands such as "fg".
term_start_shell() {
  term_tmux new-session -d -s test -x "$1" -y "$2" -c "$3" -- \
    env -u LC_ALL -u LC_CTYPE -u ESCDELAY TERM=xterm-256color LANG=C.UTF-8 PS1='$ ' \
    bash --norc --noprofile -i || term_fail "tmux could not start"
  term_wait_text '$'
}

# Ends the session (and the program in it) so the next term_start begins
# afresh. A session started while the old server is still exiting can reach
# that server and fail ("server exited unexpectedly"): wait until it is gone.
term_stop() {
  local server tries=300
  server=$(term_tmux display-message -p '#{pid}' 2>/dev/null) || server=
  term_tmux kill-server 2>/dev/null || true
  while [ -n "$server" ] && kill -0 "$server" 2>/dev/null && [ $((tries -= 1)) -gt 0 ]; do
    sleep 0.01
  done
}

term_send() { term_tmux send-keys -t "$term_target" "$@"; }
term_type() { term_tmux send-keys -t "$term_target" -l "$1"; }
# Set when the program may draw with the terminal's line-drawing set (its
# locale is not UTF-8): the screen is then read with those cells as the
# characters they show, which tmux itself keeps as the set's letters.
term_line_drawing=
term_capture() {
  if [ -z "$term_line_drawing" ]; then
    term_tmux capture-pane -p -t "$term_target"
    return
  fi
  term_tmux capture-pane -e -p -t "$term_target" | perl -CSD -Mutf8 -pe '
    sub shown { my $run = shift; $run =~ tr/qxlkmjtuvwna0fg~yz{/─│┌┐└┘├┤┬┴┼▒█°±·≤≥π/; $run }
    s/\e\[[0-9;:]*m//g;
    s/\x0e([^\x0f]*)(?:\x0f|$)/shown($1)/ge'
}
term_info() { term_tmux display-message -p -t "$term_target" "$1"; }
term_resize() { term_tmux resize-window -t "$term_target" -x "$1" -y "$2"; }

# The process id of the program: the wrapper's child.
term_program_pid() { ps -o pid= --ppid "$(term_info '#{pane_pid}')" | head -n 1 | tr -d ' '; }

# term_wait_until DESCRIPTION COMMAND...: polls until the command succeeds.
term_wait_until() {
  local description=$1 tries=400  # 400 x 0.05 s: generous on a loaded machine
  shift
  while ! "$@"; do
    tries=$((tries - 1))
    [ "$tries" -gt 0 ] || term_fail "timed out waiting for $description"
    sleep 0.05
  done
}

term_shows() { term_capture | grep -qF -- "$1"; }
term_lacks() { ! term_shows "$1"; }
term_wait_text() { term_wait_until "\"$1\" on the screen" term_shows "$1"; }
term_wait_gone() { term_wait_until "\"$1\" to leave the screen" term_lacks "$1"; }

# Waits until two captures 0.1 s apart are the same.
term_settled() {
  local before
  before=$(term_capture)
  sleep 0.1
  [ "$before" = "$(term_capture)" ]
}
term_wait_settled() { term_wait_until "the screen to settle" term_settled; }

# Past the splash and title screens (each waits for a key) to the menu.
term_open_menu() {
  term_send Space Space
  term_wait_text "$term_menu_text"
  term_wait_settled
}

term_wait_ended() { term_wait_text "exit status "; }

# After the program ended: the normal screen is back, the cursor shows and
# the tty is in its usual modes again.
term_expect_restored() {
  [ "$(term_info '#{alternate_on}')" = 0 ] || term_fail "still on the alternate screen"
  [ "$(term_info '#{cursor_flag}')" = 1 ] || term_fail "cursor left hidden"
  term_shows "tty: echo icanon icrnl isig opost" || term_fail "tty modes not restored"
}

# --- golden pages -------------------------------------------------------------

term_golden_dir="$(cd "$(dirname "${BASH_SOURCE[0]}")/../golden" && pwd)"

# The pages of the 1976 report, in order, by golden name.
report_pages=(report_1976_header report_1976_wheel_upper report_1976_wheel_lower
  report_1976_geocentric report_1976_heliocentric report_1976_moonphase
  report2_1976_reading1 report2_1976_reading2 report2_1976_reading3
  report2_1976_ascendant report2_1976_pairs report2_1976_aspects report2_1976_houses)

stripped() { sed 's/ *$//'; }

term_matches_golden() { [ "$(term_capture | stripped)" = "$(stripped <"$term_golden_dir/$1.txt")" ]; }

term_wait_golden() {
  if ! (term_wait_until "page $1" term_matches_golden "$1") 2>/dev/null; then
    diff <(stripped <"$term_golden_dir/$1.txt") <(term_capture | stripped) >&2
    term_fail "the screen is not golden page $1"
  fi
}

# From the menu: H and the 1976 birth data typed into the form, which waits
# for Alt+C (or another of its keys).
term_fill_1976_form() {
  term_send h
  term_wait_text "Birth Data"
  term_wait_settled
  term_type 3; term_send Enter
  term_type 10.30; term_send Enter
  term_type 4; term_send Enter
  term_type 7; term_send Enter
  term_type 76; term_send Enter
  term_type 40; term_send Enter
  term_type 75; term_send Enter
  term_type "Independence Day"
}

open_1976_report() {
  term_fill_1976_form
  term_send M-c
}
