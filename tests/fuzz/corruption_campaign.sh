#!/usr/bin/env bash
# Damages one count or index of the data files at a time (each set to -1, 0, its bound + 1 and
# 32767) in a played event and runs the commands that read it. Any signal (a sanitizer build
# aborts on its first report) fails. Usage: corruption_campaign.sh CLI
set -euo pipefail
cli="$1"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
export SWISSTEAMS_CONFIG="$tmp/settings.ini"
export ASAN_OPTIONS="abort_on_error=1:detect_leaks=0"
export UBSAN_OPTIONS="halt_on_error=1:abort_on_error=1:print_stacktrace=1"
data="$tmp/data"
"$cli" --data "$data" demo --teams 8 --rounds 3 --boards 4 --seed 7 >/dev/null
mkdir "$tmp/clean"
cp "$data"/ST*.dat "$tmp/clean/"
slot=3  # the demo's control event; its two components are slots 1 and 2

# FILE|RECORD LENGTH|FIELD|OFFSET|BYTES|BOUND
fields=(
  "STEvents.dat|32767|SlotNumber|1709|2|250"
  "STEvents.dat|32767|ScorerUpdateRound|426|1|20"
  "STEvents.dat|32767|BoardSet|427|1|64"
  "STEvents.dat|32767|SectionSlots(1)|1314|1|250"
  "STEvents.dat|32767|HighBoard|1923|1|64"
  "STEvents.dat|32767|LastRound|1924|1|20"
  "STEvents.dat|32767|LastAssignedRound|5925|1|20"
  "STEvents.dat|32767|FirstBoard|5934|1|64"
  "STEvents.dat|32767|FirstRound|5935|1|20"
  "STEvents.dat|32767|FirstTable|5936|2|100"
  "STEvents.dat|32767|FirstTeam|5938|2|500"
  "STEvents.dat|32767|MatchAdjusts(1).Table|5944|2|100"
  "STEvents.dat|32767|ResultsMode|6202|1|2"
  "STEvents.dat|32767|MaxPlayers|6331|1|8"
  "STEvents.dat|32767|MissingTeams(1)|6332|2|500"
  "STEvents.dat|32767|Assigns(1,1,1)|6732|2|500"
  "STEvents.dat|32767|Assigns(1,1,3)|14732|2|64"
  "STEvents.dat|32767|EventKind|18732|1|99"
  "STEvents.dat|32767|SessionBoards|18944|1|64"
  "STEvents.dat|32767|NumberOfAwards|19073|2|20"
  "STEvents.dat|32767|RoundCount|19075|1|20"
  "STEvents.dat|32767|SectionSlotCount|19076|1|72"
  "STEvents.dat|32767|PartCount|19077|1|12"
  "STEvents.dat|32767|TeamSlots|19078|2|500"
  "STEvents.dat|32767|TeamCount|19080|2|500"
  "STEvents.dat|32767|Lineups(1,1,1)|19082|1|8"
  "STEvents.dat|32767|ScoringMethod|27152|1|2"
  "STEvents.dat|32767|PartNumber|27184|2|12"
  "STEvents.dat|32767|ShortSet|27186|1|64"
  "STEvents.dat|32767|SitterTeams(1)|27187|2|500"
  "STEvents.dat|32767|SplitSlots(1).Board|27429|1|64"
  "STEvents.dat|32767|TripleLowBoard|27751|1|64"
  "STEvents.dat|32767|Triple3LowBoard|27752|1|64"
  "STEvents.dat|32767|TripleFirstTable(1)|27757|2|98"
  "STEvents.dat|32767|TripleKind(1)|27797|1|2"
  "STEvents.dat|32767|VPScale|31823|1|7"
  "STBoards.dat|32000|NSTeam(1,1)|0|2|500"
  "STBoards.dat|32000|ResultCode(1,1)|4|1|255"
  "STContracts.dat|32000|ContractCode(1,1)|0|1|255"
  "STContracts.dat|32000|LeadCode(1,1)|2|1|255"
  "STContracts.dat|32000|Score(1,1)|3|2|7600"
)
commands=(
  "rank $slot"
  "report $slot ranks --with match-scores --with tie-break"
  "report $slot matchscores"
  "report $slot travellers"
  "props $slot --list"
  "lineup $slot --list"
  "names $slot --list"
  "card $slot --round 1 --table 1"
  "missing-scores $slot"
  "events"
)

runs=0 refused=0 signals=0
for f in "${fields[@]}"; do
  IFS='|' read -r file length name offset bytes bound <<<"$f"
  for record in 1 $slot; do
    for value in -1 0 $((bound + 1)) 32767; do
      cp "$tmp/clean/"ST*.dat "$data/"
      rm -f "$data/STEvents.dat.journal"
      at=$(( (record - 1) * length + offset ))
      python3 -c "import sys; v=int(sys.argv[1]) & 0xFFFF; sys.stdout.buffer.write(v.to_bytes(2,'little')[:int(sys.argv[2])])" \
        "$value" "$bytes" | dd of="$data/$file" bs=1 seek="$at" conv=notrunc status=none
      for c in "${commands[@]}"; do
        rc=0
        # shellcheck disable=SC2086
        "$cli" --data "$data" --yes $c >"$tmp/out" 2>"$tmp/err" </dev/null || rc=$?
        runs=$((runs + 1))
        [ "$rc" -ne 0 ] && refused=$((refused + 1))
        if [ "$rc" -ge 128 ] || grep -q "Sanitizer\|runtime error:" "$tmp/err"; then
          signals=$((signals + 1))
          echo "SIGNAL $rc: $file record $record $name=$value: $c" >&2
          head -30 "$tmp/err" >&2
        fi
      done
    done
  done
done
echo "corruption campaign: $runs runs, $refused refused, $signals signals"
[ "$signals" -eq 0 ]
