// Double-dummy analysis of a session's hand records: 36 shuffled boards solved in one batch (every
// strain by every declarer, plus par). Real time per set of 36 boards is the figure to watch; the
// solver uses every core.
#include <benchmark/benchmark.h>

#include "publish/deals.h"
#include "publish/double_dummy.h"

namespace {

void BM_SolveSession(benchmark::State& state) {
  swiss::DealTable t;
  for (int b = 1; b <= 36; ++b) t.boards[static_cast<size_t>(b)] = swiss::ShuffledDeal(1000u + b);
  t.first = 1;
  t.last = 36;
  for (auto _ : state) benchmark::DoNotOptimize(swiss::SolveDeals(t));
}
BENCHMARK(BM_SolveSession)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace
