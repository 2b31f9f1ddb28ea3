#!/usr/bin/env bash
# Failures end with their documented exit status; two writers take turns on the data set and lose
# nothing; a damaged record is refused by name while the other events stay usable.
set -euo pipefail
cli="$1"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
export SWISSTEAMS_CONFIG="$tmp/settings.ini"
data="$tmp/data"

fail() { echo "FAIL: $*" >&2; exit 1; }

# expect CODE ARGS...: output in $tmp/out and $tmp/err.
expect() {
  local want="$1"; shift
  local rc=0
  "$cli" --data "$data" "$@" >"$tmp/out" 2>"$tmp/err" </dev/null || rc=$?
  [ "$rc" -eq "$want" ] || { cat "$tmp/err" >&2; fail "$* exited $rc, expected $want"; }
}

expect 0 --yes event create --name Swiss --date 01/02/2026 --rounds 3 --board-set 2 \
  --short-set 1 --section Red/Blue:4
slot=3  # components in slots 1-2
expect 0 --yes draw $slot

# Exit statuses, as --help lists them.
expect 0 --help
grep -q "3 the data set is in use" "$tmp/out" || fail "--help lists no exit statuses"
long=$(printf '9%.0s' $(seq 1 400))
cases=(
  "1|Illegal Score|enter $slot --round 1 --table 1 $long"
  "1|Illegal Score|enter $slot --round 1 --table 1 99999"
  "70|Error |names $slot --import $tmp/missing.csv"
)
for c in "${cases[@]}"; do
  IFS='|' read -r code text args <<<"$c"
  # shellcheck disable=SC2086
  expect "$code" $args
  grep -qF "$text" "$tmp/err" || fail "$args: $(cat "$tmp/err")"
done
# The refused digits were cleared: the next entry on the card is read on its own.
expect 0 enter $slot --round 1 --table 1 --board 1 3NT=N
expect 0 card $slot --round 1 --table 1
grep -q "^1|-|3NT=|N|" "$tmp/out" || fail "entry after a refusal: $(cat "$tmp/out")"

# Control characters are refused wherever text comes in; listings escape their separators.
expect 1 names $slot --team 1 --team-name $'Bad\033[2JName'
grep -q "Names may not hold control characters" "$tmp/err" || fail "team name: $(cat "$tmp/err")"
printf 'John,Smith\nEsc\033,Name\n' >"$tmp/names.csv"
expect 1 names $slot --import "$tmp/names.csv"
grep -q "may not hold control characters" "$tmp/err" || fail "names file: $(cat "$tmp/err")"
expect 1 members add --first $'Ann\tMarie' --surname Lee
grep -q "Player details may not hold control characters" "$tmp/err" || fail "$(cat "$tmp/err")"
expect 0 members add --first 'A|B' --surname 'C\D'
expect 0 members list
grep -qF '|A\|B|C\\D|' "$tmp/out" || fail "members list: $(cat "$tmp/out")"

# A second writer waits, then names the holder; readers still read.
exec 9>"$data/STData.lock"
flock 9
echo "swissteams 4242" >&9
SWISSTEAMS_LOCK_WAIT=0.2 expect 3 enter $slot --round 1 --table 2 4S=N
grep -q "in use by swissteams (process 4242)" "$tmp/err" || fail "busy: $(cat "$tmp/err")"
expect 0 card $slot --round 1 --table 1
expect 0 events
flock -u 9
exec 9>&-

# Two writers at once on different tables of the same event: both entries are kept.
for i in 1 2 3 4 5; do
  "$cli" --data "$data" enter $slot --round 1 --table 2 --board 1 "${i}S=N" >/dev/null 2>&1 &
  a=$!
  "$cli" --data "$data" enter $slot --round 1 --table 3 --board 1 "${i}H=N" >/dev/null 2>&1 &
  b=$!
  wait $a || fail "writer on table 2 failed in try $i"
  wait $b || fail "writer on table 3 failed in try $i"
  expect 0 card $slot --round 1 --table 2
  grep -q "^1|-|${i}S=|N|" "$tmp/out" || fail "try $i lost table 2: $(cat "$tmp/out")"
  expect 0 card $slot --round 1 --table 3
  grep -q "^1|-|${i}H=|N|" "$tmp/out" || fail "try $i lost table 3: $(cat "$tmp/out")"
done

# A save that cannot be written fails with status 4 and says so.
cp "$data/STContracts.dat" "$tmp/contracts.keep"
ln -sf /dev/full "$data/STContracts.dat"
expect 4 enter $slot --round 1 --table 4 --board 1 2C=N
grep -q "No space left on device" "$tmp/err" || fail "failed save: $(cat "$tmp/err")"
grep -q "The score was not saved" "$tmp/err" || fail "failed save: $(cat "$tmp/err")"
rm "$data/STContracts.dat" "$data/STEvents.dat.journal"
cp "$tmp/contracts.keep" "$data/STContracts.dat"

# A damaged count is refused by file, slot and field; nothing is written; other events work.
expect 0 --yes event create --name Other --date 01/02/2026 --rounds 2 --board-set 2 \
  --short-set 1 --section Green/Gold:2
other=6
expect 0 --yes draw $other
offset=$(( 19078 ))  # TeamSlots of record 1
printf '\xf5\x01' | dd of="$data/STEvents.dat" bs=1 seek=$offset conv=notrunc status=none
before=$(md5sum "$data/STEvents.dat")
for args in "rank $slot" "report $slot ranks" "props $slot --list" "lineup $slot --list"; do
  # shellcheck disable=SC2086
  expect 1 $args
  grep -qx "STEvents.dat slot 1: TeamSlots 501 is out of range 0..100" "$tmp/err" \
    || fail "$args: $(cat "$tmp/err")"
done
[ "$before" = "$(md5sum "$data/STEvents.dat")" ] || fail "a refused event was written"
expect 0 rank $other
echo "reliability: ok"
