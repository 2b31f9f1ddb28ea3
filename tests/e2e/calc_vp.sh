#!/usr/bin/env bash
# calc vp and calc vp-scale end to end: answers, refusals and exit codes, --stdin, and the four
# file formats of the printout.
set -euo pipefail
cli="$1"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export SWISSTEAMS_CONFIG="$tmp/settings.ini"
run() { "$cli" --data "$tmp/data" "$@"; }
fail() { echo "FAIL: $*" >&2; exit 1; }
expect() {  # expect "answer" args...
  local want="$1"; shift
  local got
  got=$(run "$@") || fail "$* exited $?"
  [[ "$got" == "$want" ]] || fail "$*: got '$got', want '$want'"
}
expect_refused() {  # expect_refused code "message" args...
  local code="$1" msg="$2"; shift 2
  local rc=0
  run "$@" >"$tmp/out" 2>"$tmp/err" || rc=$?
  [[ $rc == "$code" ]] || fail "$*: exit $rc, want $code"
  [[ -z "$msg" ]] || grep -qxF "$msg" "$tmp/err" || fail "$*: stderr $(cat "$tmp/err")"
}

expect "19.00 1.00" calc vp --scale 0 --boards 8 24
expect "8.00 12.00" calc vp --scale 0 --boards 8 -3
expect "25.00 1.00" calc vp --scale 2 --boards 16 70
expect "18.00 12.00" calc vp --scale 5 --boards 8 1
expect "19.93 0.07" calc vp --scale 6 --boards 16 59
expect "20.00 0.00" calc vp --boards 16 --scale 6 60
expect "9.00 1.00" calc vp --triple --scale 7 --boards 8 24
expect "0.00 0.00" calc vp --scale 3 --boards 8 29999
expect "-4.50 4.50" calc vp --bam --scale 7 --boards 8 -4.5

expect_refused 1 "No VP Scale Set" calc vp --scale 9 --boards 8 3
expect_refused 1 "" calc vp --triple --scale 4 --boards 8 3
expect_refused 2 "" calc vp --scale 0 --boards 8
expect_refused 2 "" calc vp --scale 0 8 3
expect_refused 2 "" calc vp --scale 0 --boards 300 3
expect_refused 2 "" calc vp --scale 0 --boards 8 x

got=$(printf 'vp --scale 0 --boards 4 21\nvp --scale 9 --boards 8 1\nvp --scale 6 --boards 8 -4\n' |
      run calc --stdin 2>/dev/null) && fail "--stdin with a refused line exited 0" || true
[[ "$got" == $'20.00 0.00\nERROR\n8.33 11.67' ]] || fail "--stdin gave '$got'"

expect_refused 1 "Pls specify Number of Boards per Match" calc vp-scale --scale 7 --boards 0
expect_refused 1 "VP Scales not applicable to Point A Board?" calc vp-scale --bam --scale 7 --boards 8
expect_refused 1 "No VP Scale Set" calc vp-scale --scale 8 --boards 8
expect_refused 2 "" calc vp-scale --scale 7 --boards 8 --format pdf

run calc vp-scale --scale 0 --boards 8 --short-set 4 >"$tmp/stdout.txt"
grep -q $'^0 - 20          + 30\r$' "$tmp/stdout.txt" || fail "text printout"
for f in text csv html xls; do
  run calc vp-scale --scale 7 --boards 16 --short-set 8 --format $f --out "$tmp/VPScale.$f"
  [[ -s "$tmp/VPScale.$f" ]] || fail "no $f file"
  [[ $(grep -c $'\r$' "$tmp/VPScale.$f") == $(wc -l <"$tmp/VPScale.$f") ]] || fail "$f line ends"
done
grep -q $'^Victory Point Scale\r$' "$tmp/VPScale.csv" || fail "csv title"
grep -q $'^10 - 10,0 - 1\r$' "$tmp/VPScale.csv" || fail "csv band"
grep -q '<th colspan=100%>Victory Point Scale</th>' "$tmp/VPScale.html" || fail "html title"
grep -q '<table border=1>' "$tmp/VPScale.xls" || fail "xls table"
run calc vp-scale --scale 7 --boards 16 --short-set 8 --format html | cmp - "$tmp/VPScale.html" ||
  fail "html on stdout differs from the file"
echo ok
