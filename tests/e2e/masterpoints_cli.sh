#!/usr/bin/env bash
# Masterpoints on a demo event: every scale through mp-scale, mp against the ranking report's
# masterpoint columns, a refused scale, the DC file and the certificates.
set -euo pipefail
cli="$1"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
export SWISSTEAMS_CONFIG="$tmp/settings.ini"
d="$tmp/data"

fail() { echo "FAIL: $*" >&2; exit 1; }

"$cli" demo --data "$d" --teams 12 --rounds 3 --boards 8 --seed 5 >"$tmp/out" 2>"$tmp/err" ||
  { cat "$tmp/err" >&2; fail "demo"; }
slot="$(grep -o 'Ranks[0-9]*\.txt' "$tmp/out" | head -1 | grep -o '[0-9]*')"

# Team -> "green|local" from mp, and from the ranking report's CSV (GPs / LPs columns).
mp_awards() { awk -F'|' '{ printf "%s %s|%s\n", $2, $3, $4 }' "$tmp/mp" | sort; }
report_awards() {
  python3 - "$d/Reports/Ranks$slot.csv" <<'PY' | sort
import csv, sys
rows = list(csv.reader(open(sys.argv[1], encoding="utf-8", errors="replace")))
top = next(i for i, r in enumerate(rows) if r and r[0].strip() == "Rank")
head = [h.strip() for h in rows[top]]
rows = rows[top:]
g = head.index("GPs") if "GPs" in head else None
l = head.index("LPs") if "LPs" in head else None
for r in rows[1:]:
    if len(r) <= 1 or not r[1].strip().isdigit():
        continue
    green = float(r[g]) if g is not None and r[g].strip() else 0.0
    local = int(r[l]) if l is not None and r[l].strip() else 0
    print(f"{r[1].strip()} {green:.2f}|{local}")
PY
}

check_scale() {
  local name="$1"; shift
  "$cli" --data "$d" mp-scale "$slot" "$@" 2>"$tmp/err" || { cat "$tmp/err" >&2; fail "mp-scale $name"; }
  "$cli" --data "$d" mp "$slot" >"$tmp/mp" 2>"$tmp/err" || { cat "$tmp/err" >&2; fail "mp $name"; }
  [ "$(wc -l <"$tmp/mp")" -eq 12 ] || fail "mp $name: $(cat "$tmp/mp")"
  "$cli" --data "$d" report "$slot" ranks --format csv --with masterpoints >/dev/null 2>"$tmp/err" ||
    { cat "$tmp/err" >&2; fail "report $name"; }
  diff <(mp_awards) <(report_awards) >"$tmp/diff" || { cat "$tmp/diff" >&2; fail "mp and report differ for $name"; }
}

check_scale A --code A
head -1 "$tmp/mp" | grep -q '^1|[0-9]*|0.00|40|0.00|0.00|0.00|0.00|0|0|0|0|$' || fail "club A: $(head -1 "$tmp/mp")"
check_scale QA --code QA --type 2
check_scale AF --code AF --win-award 2
check_scale CG --code CG
check_scale HR --code HR --hr "50:10:2" --awards 3 --top-local 30 --lowest-local 10 --deduct-green no
check_scale SP --code SP --sp "2:3:1,5:1:0.25" --won-green 0.25 --deduct-green no
check_scale G --code G --won-local 5 --drawn-local 2
check_scale stratified --code A --stratified yes

# A refused grid says why and changes nothing.
if "$cli" --data "$d" mp-scale "$slot" --code SP --sp "3:1:0,3:1:0" >"$tmp/out" 2>"$tmp/err"; then
  fail "a bad special scale was accepted"
fi
grep -q "SP Scale - Low Place in Block must be in ascending order" "$tmp/err" || fail "sp message: $(cat "$tmp/err")"

# The DC file: a member with a membership number in the winning team, then add, refuse the same
# event, finalise.
"$cli" --data "$d" mp-scale "$slot" --code A --stratified no 2>/dev/null
"$cli" --data "$d" mp "$slot" >"$tmp/mp"
top="$(head -1 "$tmp/mp" | cut -d'|' -f2)"
# The other awarded teams' four demo players have no membership number: to be printed.
awarded="$(awk -F'|' '$4 > 0' "$tmp/mp" | wc -l)"
printed=$((1 + 4 * (awarded - 1)))
"$cli" --data "$d" members add --first Zed --surname Zulu --nbo 123456 >/dev/null 2>&1 ||
  fail "members add"
"$cli" --yes --data "$d" names "$slot" --team "$top" --players "Zed Zulu,Ann Archer,," >/dev/null 2>&1 ||
  fail "names"
"$cli" --data "$d" dc-file add "$slot" --club-name "Demo Club" --club-number 77 >"$tmp/out" 2>"$tmp/err" ||
  { cat "$tmp/err" >&2; fail "dc-file add"; }
dc="$(tail -1 "$tmp/out")"
[ "$(basename "$dc")" = "PS000077-0001ADemo.csv" ] || fail "dc file name: $dc"
grep -q "Direct Credit File updated with 1 new awards and $printed awards to be printed" "$tmp/err" ||
  fail "dc message: $(cat "$tmp/err")"
grep -q $'^A,05/03/2026,Demo Swiss Teams,1,123456,Zed,Zulu, 40 , 0 ,0,0,0,2026\r$' "$dc" || fail "award line: $(cat "$dc")"
if "$cli" --data "$d" dc-file add "$slot" >/dev/null 2>"$tmp/err"; then fail "event added twice"; fi
grep -q "already includes an Event with this Date and Name" "$tmp/err" || fail "twice: $(cat "$tmp/err")"
"$cli" --data "$d" dc-file show >"$tmp/out" 2>/dev/null
grep -q "^05/03/2026|Demo Swiss Teams|$((printed + 1))|1|$printed$" "$tmp/out" || fail "show: $(cat "$tmp/out")"
"$cli" --data "$d" dc-file finalise >/dev/null 2>&1 || fail "finalise"
grep -q "^T, $((printed + 1)) , 1 , $printed "$'\r$' "$dc" || fail "totals: $(tail -2 "$dc")"
"$cli" --data "$d" dc-file show >"$tmp/out" 2>/dev/null
head -1 "$tmp/out" | grep -q "PS000077-0002ADemo.csv$" || fail "next file: $(cat "$tmp/out")"

# Certificates: the player without a number, then everyone with --all.
"$cli" --data "$d" certificates "$slot" >"$tmp/out" 2>/dev/null || fail "certificates"
cert="$(tail -1 "$tmp/out")"
grep -q "Ann Archer" "$cert" || fail "certificate for Ann Archer"
grep -q "Valid for THREE years only" "$cert" || fail "certificate text"
grep -q "Zed Zulu" "$cert" && fail "a member got a certificate without --all"
"$cli" --data "$d" certificates "$slot" --all >/dev/null 2>&1 || fail "certificates --all"
grep -q "Zed Zulu" "$cert" || fail "certificates --all: $(cat "$cert")"
echo "masterpoints_cli: ok"
