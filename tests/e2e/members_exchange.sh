#!/usr/bin/env bash
# members import / export end to end: a 20,000-line list from another club system (mixed headings
# and encodings, quoted commas, blank lines, duplicates and lines without a surname) imports with
# a correct report; the CSV and XML exports are read back by Python's csv and XML parsers.
set -euo pipefail
cli="$1"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
export SWISSTEAMS_CONFIG="$tmp/settings.ini"
run() { "$cli" --data "$tmp/data" "$@"; }
fail() { echo "FAIL: $*" >&2; exit 1; }

python3 - "$tmp/club.csv" <<'PY'
import sys
names = ["Ren\u00e9", "J\u00f8rn", "Gr\u00e4f", "Ann"]
surnames = ["Stra\u00dfe", "M\u00f8ller", "Able"]
with open(sys.argv[1], "wb") as f:
    f.write("\ufeff Forename ,S,HRA,Post Code,Status,House\r\n".encode("utf-8"))
    for i in range(1, 20001):
        first = "%s%d" % (names[i % 4], i)
        last = "%s%d" % (surnames[i % 3], i)
        number = str(100000 + i)
        if i % 1000 == 7:      # twenty numbers that an earlier line holds
            number = str(100000 + i - 1)
        if i % 2000 == 11:     # ten lines without a surname
            last = ""
        house = '"%d, Long Lane"' % i
        line = ",".join([first, last, number, "AB%d" % (i % 10), "Y" if i % 2 else "N", house])
        # Lines from two systems: one writes UTF-8, the other Windows-1252.
        f.write((line + "\r\n").encode("utf-8" if i % 2 else "cp1252"))
        if i % 5000 == 0:
            f.write(b"\r\n")
PY

out="$(run members import "$tmp/club.csv")" || fail "import exited $?"
[ "$(head -n1 <<<"$out")" = "ADDED 19970 UPDATED 0 SKIPPED 30" ] || fail "import printed $out"
report="$(tail -n1 <<<"$out")"
[ -f "$report" ] || fail "no report at $report"
[ "$(grep -c 'Not Added. NBO No' "$report")" = 20 ] || fail "duplicates in report"
[ "$(grep -c 'Error - Missing FirstName or Surname' "$report")" = 10 ] || fail "missing names"
grep -qx "1008:  Not Added. NBO No 101006 duplicated"$'\r' "$report" || fail "line numbers"
grep -qx "19970 entry(s) added to Player Database, 0 updated, 30 skipped"$'\r' "$report" ||
  fail "summary"

# A report-only run of the same file changes nothing.
before="$(md5sum < "$tmp/data/STMembers.dat")"
out="$(run members import "$tmp/club.csv" --report-only)" || fail "report-only exited $?"
[ "$(head -n1 <<<"$out")" = "ADDED 0 UPDATED 0 SKIPPED 20000" ] || fail "report-only $out"
[ "$(md5sum < "$tmp/data/STMembers.dat")" = "$before" ] || fail "report-only wrote"

[ "$(run members export "$tmp/out.csv" --format csv)" = "EXPORTED 19970" ] || fail "csv export"
[ "$(run members export "$tmp/out.xml" --format xml)" = "EXPORTED 19970" ] || fail "xml export"
python3 - "$tmp/out.csv" "$tmp/out.xml" <<'PY' || fail "exports read back"
import csv, sys, xml.etree.ElementTree as ET
with open(sys.argv[1], newline="", encoding="cp1252") as f:
    rows = list(csv.reader(f))
assert rows[0][:3] == ["HRA", "FIRSTNAME", "SURNAME"], rows[0]
assert len(rows) == 19971, len(rows)
first = rows[1]
assert first[:3] == ["100001", "J\u00f8rn1", "M\u00f8ller1"], first
assert first[4] == "1, Long Lane", first
assert first[9] == "Y", first
assert rows[3][1:3] == ["Ann3", "Stra\u00dfe3"], rows[3]
assert rows[4][1:3] == ["Ren\u00e94", "M\u00f8ller4"], rows[4]  # a Windows-1252 line
root = ET.parse(sys.argv[2]).getroot()
members = root.findall("MEMBER")
assert len(members) == 19970, len(members)
assert members[0].findtext("FIRST_NAME") == "J\u00f8rn1"
assert members[0].findtext("HOUSE") == "1, Long Lane"
PY

# The exported XML imported into an empty database gives the same list.
out="$("$cli" --data "$tmp/copy" members import "$tmp/out.xml")" || fail "xml import $?"
[ "$(head -n1 <<<"$out")" = "ADDED 19970 UPDATED 0 SKIPPED 0" ] || fail "xml import $out"
[ "$("$cli" --data "$tmp/copy" members list | md5sum)" = "$(run members list | md5sum)" ] ||
  fail "lists differ"

# A list that is not a member list is refused with the valid headings.
printf 'NAME\nAnn Able\n' > "$tmp/bad.csv"
set +e
msg="$(run members import "$tmp/bad.csv" 2>&1 >/dev/null)"
rc=$?
set -e
[ "$rc" = 1 ] || fail "bad heading exit $rc"
grep -q "Valid Header Tags" <<<"$msg" || fail "bad heading said $msg"
echo "members_exchange: ok"
