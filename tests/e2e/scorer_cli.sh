#!/usr/bin/env bash
# The table-scorer database from the command line: create it for a drawn event, let the
# control-program stand-in play round 1 into it, dump what came back, and the refusals.
set -euo pipefail
cli="$1"
sim="$(dirname "$cli")/swissteams-scorer-sim"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
export SWISSTEAMS_CONFIG="$tmp/settings.ini"
run() { "$cli" --data "$tmp/data" "$@"; }
fail() { echo "FAIL: $*"; exit 1; }

run --yes event create --name Swiss --date 05/01/2024 --rounds 4 --board-set 4 --short-set 2 \
  --section Red/Blue:3 --section Green/Gold:2 >/dev/null 2>&1
slot=5

set +e
run scorer create $slot 2>"$tmp/err"
rc=$?
set -e
[[ $rc == 1 ]] || fail "create before a draw: exit $rc"
grep -q "Pls assign the first round" "$tmp/err" || fail "create before a draw: $(cat "$tmp/err")"

run --yes draw $slot 2>/dev/null
db="$(run scorer create $slot)"
[[ "$db" == "$tmp/data/Databases/Event5-Jan05-2024.bws" ]] || fail "path: $db"

[[ "$(run scorer dump "$db" RoundData | head -1)" == \
   "Section|Table|Round|NSPair|EWPair|LowBoard|HighBoard|CustomBoards" ]] || fail "RoundData header"
[[ "$(run scorer dump "$db" RoundData | sed -n 2p)" == "1|1|1|1|2|1|4|" ]] || fail "RoundData row"

"$sim" "/f:\"[$db]\"" /s /r --once --seed 11 >"$tmp/sim"
grep -q "^seed 11$" "$tmp/sim" || fail "seed not printed"
# Every board of every table of round 1: 5 matches in two rooms, 4 boards each.
boards="$(run scorer dump "$db" ReceivedData | awk -F'|' 'NR > 1 { print $2 "-" $3 "-" $5 }' | sort -u | wc -l)"
[[ "$boards" == 40 ]] || fail "boards with a result: $boards"
run scorer dump "$db" ReceivedData | head -1 | grep -q "^ID|Section|Table|Round|Board|PairNS|PairEW|Declarer|NS/EW|Contract" \
  || fail "ReceivedData header"

# Polling applies what came back: one line per result, and every cell of round 1 scored.
run scorer poll $slot --until-complete --timeout-s 30 --interval-ms 100 >"$tmp/poll"
grep -Eq '^1\|[12]\|[1-3]\|[1-4]\|-?[0-9]+$' "$tmp/poll" || fail "poll lines: $(head -3 "$tmp/poll")"
applied="$(grep -v '^ANOMALY' "$tmp/poll" | cut -d'|' -f2-4 | sort -u | wc -l)"
[[ "$applied" == 40 ]] || fail "cells applied: $applied"
run scorer dump "$db" ReceivedData | awk -F'|' 'NR > 1 && $16 != 1 { bad = 1 } END { exit bad }' \
  || fail "rows left unprocessed"
# Polled again: nothing new, nothing applied twice.
[[ -z "$(run scorer poll $slot | grep -v '^ANOMALY')" ]] || fail "second poll applied rows again"

# A reset needs the control program; the answer is asked first. (A control program of its own
# name, so that no other run's stand-in counts.)
printf '[RMT|Bridgemate]\nBMFile=/nowhere/scorer-control-%s\n' "$$" >>"$SWISSTEAMS_CONFIG"
set +e
run --yes scorer reset $slot 2>"$tmp/err"
rc=$?
set -e
[[ $rc == 1 ]] && grep -q "Bridgemate Scorer not yet running" "$tmp/err" || fail "reset: $(cat "$tmp/err")"

run scorer settings $slot
[[ "$(run scorer dump "$db" Tables | sed -n 2p | cut -d'|' -f8)" == 997 ]] || fail "settings signal"

set +e
run scorer dump "$db" Nonsense 2>"$tmp/err"
rc=$?
set -e
[[ $rc == 1 ]] || fail "dump of an unknown table"
grep -q "Created New Database" "$tmp/data/Reports/"BMLog*.txt || fail "scorer log"
echo "scorer_cli: ok"
