#!/usr/bin/env bash
# The command line as a user's shell runs it: the locale decides UTF-8 or
# plain characters, exit statuses, the streams each text goes to, a batch in
# a pipe; and the program alone still wants a terminal.
set -u
program=$1
golden_dir="$(cd "$(dirname "$0")/../golden" && pwd)"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

birth=(--zone 3 --time 10.30 --day 4 --month 7 --year 1976 --lat 40 --lon 75 --name "Independence Day")
run() { env -u LC_ALL -u LC_CTYPE "$@" >"$work/out" 2>"$work/err"; echo $? >"$work/status"; }
status() { cat "$work/status"; }

run LANG=C.UTF-8 "$program" --version
[ "$(status)" = 0 ] && grep -q '^StarCompass I ' "$work/out" || fail "--version"

run LANG=C.UTF-8 "$program" report "${birth[@]}"
[ "$(status)" = 0 ] || fail "report: status $(status)"
[ "$(grep -c $'^\f$' "$work/out")" = 12 ] || fail "report: not 13 pages"
sed 's/ *$//' "$golden_dir/report_1976_wheel_upper.txt" >"$work/wheel"
awk 'BEGIN { RS = "\f\n" } NR == 2 { printf "%s", $0 }' "$work/out" >"$work/page2"
cmp -s "$work/wheel" "$work/page2" || fail "report: the wheel's first half differs from its golden page"

run LANG=C "$program" report "${birth[@]}"
[ "$(status)" = 0 ] || fail "report in LANG=C: status $(status)"
if LC_ALL=C grep -q $'[\x80-\xff]' "$work/out"; then fail "report in LANG=C: bytes outside ASCII"; fi
grep -q '^ Co=Conjunction(0o)' "$work/out" || fail "report in LANG=C: no plain degree sign"

run LANG=C.UTF-8 "$program" chart "${birth[@]}" --lat 40.123
[ "$(status)" = 2 ] || fail "too long a value: status $(status)"
[ -s "$work/out" ] && fail "too long a value: something on stdout"
[ "$(wc -l <"$work/err")" = 2 ] || fail "too long a value: not two lines on stderr"

printf 'zone,time,day,month,year,lat,lon,name\nnot a birth\n3,10.30,4,7,1976,40,75,"Smith, Ann"\n' |
  env LANG=C.UTF-8 "$program" chart --batch >"$work/out" 2>"$work/err"
[ $? = 1 ] || fail "batch with a bad line: status not 1"
[ "$(wc -l <"$work/out")" = 1 ] && grep -q '^{"name":"Smith, Ann",' "$work/out" || fail "batch: JSON line"
grep -q '^starcompass: line 2: ' "$work/err" || fail "batch: the bad line not named"

run LANG=C.UTF-8 "$program" </dev/null
[ "$(status)" = 1 ] || fail "the program alone without a terminal: status $(status)"
[ -s "$work/out" ] && fail "the program alone without a terminal: something on stdout"

[ "$failures" = 0 ]
