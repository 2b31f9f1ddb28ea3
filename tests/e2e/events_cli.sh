#!/usr/bin/env bash
# The event list commands on a fresh data folder: nothing listed, every slot refused, usage errors.
set -euo pipefail
cli="$1"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
export SWISSTEAMS_CONFIG="$tmp/settings.ini"

fail() { echo "FAIL: $*" >&2; exit 1; }

# expect CODE ARGS...: runs the program on the temporary folder, output in $tmp/out and $tmp/err.
expect() {
  local want="$1"; shift
  local rc=0
  "$cli" --data "$tmp/data" "$@" >"$tmp/out" 2>"$tmp/err" </dev/null || rc=$?
  [ "$rc" -eq "$want" ] || { cat "$tmp/err" >&2; fail "$* exited $rc, expected $want"; }
}

expect 0 events
[ ! -s "$tmp/out" ] || fail "events on an empty folder printed something"
[ ! -s "$tmp/err" ] || fail "events on an empty folder complained"

expect 1 event show 1
grep -qx "Event 1 does not exist" "$tmp/err" || fail "event show 1: $(cat "$tmp/err")"
[ ! -s "$tmp/out" ] || fail "event show 1 printed something"

expect 1 --yes event delete 99
grep -qx "Event 99 does not exist" "$tmp/err" || fail "event delete 99: $(cat "$tmp/err")"
expect 1 --yes event merge 1 2
expect 1 --yes event combine 3 4

expect 2 event show 0
expect 2 event show 251
expect 2 event show x
expect 2 event
expect 2 event merge

for cmd in "events" "event" "event show" "event delete" "event merge" "event combine"; do
  # shellcheck disable=SC2086
  expect 0 $cmd --help
  grep -q "Usage" "$tmp/out" || fail "$cmd --help printed no usage"
done

echo "events_cli: ok"
