// Match scoring on the largest event: 500 teams in 5 sections of 50 tables (10 components), 20
// rounds of 3 boards, every board scored, built directly in memory.
//   SetBoardIMPs/OneBoard      board results of all 500 tables on one board
//   SetMatchVPs/OneTable       one table's match totals and VPs
//   RescoreTableAfterEntry     what the score screen does after one entry: the board results of
//                              the table's 3 boards, then its match
//   ScoreRound/AllBoards       every board of a round, then every match of the round
#include <benchmark/benchmark.h>

#include <random>

#include "app/scripted_ui.h"
#include "app/settings_store.h"
#include "app/workspace.h"
#include "largest_event.h"
#include "scoring/match_scoring.h"

namespace swiss {
namespace {

using bench::Event;
using bench::kRounds;
using bench::kTables;
using bench::kSections;
using bench::kBoardSet;

void BM_SetBoardIMPs_OneBoard(benchmark::State& state) {
  Workspace& ws = Event().ws();
  for (auto _ : state) SetBoardIMPs(ws, 31);
  Event().Check(state);
}
BENCHMARK(BM_SetBoardIMPs_OneBoard);

void BM_SetMatchVPs_OneTable(benchmark::State& state) {
  Workspace& ws = Event().ws();
  for (int b = 28; b <= 30; ++b) SetBoardIMPs(ws, b);
  for (auto _ : state) benchmark::DoNotOptimize(SetMatchVPs(ws, 5, 25, 10));
  Event().Check(state);
}
BENCHMARK(BM_SetMatchVPs_OneTable);

void BM_RescoreTableAfterEntry(benchmark::State& state) {
  Workspace& ws = Event().ws();
  for (auto _ : state) {
    for (int b = 28; b <= 30; ++b) SetBoardIMPs(ws, b);
    benchmark::DoNotOptimize(SetMatchVPs(ws, 5, 25, 10));
  }
  Event().Check(state);
}
BENCHMARK(BM_RescoreTableAfterEntry);

void BM_ScoreRound_AllBoards(benchmark::State& state) {
  Workspace& ws = Event().ws();
  for (auto _ : state) {
    for (int b = 28; b <= 30; ++b) SetBoardIMPs(ws, b);
    for (int s = 1; s <= 2 * kSections; s += 2) {
      for (int t = 1; t <= kTables; ++t) benchmark::DoNotOptimize(SetMatchVPs(ws, s, t, 10));
    }
  }
  Event().Check(state);
}
BENCHMARK(BM_ScoreRound_AllBoards);

}  // namespace
}  // namespace swiss
