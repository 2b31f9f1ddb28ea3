#!/usr/bin/env bash
# "serve": the live results site of a small event in a real headless browser. The ranking page is
# open while the last round's scores are entered by separate "enter" runs; the page must show the
# new ranking without a reload. Then SIGTERM must stop the server cleanly.
set -euo pipefail
cli="$1"
here="$(cd "$(dirname "$0")" && pwd)"
tmp="$(mktemp -d)"
server=""
cleanup() {
  [ -n "$server" ] && kill "$server" 2>/dev/null || true
  rm -rf "$tmp"
}
trap cleanup EXIT
export SWISSTEAMS_CONFIG="$tmp/settings.ini"

fail() { echo "FAIL: $*" >&2; exit 1; }
for t in chromium python3; do
  if ! command -v "$t" >/dev/null; then
    [ "${CI:-}" = "true" ] && fail "$t is not installed (scripts/install-deps adds it)"
    echo "SKIP: $t is not installed (scripts/install-deps adds it)"
    exit 0
  fi
done

run() { "$cli" --data "$tmp/data" --yes "$@" 2>"$tmp/err" || { cat "$tmp/err" >&2; fail "$*"; }; }
run event create --name "Live Teams" --date 05/03/2026 --club "Live Club" --club-number 1234 \
  --rounds 3 --board-set 2 --short-set 1 --vp-scale 7 --section A/B:2 >"$tmp/out"
slot="$(grep -o '[0-9][0-9]*' "$tmp/out" | tail -1)"
for t in 1 2 3 4; do run names "$slot" --team "$t" --team-name "Team $t" >/dev/null; done

# The commands entering every table of a round in both rooms, from the round's assignments.
enter_script() {
  run assigns "$slot" --round "$1" >"$tmp/assigns"
  echo "set -e"
  while IFS='|' read -r head home away _; do
    [ "$home" = "0" ] && continue
    sections="${head% *}"
    table="${head##* }"
    for section in ${sections//\// }; do
      echo "'$cli' --data '$tmp/data' enter $slot --round $1 --table $table --section $section 3NT=N 4S-1E >/dev/null"
    done
  done < <(grep -E '^[^ |]+ [0-9]+\|' "$tmp/assigns")
}
run draw "$slot" >/dev/null
enter_script 1 >"$tmp/enter1.sh"
bash "$tmp/enter1.sh" || fail "entering round 1"
run draw "$slot" >/dev/null
enter_script 2 >"$tmp/enter.sh"
grep -q enter "$tmp/enter.sh" || fail "no tables in: $(cat "$tmp/assigns")"

if "$cli" --data "$tmp/data" serve 99 --port 0 --bind 127.0.0.1 >"$tmp/out" 2>"$tmp/err"; then
  fail "serve of a missing event"
fi
grep -q "Event 99 does not exist" "$tmp/err" || fail "missing event message: $(cat "$tmp/err")"

"$cli" --data "$tmp/data" serve "$slot" --port 0 --bind 127.0.0.1 >"$tmp/serve.out" 2>&1 &
server=$!
url=""
for _ in $(seq 1 100); do
  url="$(grep -o 'http://127.0.0.1:[0-9]*/' "$tmp/serve.out" || true)"
  [ -n "$url" ] && break
  sleep 0.1
done
[ -n "$url" ] || fail "serve printed no address: $(cat "$tmp/serve.out")"

timeout 90 python3 "$here/../tools/live_check.py" "$url" "Ranking after Round 2" bash "$tmp/enter.sh" ||
  fail "the open page did not show the new ranking"

kill -TERM "$server"
for _ in $(seq 1 100); do
  kill -0 "$server" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$server" 2>/dev/null && fail "serve did not stop on SIGTERM"
wait "$server" || fail "serve ended with status $?"
server=""
grep -q "Live results stopped" "$tmp/serve.out" || fail "no clean stop: $(cat "$tmp/serve.out")"
echo "ok"
