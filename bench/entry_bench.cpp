// The round trip of one accepted score entry on the score-entry screen model: the key handler
// types "420" or "450" into board 1 of a table and presses Enter; the entry is checked, stored,
// the board's results over every table and section and the table's match are recomputed, the card
// is redrawn and the event is saved durably (journal block written and synced, records written;
// they reach the disk at the next checkpoint) in a temporary data folder. Every board of the event
// holds a score.
//   EnterScore/SingleSection   one section (primary + mirror) of 100 tables, 20 rounds of 3
//                              boards (200 teams)
//   EnterScore/70Components    35 sections of 7 tables (490 teams), 20 rounds of 3 boards
//   UpdateTable/70Components   for comparison: choosing a table (all its boards rescored and the
//                              card drawn), no save
// The user_ms and sys_ms counters split the CPU time of an entry between the program and the
// kernel (the journal's sync is most of the latter).
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include "entry_event.h"

namespace swiss {
namespace {

using bench::BenchEvent;

// This thread's user and system CPU time so far, in ms.
std::pair<double, double> ThreadTimes() {
  rusage usage{};
  getrusage(RUSAGE_THREAD, &usage);
  auto ms = [](const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
  return {ms(usage.ru_utime), ms(usage.ru_stime)};
}

void EnterScore(benchmark::State& state, int sections, int tables) {
  BenchEvent event(sections, tables);
  ScoresScreen& screen = event.screen();
  screen.cboTable_Click(tables / 2);
  bool flip = false;
  const auto [user_before, sys_before] = ThreadTimes();
  for (auto _ : state) {
    screen.row = 1;
    flip = !flip;
    benchmark::DoNotOptimize(screen.TypeEntry(flip ? "420" : "450"));
  }
  const auto [user_after, sys_after] = ThreadTimes();
  const auto per_entry = benchmark::Counter::kAvgIterations;
  state.counters["user_ms"] = benchmark::Counter(user_after - user_before, per_entry);
  state.counters["sys_ms"] = benchmark::Counter(sys_after - sys_before, per_entry);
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
