#!/usr/bin/env bash
# event create and event set end to end: the control slot on stdout, refusals with their messages
# and exit codes, and the new event in the event list.
set -euo pipefail
cli="$1"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export SWISSTEAMS_CONFIG="$tmp/settings.ini"
run() { "$cli" --data "$tmp/data" "$@"; }
fail() { echo "FAIL: $*" >&2; exit 1; }
expect_refused() {  # expect_refused code "message" args...
  local code="$1" msg="$2"; shift 2
  local rc=0
  run "$@" </dev/null >"$tmp/out" 2>"$tmp/err" || rc=$?
  [[ $rc == "$code" ]] || fail "$*: exit $rc, want $code ($(cat "$tmp/err"))"
  [[ -z "$msg" ]] || grep -qxF "$msg" "$tmp/err" || fail "$*: stderr $(cat "$tmp/err")"
  [[ ! -s "$tmp/out" ]] || fail "$*: printed $(cat "$tmp/out")"
}

uk=(event create --name "Winter Swiss" --date 13/12/2026 --club "Harrow Club" --rounds 7,6
    --section Red/Blue:10)

# Refusals: the screen's messages, nothing created.
expect_refused 1 "Error - Short Triple Set > half Normal Board Set" --yes "${uk[@]}" --short-set 4
expect_refused 1 "Too many boards (> 56) in Session 1" --yes event create --name X \
  --date 13/12/2026 --rounds 10 --section A/B:10
expect_refused 1 "Invalid date" --yes event create --name X --date 31/02/2026 --rounds 7 \
  --section A/B:4
expect_refused 2 "" --yes event create --name X --date 13/12/2026 --rounds 7 --movement mars
# The confirmation is a question: without --yes nobody can answer it.
expect_refused 5 "" "${uk[@]}"
expect_refused 1 "" --no "${uk[@]}"

# A two-session UK event: four components and the control event in slot 5.
out=$(run --yes "${uk[@]}" 2>"$tmp/err") || fail "create exited $? ($(cat "$tmp/err"))"
[[ "$(tail -n1 <<<"$out")" == 5 ]] || fail "create printed '$out'"
grep -qxF "Events 1 2 3 4 combined to Multi Event 5 which will control the Event" "$tmp/err" ||
  fail "create said $(cat "$tmp/err")"

# An Australian round robin after it takes the next free slots.
out=$(run --yes event create --name "Robin" --date 01/01/2027 --movement aus --round-robin \
  --rounds 7 --section Green:8 --scoring bam 2>/dev/null) || fail "round robin exited $?"
[[ "$(tail -n1 <<<"$out")" == 8 ]] || fail "round robin printed '$out'"

# event set changes an existing event.
run --yes event set 5 --name "Winter Swiss Final" --vp-scale 2 2>/dev/null || fail "set exited $?"
expect_refused 1 "Event 9 does not exist" --yes event set 9 --name Nothing

list=$(run events) || fail "events exited $?"
# Columns: No|Event Name|Date|Sess|Sect|Tb|Rd|Bpr|Sc|AtR|Typ|Upl|Components
grep -qxF "5|Winter Swiss Final|13/12/26|M|Multi|22|13|7|Im|0|Eb||1 2 3 4" <<<"$list" ||
  fail "events: $list"
grep -qxF "2|Winter Swiss|13/12/26|1|Blue|11|7|7|Im|0|Eb||" <<<"$list" || fail "events: $list"
grep -qxF "8|Robin|01/01/27|1|Multi|10|7|7|Pb|7|Ab||6 7" <<<"$list" || fail "events: $list"
echo "event_create: ok"
