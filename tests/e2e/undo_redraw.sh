#!/usr/bin/env bash
# A played round drawn again and then undone: the question says what the redraw clears, and
# "event undo" puts the event back byte for byte. Also the ranking report's prize, member-number
# and cross-IMP columns together, and rankings of rounds not yet drawn refused.
set -euo pipefail
cli="$1"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
export SWISSTEAMS_CONFIG="$tmp/settings.ini"
run() { "$cli" --data "$tmp/data" "$@"; }
fail() { echo "FAIL: $*" >&2; exit 1; }

run demo --teams 8 --rounds 2 --boards 2 --seed 5 >"$tmp/out" 2>"$tmp/err" ||
  { cat "$tmp/err" >&2; fail "demo"; }
slot="$(grep -o 'Ranks[0-9]*\.txt' "$tmp/out" | grep -o '[0-9]*')"

mkdir "$tmp/before"
cp "$tmp"/data/ST*.dat "$tmp/before/"

# Without an answer the redraw is not made.
if run --no draw "$slot" --round 2 >/dev/null 2>"$tmp/err"; then fail "redraw without a yes"; fi
run --yes draw "$slot" --round 2 >/dev/null 2>"$tmp/err" || { cat "$tmp/err" >&2; fail "redraw"; }
changed=0
for f in "$tmp"/before/*.dat; do cmp -s "$f" "$tmp/data/$(basename "$f")" || changed=1; done
[ "$changed" -eq 1 ] || fail "the redraw changed nothing"

run event undo "$slot" 2>"$tmp/err" || { cat "$tmp/err" >&2; fail "undo"; }
grep -q "Restored Event $slot as it was before: Redraw of Round 2" "$tmp/err" ||
  fail "undo message: $(cat "$tmp/err")"
for f in "$tmp"/before/*.dat; do
  cmp "$f" "$tmp/data/$(basename "$f")" || fail "$(basename "$f") differs after undo"
done
# Nothing further to undo.
if run event undo "$slot" 2>"$tmp/err"; then fail "a second undo"; fi
grep -q "Nothing to undo for Event $slot" "$tmp/err" || fail "second undo: $(cat "$tmp/err")"

run prizes "$slot" --set "P:2" >/dev/null
path="$(run report "$slot" ranks --with prizes --with nbo-numbers --with ximp-pairs | tail -1)"
grep -q " Prize" "$path" || fail "no prize column"
grep -q "  MemNo" "$path" || fail "no member numbers"
grep -q " XImps/Bd" "$path" || fail "no cross-IMP ranking"

if run report "$slot" ranks --round 3 >/dev/null 2>"$tmp/err"; then fail "report of an undrawn round"; fi
grep -q "Round 3 has not been assigned - the last assigned round is 2" "$tmp/err" ||
  fail "report refusal: $(cat "$tmp/err")"
echo "undo_redraw: ok"
