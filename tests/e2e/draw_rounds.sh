#!/usr/bin/env bash
# The assignments screen from the command line: status, missing teams, the round-1 draw with its
# long triple, the assignments listing, a manual assignment and its report, sitters and the next
# round's draw with the triple's teams left out.
set -euo pipefail
cli="$1"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
export SWISSTEAMS_CONFIG="$tmp/settings.ini"
run() { "$cli" --data "$tmp/data" "$@"; }
check() {  # check NAME EXPECTED ACTUAL
  if [[ "$2" != "$3" ]]; then
    echo "FAIL: $1"
    diff <(printf '%s\n' "$2") <(printf '%s\n' "$3") || true
    exit 1
  fi
}

if ! run event --help 2>/dev/null | grep -qE '^ +create '; then
  echo "SKIP: this build has no 'event create' to set up an event"
  exit 0
fi
run --yes event create --name Swiss --date 01/02/2026 --rounds 5 --board-set 4 --short-set 2 \
  --section Red/Blue:3 --section Green/Gold:3 2>/dev/null
slot=5  # components in slots 1-4, the control event after them

check "new event" "NextRound=1
LastCompletedRound=0
LastAssignedRound=0
Status=Round 1 awaiting  Assignments over all Sections" "$(run status $slot)"

run missing $slot --set 12
run --yes draw $slot 2>"$tmp/err"
grep -q "Round 1 Assignments complete (Over All Sections, Long Triple)" "$tmp/err"
check "round 1" "Red/Blue 1|1|2|1|
Red/Blue 2|3|4|1|
Red/Blue 3|5|6|1|
Red/Blue 4|0|0|0|
Green/Gold 1|7|8|1|
Green/Gold 2 LONG|9|11|1|LONG
Green/Gold 3 LONG|10|9|1|LONG
Green/Gold 4 LONG|11|10|1|LONG" "$(run assigns $slot --round 1)"
check "drawn" "NextRound=1
LastCompletedRound=0
LastAssignedRound=1
Status=Round 1 Assigned over all Sections" "$(run status $slot)"

# A manual assignment with team 1 twice and team 6 left out, refused at the question.
set +e
report="$(run --no assign $slot --round 1 --pairs "1-2,3-4,5-1,0-0,7-8,9-11,10-9,11-10" 2>/dev/null)"
rc=$?
set -e
check "refused manual assignment" 1 "$rc"
pad() { printf '%-*s' "$1" "$2"; }
check "report" "Assignment Duplications and Omissions

$(pad 34 "Table Red/Blue 3")$(pad 20 "Team 1 (0 VPs)") v $(pad 20 "Team 5 (0 VPs)")
$(pad 34 "Table Red/Blue 1")$(pad 20 "Team 1 (0 VPs)") v $(pad 20 "Team 2 (0 VPs)")
$(pad 20 "Team 6 (0 VPs)") - Not Assigned (or in Long Triple II or Assigned against Missing Team)" \
  "$report"

# Team 3 keeps table 3; round 2 leaves out the long triple's teams.
run sitters $slot --set 3:3
run --yes draw $slot --round 2 --danish --across-field 2>"$tmp/err"
grep -q " Long Triple Part 2 Teams 9 10 11 excluded from this assignment" "$tmp/err"
check "round 2" "Red/Blue 1|1|2|5|
Red/Blue 2|5|6|5|
Red/Blue 3|3|4|5|
Red/Blue 4|0|0|0|
Green/Gold 1|7|8|5|
Green/Gold 2|0|0|0|
Green/Gold 3|0|0|0|
Green/Gold 4|0|0|0|" "$(run assigns $slot --round 2)"

set +e
run status 99 >/dev/null 2>&1
rc=$?
set -e
check "no such event" 1 "$rc"
echo "draw_rounds: ok"
