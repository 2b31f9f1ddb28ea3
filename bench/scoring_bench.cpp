// Throughput of the per-board scoring rules: CalculateScore over a spread of contracts and
// results, and Imps over the whole range of differences. items_per_second = cases per second.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "scoring/imps.h"
#include "scoring/score_tables.h"
#include "scoring/table_score.h"

namespace {

// Each case carries the four arguments passed unchanged to CalculateScore: the board number and
// the contract, declarer and result strings.
struct Case {
  int board;
  std::string contract, declarer, result;
};

// Builds 5 levels × 5 strains × 3 doublings × 5 results = 375 cases, such as "3 NT xx" with result
// "+1". The board number cycles 1..32 and picks the declarer, so board 1 gets "E" and board 4 gets
// "N" (4 % 4 = 0).
std::vector<Case> Cases() {
  const char* kStrains[] = {"C", "D", "H", "S", "NT"};
  const char* kDoublings[] = {"", " x", " xx"};
  const char* kResults[] = {"-3", "-1", "=", "+1", "+2"};
  const char* kDeclarers[] = {"N", "E", "S", "W"};
  std::vector<Case> cases;
  int board = 1;
  for (int level = 1; level <= 5; ++level) {
    for (auto strain : kStrains) {
      for (auto doubling : kDoublings) {
        for (auto result : kResults) {
          cases.push_back({board, std::to_string(level) + " " + strain + doubling,
                           kDeclarers[board % 4], result});
          // board % 32 + 1 turns 32 back into 1, so the boards run 1..32 over and over.
          board = board % 32 + 1;
        }
      }
    }
  }
  return cases;
}

void BM_CalculateScore(benchmark::State& state) {
  // The score tables are set up once, before the timed loop.
  swiss::InitialiseScores();
  const std::vector<Case> cases = Cases();
  for (auto _ : state) {
    for (const Case& c : cases) {
      benchmark::DoNotOptimize(swiss::CalculateScore(c.board, c.contract, c.declarer, c.result));
    }
  }
  // One item per case per iteration, so items_per_second counts CalculateScore calls.
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(cases.size()));
}
BENCHMARK(BM_CalculateScore);

void BM_Imps(benchmark::State& state) {
  std::vector<int> diffs;
  // (5000 − (−5000)) / 10 + 1 = 1001 differences, zero among them.
  for (int d = -5000; d <= 5000; d += 10) diffs.push_back(d);
  for (auto _ : state) {
    for (int d : diffs) benchmark::DoNotOptimize(swiss::Imps(d));
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(diffs.size()));
}
BENCHMARK(BM_Imps);

}  // namespace
