#!/usr/bin/env bash
# The score-entry commands on a fresh data folder: the argument forms (entries that begin with
# "-" are entries, not options), usage errors and events that do not exist.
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

expect 1 enter 3 --round 1 --table 2 -620 420- 4S=N
grep -qx "Event 3 does not exist" "$tmp/err" || fail "enter: $(cat "$tmp/err")"
expect 1 enter --board 2 3 --table 2 --round 1 -- -620
expect 2 enter 3 --table 2 -620
grep -q "SLOT, --round and --table are required" "$tmp/err" || fail "enter usage: $(cat "$tmp/err")"
expect 2 enter 3 --round x --table 2
expect 1 card 3 --round 1 --table 1
grep -qx "Event 3 does not exist" "$tmp/err" || fail "card: $(cat "$tmp/err")"
expect 2 card 3 --table 1
expect 1 missing-scores 3 --round 2 --all-boards
expect 0 enter --help
grep -q "ENTRY" "$tmp/out" || fail "enter --help: $(cat "$tmp/out")"
echo "enter_cli: ok"
