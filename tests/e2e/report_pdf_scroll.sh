#!/usr/bin/env bash
# The printed forms of a report from the command line: the PDF beside the text report (read back
# by qpdf and pdftotext), any text file converted by "pdf", and the scrolling display page loaded
# in a real headless browser.
set -euo pipefail
cli="$1"
here="$(cd "$(dirname "$0")" && pwd)"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
export SWISSTEAMS_CONFIG="$tmp/settings.ini"

fail() { echo "FAIL: $*" >&2; exit 1; }
need() {
  for t in "$@"; do
    if ! command -v "$t" >/dev/null; then
      [ "${CI:-}" = "true" ] && fail "$t is not installed (scripts/install-deps adds it)"
      echo "SKIP: $t is not installed (scripts/install-deps adds it)"
      exit 0
    fi
  done
}
need qpdf pdftotext chromium python3

"$cli" demo --data "$tmp/data" --teams 8 --rounds 2 --boards 2 --seed 5 >"$tmp/out" 2>"$tmp/err" ||
  { cat "$tmp/err" >&2; fail "demo"; }
slot="$(grep -o 'Ranks[0-9]*\.txt' "$tmp/out" | grep -o '[0-9]*')"
"$cli" --data "$tmp/data" names "$slot" --team 3 --team-name "O'Neill's Four" >/dev/null 2>"$tmp/err" ||
  { cat "$tmp/err" >&2; fail "names"; }

# The ranking as PDF, beside the text report.
"$cli" --data "$tmp/data" report "$slot" ranks --format pdf --with team-name-only >"$tmp/out" 2>"$tmp/err" ||
  { cat "$tmp/err" >&2; fail "report --format pdf"; }
pdf="$(tail -1 "$tmp/out")"
[ "$pdf" = "$tmp/data/Reports/Ranks$slot.pdf" ] || fail "pdf path: $pdf"
[ -s "$tmp/data/Reports/Ranks$slot.txt" ] || fail "no text report beside the pdf"
qpdf --check "$pdf" >"$tmp/qpdf" 2>&1 || { cat "$tmp/qpdf" >&2; fail "qpdf --check"; }
pdftotext -layout "$pdf" "$tmp/ranks.txt"
grep -q "RANKINGS after Round 2" "$tmp/ranks.txt" || fail "ranking title not in the pdf"
grep -q "O'Neill's Four" "$tmp/ranks.txt" || fail "team name not in the pdf"

# Any text file, with its own page size.
seq 1 25 | sed 's/^/line (\\) /' >"$tmp/any.txt"
"$cli" pdf "$tmp/any.txt" --lines 10 --font-size 8 --out "$tmp/any-out.pdf" >"$tmp/out" ||
  fail "pdf command"
[ "$(tail -1 "$tmp/out")" = "$tmp/any-out.pdf" ] || fail "pdf command path"
qpdf --check "$tmp/any-out.pdf" >/dev/null 2>&1 || fail "qpdf on the converted file"
[ "$(pdftotext "$tmp/any-out.pdf" - | tr -cd '\f' | wc -c)" -eq 3 ] || fail "25 lines at 10 a page"
pdftotext -layout "$tmp/any-out.pdf" - | grep -qx 'line (\\) 25' || fail "escaped line"
"$cli" pdf "$tmp/none.txt" >/dev/null 2>"$tmp/err" && fail "missing file accepted"
grep -q "none.txt File does not exist" "$tmp/err" || fail "missing file message: $(cat "$tmp/err")"

# The scrolling page: short pauses so the test sees it move.
cat >"$SWISSTEAMS_CONFIG" <<INI
[RMT|Printer]
ScrollWaitS=5
ScrollSpeed=10
INI
"$cli" --data "$tmp/data" report "$slot" ranks --scroll --with team-name-only >"$tmp/out" 2>"$tmp/err" ||
  { cat "$tmp/err" >&2; fail "report --scroll"; }
page="$(tail -1 "$tmp/out")"
[ "$page" = "$tmp/data/Reports/ScrollFile.htm" ] || fail "scroll page path: $page"
grep -q "beginscroll" "$tmp/data/Reports/Ranks$slot.htm" || fail "page not copied over the report"
timeout 90 python3 "$here/../tools/scroll_check.py" "$page" "RANKINGS after Round 2" "O'Neill's Four" ||
  fail "scrolling page in chromium"
echo "report_pdf_scroll: ok"
