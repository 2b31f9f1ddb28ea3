#!/usr/bin/env bash
# events import / export between data folders: a two-section event moves with its components,
# slots renumbered and links kept; the data set read is left byte for byte as it was.
set -euo pipefail
cli="$1"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
export SWISSTEAMS_CONFIG="$tmp/settings.ini"
fail() { echo "FAIL: $*" >&2; exit 1; }
ds() { local d="$1"; shift; "$cli" --data "$tmp/$d" "$@"; }
create() {
  ds "$1" --yes event create --name "$2" --date 13/12/2026 --rounds 5 --section Red/Blue:4 \
    2>/dev/null | tail -n1
}

[ "$(create a "Winter Swiss")" = 3 ] || fail "event in a"
[ "$(create b "Club Night")" = 3 ] || fail "event in b"
sums() { md5sum "$tmp/a/"ST*.dat; }
before="$(sums)"

out="$(ds b events import "$tmp/a" 3)" || fail "import exited $?"
[ "$out" = $'1|4|Winter Swiss\n2|5|Winter Swiss\n3|6|Winter Swiss' ] || fail "import printed $out"
[ "$(sums)" = "$before" ] || fail "the data set read changed"
ds b events | grep -q '^6|Winter Swiss|.*|4 5$' || fail "control event in b: $(ds b events)"

out="$(ds b events export "$tmp/c" 6)" || fail "export exited $?"
[ "$out" = $'4|1|Winter Swiss\n5|2|Winter Swiss\n6|3|Winter Swiss' ] || fail "export printed $out"
ds c events | grep -q '^3|Winter Swiss|.*|1 2$' || fail "control event in c: $(ds c events)"

# A folder without the four files is refused and named.
mkdir -p "$tmp/empty"
set +e
msg="$(ds b events import "$tmp/empty" 1 2>&1 >/dev/null)"
rc=$?
set -e
[ "$rc" = 1 ] || fail "empty folder exit $rc"
[ "$msg" = "Error - Selected Folder must contain files STEvents.dat, STBoards.dat, STContracts.dat, STNames.dat" ] ||
  fail "empty folder said $msg"
echo "events_exchange: ok"
