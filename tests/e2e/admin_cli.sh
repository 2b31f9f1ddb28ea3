#!/usr/bin/env bash
# backup, restore, compress and settings on the command line: a backup restored gives back the
# same bytes, a folder without every file is refused, compress renumbers in date order and keeps
# the control event's components, and settings list/reset show and clear what was stored.
set -euo pipefail
cli="$1"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export SWISSTEAMS_CONFIG="$tmp/settings.ini"
data="$tmp/data"
run() { "$cli" --data "$data" "$@"; }
fail() { echo "FAIL: $*" >&2; exit 1; }
files=(STEvents.dat STBoards.dat STContracts.dat STNames.dat)
create() {  # create NAME DATE: a one-section event; prints nothing
  run --yes event create --name "$1" --date "$2" --rounds 3 --section A/B:4 >/dev/null 2>&1 ||
    fail "create $1"
}

create "Spring Teams" 01/04/2026   # slots 1 2, control 3
backup=$(run backup 2>"$tmp/err") || fail "backup exited $? ($(cat "$tmp/err"))"
[[ -d "$backup" && "$backup" == "$data/Backups/Backup"* ]] || fail "backup printed '$backup'"
for f in "${files[@]}"; do cmp -s "$backup/$f" "$data/$f" || fail "backup $f differs"; done

create "Winter Teams" 01/01/2026   # slots 4 5, control 6
restored_from=$(run restore "$backup" 2>"$tmp/err") || fail "restore exited $?"
[[ -z "$restored_from" ]] || fail "restore printed '$restored_from'"
for f in "${files[@]}"; do cmp -s "$backup/$f" "$data/$f" || fail "restored $f differs"; done
grep -q "^Backup Files now restored and old Event Files stored in $data/Backups/Backup" \
  "$tmp/err" || fail "restore said $(cat "$tmp/err")"

mkdir "$tmp/partial"
cp "$backup/STEvents.dat" "$backup/STBoards.dat" "$tmp/partial/"
rc=0
run restore "$tmp/partial" >"$tmp/out" 2>"$tmp/err" || rc=$?
[[ $rc == 1 ]] || fail "restore of a partial folder exited $rc"
grep -qxF "Selected Backup Folder does not contain all the backup files?" "$tmp/err" ||
  fail "partial restore said $(cat "$tmp/err")"

# Slots 4-6 for a later event, 7-9 for an earlier one; freeing 4-6 leaves a gap.
create "Autumn Teams" 01/10/2026
create "Winter Teams" 01/01/2026
for slot in 6 4 5; do run --yes event delete "$slot" >/dev/null 2>&1 || fail "delete $slot"; done
moves=$(run compress 2>"$tmp/err") || fail "compress exited $? ($(cat "$tmp/err"))"
[[ "$moves" == $'7|1\n8|2\n9|3\n1|4\n2|5\n3|6' ]] || fail "compress printed '$moves'"
grep -q "^Compression complete. Backup in $data/Backups/Backup" "$tmp/err" ||
  fail "compress said $(cat "$tmp/err")"
list=$(run events) || fail "events exited $?"
grep -qE "^3\|Winter Teams\|01/01/26\|.*\|1 2$" <<<"$list" || fail "events after compress: $list"
grep -qE "^6\|Spring Teams\|01/04/26\|.*\|4 5$" <<<"$list" || fail "events after compress: $list"
[[ $(wc -l <<<"$list") == 6 ]] || fail "events after compress: $list"

run settings list >"$tmp/out" || fail "settings list exited $?"
grep -qxF "RMT|Admin|chkMAPI|1|1" "$tmp/out" || fail "settings list: $(cat "$tmp/out")"
grep -qxF "ST|Event Details|VPScale|7|7" "$tmp/out" || fail "settings list: $(cat "$tmp/out")"
printf '[RMT|Admin]\nchkMAPI=0\n[RMT|Scoring]\nUSStyle=0\n' >>"$SWISSTEAMS_CONFIG"
run settings list --changed >"$tmp/out" || fail "settings list --changed exited $?"
grep -qxF "RMT|Admin|chkMAPI|0|1" "$tmp/out" || fail "settings list --changed: $(cat "$tmp/out")"
! grep -q "USStyle" "$tmp/out" || fail "a stored default listed as changed"
run settings reset || fail "settings reset exited $?"
! grep -q "chkMAPI" "$SWISSTEAMS_CONFIG" || fail "reset kept $(cat "$SWISSTEAMS_CONFIG")"
echo "admin_cli: ok"
