#!/usr/bin/env bash
# Hand records end to end: the demo deals and attaches a PBN file; the deals command reads it (with
# analysis); hand records print in every format; travellers carry the hands and par.
set -euo pipefail
cli="$1"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
export SWISSTEAMS_CONFIG="$tmp/settings.ini"

fail() { echo "FAIL: $*" >&2; exit 1; }

"$cli" demo --data "$tmp/data" --teams 8 --rounds 2 --boards 3 --seed 5 >"$tmp/out" 2>"$tmp/err" ||
  { cat "$tmp/err" >&2; fail "demo"; }
slot="$(grep -o 'Ranks[0-9]*\.txt' "$tmp/out" | grep -o '[0-9]*')"
[ -f "$tmp/data/Deals/Demo.pbn" ] || fail "the demo's deal file was not attached"

"$cli" deals "$tmp/data/Demo.pbn" --dd >"$tmp/deals" || fail "deals --dd"
[ "$(wc -l <"$tmp/deals")" -eq 6 ] || fail "deals lines: $(cat "$tmp/deals")"
grep -Eqvx '[0-9]+(\|[AKQJT2-9-]*\.[AKQJT2-9-]*\.[AKQJT2-9-]*\.[AKQJT2-9-]*){4}\|[0-9A-D]{20}\|-?[0-9]+' \
  "$tmp/deals" && fail "deals line layout: $(cat "$tmp/deals")"
"$cli" deals "$tmp/data/Demo.pbn" --first 2 --last 3 | cut -d'|' -f1 | tr '\n' ' ' | grep -qx '2 3 ' ||
  fail "deals range"

# A broken board is reported and left out; the others still print.
sed '0,/\[Deal "N:A/s//[Deal "N:K/' "$tmp/data/Demo.pbn" >"$tmp/bad.pbn"
"$cli" deals "$tmp/bad.pbn" >"$tmp/out" 2>"$tmp/err" || fail "deals with a broken board"
grep -q "deal is not complete" "$tmp/err" || fail "broken board not reported: $(cat "$tmp/err")"
[ "$(wc -l <"$tmp/out")" -eq 5 ] || fail "broken board printed"

for format in text html xml; do
  path="$("$cli" --data "$tmp/data" handrecords "$slot" --session 1 --format "$format" --dd)" ||
    fail "handrecords $format"
  [ -s "$path" ] || fail "handrecords $format wrote nothing"
done
grep -q "^Par " "$tmp/data/Reports/HandRecords$slot.txt" || fail "no par in the text hand records"
grep -q "Dealer East" "$tmp/data/Reports/HandRecords$slot.txt" || fail "no dealer"
python3 - "$tmp/data/Reports/HandRecords$slot.xml" <<'PY' || fail "xml hand set"
import sys, xml.etree.ElementTree as ET
root = ET.parse(sys.argv[1]).getroot()
assert root.tag == "HANDSET" and root.get("HANDSET_ID") == "Red"
boards = root.findall("BOARD")
assert len(boards) == 6, len(boards)
for b in boards:
    cards = "".join(h.findtext(s) for h in b.findall("HAND") for s in ("SPADES", "HEARTS", "DIAMONDS", "CLUBS"))
    assert len(cards.replace("-", "")) == 52
PY

"$cli" --data "$tmp/data" report "$slot" travellers --with hand-records >"$tmp/out" 2>"$tmp/err" ||
  { cat "$tmp/err" >&2; fail "travellers with hand records"; }
grep -q "vPar" "$tmp/data/Reports/Travellers$slot.txt" || fail "travellers without par"
grep -q "No Hand Records" "$tmp/err" && fail "travellers still warn"
echo "hand_records: ok"
