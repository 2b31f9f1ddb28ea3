// The round trip of one accepted score entry on the score-entry screen model: the key handler
// types "420" or "450" into board 1 of a table and presses Enter; the entry is checked, stored,
// the board's results over every table and section and the table's match are recomputed, the card
// is redrawn and the event is saved durably (journal written and synced, records written and
// synced) in a temporary data folder. Every board of the event holds a score.
//   EnterScore/SingleSection   one section (primary + mirror) of 100 tables, 20 rounds of 3
//                              boards (200 teams)
//   EnterScore/70Components    35 sections of 7 tables (490 teams), 20 rounds of 3 boards
//   UpdateTable/70Components   for comparison: choosing a table (all its boards rescored and the
//                              card drawn), no save
#include <benchmark/benchmark.h>

#include "entry_event.h"

namespace swiss {
namespace {

using bench::BenchEvent;

void EnterScore(benchmark::State& state, int sections, int tables) {
  BenchEvent event(sections, tables);
  ScoresScreen& screen = event.screen();
  screen.cboTable_Click(tables / 2);
  bool flip = false;
  for (auto _ : state) {
    screen.row = 1;
    flip = !flip;
    benchmark::DoNotOptimize(screen.TypeEntry(flip ? "420" : "450"));
  }
  event.Check(state);
}
BENCHMARK_CAPTURE(EnterScore, SingleSection, 1, 100)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(EnterScore, 70Components, 35, 7)->Unit(benchmark::kMillisecond);

void UpdateTable70Components(benchmark::State& state) {
  BenchEvent event(35, 7);
  ScoresScreen& screen = event.screen();
  for (auto _ : state) screen.UpdateTable(4, 10);
  event.Check(state);
}
BENCHMARK(UpdateTable70Components)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace swiss
