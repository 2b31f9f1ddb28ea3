#!/usr/bin/env bash
# The grid command: every grid a screen's print button shows, in every format, on a demo event
# (board scores) and on an event taking match results; the workbook read back with openpyxl.
set -euo pipefail
cli="$1"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
export SWISSTEAMS_CONFIG="$tmp/settings.ini"

fail() { echo "FAIL: $*" >&2; exit 1; }
# Debian's python3-openpyxl belongs to the system interpreter.
py=/usr/bin/python3
[ -x "$py" ] || py=python3
# run ARGS...: the program on the temporary folder; output in $tmp/out and $tmp/err.
run() { "$cli" --data "$tmp/data" "$@" >"$tmp/out" 2>"$tmp/err" </dev/null; }

"$cli" demo --data "$tmp/data" --teams 8 --rounds 2 --boards 2 --seed 11 >"$tmp/out" 2>"$tmp/err" ||
  { cat "$tmp/err" >&2; fail "demo"; }
slot="$(grep -o 'Ranks[0-9]*\.txt' "$tmp/out" | grep -o '[0-9]*')"

for what in "scores --round 1" "assigns" "sitters" "lineups" "names" "events" "collect --round 1"; do
  for format in text csv html xls xlsx; do
    # shellcheck disable=SC2086
    run grid "$slot" $what --format "$format" || { cat "$tmp/err" >&2; fail "grid $what $format"; }
    path="$(tail -1 "$tmp/out")"
    [ -s "$path" ] || fail "grid $what $format wrote no file ($path)"
    case "$format" in
      text) [[ "$path" == *.txt ]] ;; html) [[ "$path" == *.htm ]] ;; *) [[ "$path" == *."$format" ]] ;;
    esac || fail "grid $what $format: $path"
  done
done
reports="$tmp/data/Reports"
grep -q "^Events List [0-9][0-9]/[0-9][0-9]/[0-9]\{4\}" "$reports/EventsList.txt" ||
  fail "events title: $(head -2 "$reports/EventsList.txt")"
head -2 "$reports/Board.csv" | tail -1 | grep -q "^Bd," || fail "score card headings: $(head -2 "$reports/Board.csv")"
grep -q "Round 1 Match Results" "$reports/CollectChart.txt" || fail "collect chart title"
grep -q "Team 1 " "$reports/LineUp.txt" || fail "line-ups: $(head -5 "$reports/LineUp.txt")"

run grid "$slot" scores --format text && fail "scores without --round accepted"
run grid "$slot" scores --round 1 --table 99 && fail "table 99 accepted"
grep -q "Table 99 is not in this section" "$tmp/err" || fail "table 99: $(cat "$tmp/err")"
run grid 77 assigns && fail "a missing event accepted"
grep -q "Event 77 does not exist" "$tmp/err" || fail "slot 77: $(cat "$tmp/err")"
run grid "$slot" results --round 1 && fail "results of a board-score event accepted"

# --out, and the workbook as a spreadsheet program reads it.
run grid "$slot" collect --round 1 --format xlsx --out "$tmp/chart.xlsx" ||
  { cat "$tmp/err" >&2; fail "collect xlsx --out"; }
[ "$(tail -1 "$tmp/out")" = "$tmp/chart.xlsx" ] || fail "--out path: $(cat "$tmp/out")"
"$py" - "$tmp/chart.xlsx" <<'PY' || fail "openpyxl check"
import sys
import openpyxl
ws = openpyxl.load_workbook(sys.argv[1]).active
assert ws["A1"].value == "Round 1 Match Results", ws["A1"].value
assert ws["I1"].value == "Round 2 Assigns", ws["I1"].value
assert "A1:H1" in [str(r) for r in ws.merged_cells.ranges], ws.merged_cells.ranges
assert ws["A2"].value == "Table" and ws["A2"].font.b, (ws["A2"].value, ws["A2"].font.b)
assert ws["A1"].font.b
# Numbers are numbers: the table and team numbers of the first match, and the VPs entered.
assert isinstance(ws["A3"].value, (int, float)), repr(ws["A3"].value)
assert isinstance(ws["B3"].value, (int, float)), repr(ws["B3"].value)
assert ws["F3"].value is None or isinstance(ws["F3"].value, (int, float)), repr(ws["F3"].value)
assert ws["A3"].alignment.horizontal == "right"
assert ws.column_dimensions["A"].width >= 5, ws.column_dimensions["A"].width
PY

# A report offered as a spreadsheet page can also be a workbook.
run report "$slot" ranks --format xlsx || { cat "$tmp/err" >&2; fail "report xlsx"; }
[[ "$(tail -1 "$tmp/out")" == */Ranks"$slot".xlsx ]] || fail "report xlsx path: $(cat "$tmp/out")"
"$py" - "$(tail -1 "$tmp/out")" <<'PY' || fail "openpyxl ranks"
import sys
import openpyxl
ws = openpyxl.load_workbook(sys.argv[1]).active
values = [c.value for r in ws.iter_rows() for c in r if c.value is not None]
assert "Rank" in values and "Team" in values, values[:40]
assert any(isinstance(v, (int, float)) for v in values), values[:40]
PY

# An event taking match results: its round grid.
if "$cli" event --help 2>/dev/null | grep -qE '^ +create '; then
  run --yes event create --name Captains --date 01/02/2026 --rounds 3 --board-set 8 \
    --section A/B:2 --results vps --vp-scale 1 || { cat "$tmp/err" >&2; fail "event create"; }
  vps="$(cat "$tmp/out")"
  run --yes draw "$vps" || fail "draw"
  run --yes result "$vps" --round 1 --team 1 --result 12.5 || fail "result"
  run grid "$vps" results --round 1 --format xlsx || { cat "$tmp/err" >&2; fail "results xlsx"; }
  "$py" - "$(tail -1 "$tmp/out")" <<'PY' || fail "openpyxl results"
import sys
import openpyxl
ws = openpyxl.load_workbook(sys.argv[1]).active
assert ws["A1"].value == "Match Scores", ws["A1"].value
rows = [[c.value for c in r] for r in ws.iter_rows(min_row=3)]
assert any(12.5 in r for r in rows), rows
PY
fi
echo "grid_cli: ok"
