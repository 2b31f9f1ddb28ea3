#!/usr/bin/env bash
# A small demo event played end to end, then the report command in every format and kind.
set -euo pipefail
cli="$1"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
export SWISSTEAMS_CONFIG="$tmp/settings.ini"

fail() { echo "FAIL: $*" >&2; exit 1; }

"$cli" demo --data "$tmp/data" --teams 8 --rounds 2 --boards 2 --seed 11 >"$tmp/out" 2>"$tmp/err" ||
  { cat "$tmp/err" >&2; fail "demo"; }
head -1 "$tmp/out" | grep -qx "Seed 11" || fail "demo did not print its seed"
[ "$(grep -c '/Reports/' "$tmp/out")" -eq 8 ] || fail "demo reports: $(cat "$tmp/out")"
slot="$(grep -o 'Ranks[0-9]*\.txt' "$tmp/out" | grep -o '[0-9]*')"

for kind in ranks matchscores history vpscale clubprint; do
  for format in text csv html xls; do
    "$cli" --data "$tmp/data" report "$slot" "$kind" --format "$format" \
      >"$tmp/out" 2>"$tmp/err" || { cat "$tmp/err" >&2; fail "report $kind $format"; }
    path="$(tail -1 "$tmp/out")"
    [ -s "$path" ] || fail "report $kind $format wrote no file ($path)"
  done
done
grep -q "RANKINGS after Round 2" "$tmp/data/Reports/Ranks$slot.txt" || fail "ranks text"
grep -q "^Rank,Team,Names,VPs," "$tmp/data/Reports/Ranks$slot.csv" || fail "ranks csv"
grep -q "<!DOCTYPE" "$tmp/data/Reports/Ranks$slot.xls" || fail "xls is not HTML"
"$cli" --data "$tmp/data" report "$slot" ranks --with no-such-option >/dev/null 2>&1 && fail "bad option accepted"
# Without the dealt hands: the six reports, no hand records, travellers or Demo.pbn.
"$cli" demo --data "$tmp/plain" --teams 8 --rounds 1 --boards 2 --seed 11 --no-hands \
  >"$tmp/out" 2>"$tmp/err" || { cat "$tmp/err" >&2; fail "demo --no-hands"; }
[ "$(grep -c '/Reports/' "$tmp/out")" -eq 6 ] || fail "demo --no-hands reports: $(cat "$tmp/out")"
[ ! -e "$tmp/plain/Demo.pbn" ] || fail "demo --no-hands dealt hands"
echo "report_demo: ok"
