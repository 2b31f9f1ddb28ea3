#!/usr/bin/env bash
# calc entry / imps / legal / compare, one at a time and through --stdin.
set -euo pipefail
cli="$1"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
export SWISSTEAMS_CONFIG="$tmp/config/settings.ini"
run() { "$cli" --data "$tmp/data" "$@"; }

fail=0
check() {  # check EXPECTED ACTUAL WHAT
  if [[ "$1" != "$2" ]]; then
    echo "FAIL: $3: expected [$1] got [$2]" >&2
    fail=1
  fi
}

check "4 H x;N;-1;;-100" "$(run calc entry 1 4HX-1N)" "entry 1 4HX-1N"
check "4 S;N;+1;;450" "$(run calc entry --us-style 1 4s5n)" "entry --us-style"
check "4 S;N;?;;1" "$(run calc entry 1 4S3N --us-style)" "entry US style rejected"
check "-12" "$(run calc imps -620)" "imps -620"
check "false" "$(run calc legal -620 2)" "legal -620 2"
check "true" "$(run calc legal --any-vul -620 2)" "legal --any-vul -620 2"
check "12 -12" "$(run calc compare 620 -100)" "compare 620 -100"
check "1.5 0.5" "$(run calc compare --bam 16040 420)" "compare --bam"

rc=0
run calc imps >/dev/null 2>&1 || rc=$?
check 2 "$rc" "imps without DIFF is a usage error"

expected="3 NT;S;=;;400
6 C xx;W;+1;DA;-2230
2 H x;E;-1;;100
4 S;N;=;HK;420
24
0
true
false
2 -2
3 -3
29999 29999
1 1
1.25 0.75
ERROR
7 NT xx;N;-13;;-7600"
actual="$(printf '%s\n' 'entry 3 3NT9S' 'entry 4 6CXX+1WDA' 'entry 5 2HX-1E' 'entry 1 4S=NHK' \
  'imps 7600' 'imps 19' 'legal -620 3' 'legal 620 3' 'compare 15545 420' 'compare 16040 14060' \
  'compare 1 420' 'compare --bam 420 420' 'compare --bam 15545 -50' 'imps x' \
  'entry 4 7NTXX0N' | run calc --stdin 2>/dev/null || true)"
check "$expected" "$actual" "calc --stdin"

exit $fail
