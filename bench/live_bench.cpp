// The live results site on the largest event (500 teams, 20 rounds, every board scored).
//   RankingPage/Render        the ranking page's HTML from the computed totals (what each new
//                             state of the event costs per page once its totals are known)
//   RankingPage/AfterPublish  a stored score as the site sees it: the event copied, its totals
//                             recomputed and the ranking page rendered
//   Publish/Copy              copying the event for the site (the cost a save carries)
//   Notify/Streams:300        a stored score reaching 300 open pages over loopback: from the
//                             publication until every stream has received its "changed" event
#include <benchmark/benchmark.h>

#include <chrono>

#include "largest_event.h"
#include "live/live_pages.h"
#include "live/live_server.h"
#include "live/live_site.h"
#include "support/sse_clients.h"

namespace swiss {
namespace {

using bench::Event;

void BM_RankingPage_Render(benchmark::State& state) {
  Workspace& ws = Event().ws();
  LiveEvent ev(ws);
  ev.Ranking(ev.LiveRound());  // totals computed once, as the site keeps them per state
  for (auto _ : state) benchmark::DoNotOptimize(RankingPage(ev, false));
  Event().Check(state);
}
BENCHMARK(BM_RankingPage_Render)->Unit(benchmark::kMillisecond);

void BM_RankingPage_AfterPublish(benchmark::State& state) {
  Workspace& ws = Event().ws();
  LiveSite site;
  for (auto _ : state) {
    site.Publish(ws);
    benchmark::DoNotOptimize(site.Page("/"));
  }
  Event().Check(state);
}
BENCHMARK(BM_RankingPage_AfterPublish)->Unit(benchmark::kMillisecond);

void BM_Publish_Copy(benchmark::State& state) {
  Workspace& ws = Event().ws();
  LiveSite site;
  for (auto _ : state) site.Publish(ws);
}
BENCHMARK(BM_Publish_Copy)->Unit(benchmark::kMillisecond);

void BM_Notify_Streams(benchmark::State& state) {
  Workspace& ws = Event().ws();
  LiveSite site;
  site.Publish(ws);
  LiveServer server(site);
  LiveServerOptions options;
  options.bind = "127.0.0.1";
  options.port = 0;
  std::string error;
  if (!server.Start(options, error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  testing::SseClients streams(server.port(), static_cast<int>(state.range(0)));
  if (!streams.WaitAll("event: hello", std::chrono::seconds(30))) {
    state.SkipWithError("streams did not open");
    return;
  }
  for (auto _ : state) {
    site.Publish(ws);
    if (!streams.WaitAll("event: changed", std::chrono::seconds(10))) {
      state.SkipWithError("a stream was not told");
      break;
    }
  }
  server.Stop();
}
BENCHMARK(BM_Notify_Streams)->Arg(300)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace swiss
