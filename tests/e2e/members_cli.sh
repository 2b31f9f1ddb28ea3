#!/usr/bin/env bash
# members add / list / delete on a fresh data folder.
set -euo pipefail
cli="$1"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
export SWISSTEAMS_CONFIG="$tmp/settings.ini"
run() { "$cli" --data "$tmp/data" "$@"; }
fail() { echo "FAIL: $*" >&2; exit 1; }

[ "$(run members add --first Ann --surname Able --nbo 00123 --tag AA --club-member)" = 1 ] \
  || fail "first player"
[ "$(run members add --first Bob --surname Baker)" = 2 ] || fail "second player"
[ "$(run members add --first Cy --surname Adams --nbo 77)" = 3 ] || fail "third player"

expected='1|Ann|Able|AA|123|Y
2|Bob|Baker|||N
3|Cy|Adams||77|N'
[ "$(run members list)" = "$expected" ] || fail "list: $(run members list)"
[ "$(run members list --letter a | cut -d'|' -f1 | tr '\n' ' ')" = "1 3 " ] || fail "letter"

# Another player's membership number is refused with the screen's message.
set +e
msg="$(run members add --first Dee --surname Dunn --nbo 123 2>&1 >/dev/null)"
rc=$?
set -e
[ "$rc" = 1 ] || fail "duplicate number exit $rc"
[ "$msg" = "Player 1 Ann Able already has HRA No 123" ] || fail "message: $msg"

run members delete 2
[ "$(run members list | cut -d'|' -f1 | tr '\n' ' ')" = "1 3 " ] || fail "after delete"
# The freed number is reused (the refused add left its reserved record free too).
[ "$(run members add --first Eve --surname East)" = 2 ] || fail "reuse"
set +e
run members delete 99 2>/dev/null
rc=$?
set -e
[ "$rc" = 1 ] || fail "delete of a missing player exit $rc"
echo "members_cli: ok"
