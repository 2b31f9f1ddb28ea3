#!/usr/bin/env bash
# Match results from the command line: an event taking match VPs, results entered by team (with
# the confirmation answered, refused, cancelled or split), the round's grid, the ranking they
# make; then an event taking match IMPs.
set -euo pipefail
cli="$1"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
export SWISSTEAMS_CONFIG="$tmp/settings.ini"

fail() { echo "FAIL: $*" >&2; exit 1; }
check() {  # check NAME EXPECTED ACTUAL
  if [[ "$2" != "$3" ]]; then
    echo "FAIL: $1"
    diff <(printf '%s\n' "$2") <(printf '%s\n' "$3") || true
    exit 1
  fi
}
# expect CODE ARGS...: runs the program on the temporary folder, output in $tmp/out and $tmp/err.
expect() {
  local want="$1"; shift
  local rc=0
  "$cli" --data "$tmp/data" "$@" >"$tmp/out" 2>"$tmp/err" </dev/null || rc=$?
  [ "$rc" -eq "$want" ] || { cat "$tmp/err" >&2; fail "$* exited $rc, expected $want"; }
}

if ! "$cli" event --help 2>/dev/null | grep -qE '^ +create '; then
  echo "SKIP: this build has no 'event create' to set up an event"
  exit 0
fi

# Two tables, SBU scale (fixed, half VPs), 8 boards, match VPs entered.
expect 0 --yes event create --name Captains --date 01/02/2026 --rounds 3 --board-set 8 \
  --section A/B:2 --results vps --vp-scale 1
vps="$(cat "$tmp/out")"
expect 0 --yes draw "$vps"
expect 0 results "$vps" --round 1
check "round 1 drawn" "A-B|1|1|2||
A-B|2|3|4||
A-B|3|0|0||
Awaiting=2" "$(cat "$tmp/out")"

expect 5 result "$vps" --round 1 --team 1 --result 12.5
grep -q "TEAM  1      VPs = 12.5     Total = 12.5" "$tmp/err" || fail "question: $(cat "$tmp/err")"
expect 1 --no result "$vps" --round 1 --team 1 --result 12.5
expect 1 --yes result "$vps" --round 1 --team 1 --result 12.3
grep -qx "VPs must be in minimum units of 0.5" "$tmp/err" || fail "12.3: $(cat "$tmp/err")"
expect 1 --yes result "$vps" --round 1 --team 9 --result 10
grep -qx "Team 9 not found?" "$tmp/err" || fail "team 9: $(cat "$tmp/err")"
expect 1 --yes result "$vps" --round 2 --team 1 --result 10
grep -qx "Round 2 is not assigned" "$tmp/err" || fail "round 2: $(cat "$tmp/err")"
expect 0 results "$vps" --round 1
check "nothing entered yet" "Awaiting=2" "$(tail -n 1 "$tmp/out")"

expect 0 --yes result "$vps" --round 1 --team 1 --result 12.5
expect 0 --yes result "$vps" --round 1 --team 4 --result 11 --split 8
expect 0 results "$vps" --round 1
check "round 1 entered" "A-B|1|1|2|12.5|7.5
A-B|2|3|4|8|11
A-B|3|0|0||
Awaiting=0" "$(cat "$tmp/out")"

expect 0 rank "$vps" --round 1
check "ranking from the entered results" "1|1|12.50|0|7.50|1|0|0.00
2|4|11.00|0|8.00|1|0|0.00
3|3|8.00|0|11.00|0|0|0.00
4|2|7.50|0|12.50|0|0|0.00" "$(cat "$tmp/out")"

# Round 2 is drawn from that ranking; its results count on top.
expect 0 --yes draw "$vps"
expect 0 results "$vps" --round 2
first="$(head -n 1 "$tmp/out")"
home="$(cut -d'|' -f3 <<<"$first")"
away="$(cut -d'|' -f4 <<<"$first")"
expect 0 --yes result "$vps" --round 2 --team "$away" --result 20
expect 0 results "$vps" --round 2
check "round 2 table 1" "A-B|1|$home|$away|0|20" "$(head -n 1 "$tmp/out")"
check "round 2 awaiting" "Awaiting=1" "$(tail -n 1 "$tmp/out")"

# Match IMPs on the WBF discrete scale: the away team's 15 is the home team's -15.
expect 0 --yes event create --name Imps --date 01/02/2026 --rounds 2 --board-set 8 \
  --section C/D:2 --results imps --vp-scale 7
imps="$(cat "$tmp/out")"
expect 0 --yes draw "$imps"
expect 0 --yes result "$imps" --round 1 --team 2 --result 15
expect 1 --yes result "$imps" --round 1 --team 3 --result 201
grep -qx "Invalid Entry - Imps must be between -200 and 200" "$tmp/err" || fail "201: $(cat "$tmp/err")"
expect 0 --yes result "$imps" --round 1 --team 3 --result=-4
expect 0 results "$imps" --round 1
check "imps entered" "C-D|1|1|2|-15|15
C-D|2|3|4|-4|4
C-D|3|0|0||
Awaiting=0" "$(cat "$tmp/out")"

# A board-score event has no match results.
expect 0 --yes event create --name Boards --date 01/02/2026 --rounds 2 --board-set 8 \
  --section E/F:2
boards="$(cat "$tmp/out")"
expect 1 results "$boards" --round 1
grep -q "takes board scores" "$tmp/err" || fail "board event: $(cat "$tmp/err")"
expect 1 results 200 --round 1
echo "match_results: ok"
