// Team totals and ranking on the largest event: 500 teams in 5 sections of 50 tables (10
// components), 20 rounds of 3 boards, every board scored, built directly in memory.
//   GetTotals/RecomputeIMPs   the whole recomputation: board results of all 64 boards, every match
//                             of every round, running totals, tie-breaks, IMP quotient, ranking
//   GetTotals/StoredIMPs      the same from the board results as they stand
//   GetRanks/AllTeams         ranking 500 teams from the computed totals
#include <benchmark/benchmark.h>

#include <random>

#include "app/scripted_ui.h"
#include "app/settings_store.h"
#include "app/workspace.h"
#include "largest_event.h"
#include "reports/ranking.h"
#include "reports/totals.h"

namespace swiss {
namespace {

using bench::Event;
using bench::kRounds;
using bench::kTables;
using bench::kSections;
using bench::kBoardSet;

void BM_GetTotals_RecomputeIMPs(benchmark::State& state) {
  Workspace& ws = Event().ws();
  for (auto _ : state) benchmark::DoNotOptimize(GetTotals(ws, 1, 0, false, true));
  Event().Check(state);
}
BENCHMARK(BM_GetTotals_RecomputeIMPs)->Unit(benchmark::kMillisecond);

void BM_GetTotals_StoredIMPs(benchmark::State& state) {
  Workspace& ws = Event().ws();
  GetTotals(ws, 1, 0, false, true);
  for (auto _ : state) benchmark::DoNotOptimize(GetTotals(ws, 1, 0, false, false));
  Event().Check(state);
}
BENCHMARK(BM_GetTotals_StoredIMPs)->Unit(benchmark::kMillisecond);

void BM_GetRanks_AllTeams(benchmark::State& state) {
  Workspace& ws = Event().ws();
  GetTotals(ws, 1, 0, false, true);
  for (auto _ : state) benchmark::DoNotOptimize(GetRanks(ws, 1, 500));
  Event().Check(state);
}
BENCHMARK(BM_GetRanks_AllTeams)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace swiss
