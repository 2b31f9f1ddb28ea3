// The ranking report on the largest event: 500 teams in 5 sections of 50 tables (10 components),
// 20 rounds of 3 boards, every board scored, named teams of four players.
//   ReportRanks/Text   the whole report as text: totals recomputed from the board scores,
//                      ranking, match-score columns for 20 rounds, tie-break and wins/draws
//   ReportRanks/Html   the same report as HTML
#include <benchmark/benchmark.h>

#include <filesystem>

#include "largest_event.h"
#include "reports/rank_report.h"
#include "reports/report_files.h"
#include "reports/report_text.h"

namespace swiss {
namespace {

// The shared largest event with team and player names and a reports folder of its own.
class NamedEvent {
 public:
  NamedEvent() {
    Workspace& ws = event_.ws();
    for (int team = 1; team <= ws.Current().TeamCount; ++team) {
      TeamSlotRef ref = FindTeamSlot(ws, team);
      NamesRecord& n = ws.image.Names(ref.component);
      n.TeamName(ref.slot) = "Team " + std::to_string(team);
      for (int p = 1; p <= 4; ++p) {
        n.PlayerName(ref.slot, p) = "Player " + std::to_string(p) + " of " + std::to_string(team);
      }
    }
    ws.EventHeading = "Bench Club Largest Event 01/01/2026";
    folder_ = std::filesystem::temp_directory_path() / "swissteams-reports-bench";
    std::filesystem::create_directories(folder_);
    ws.startup.ReportsFolder = folder_.string() + "/";
  }
  ~NamedEvent() { std::filesystem::remove_all(folder_); }
  Workspace& ws() { return event_.ws(); }
  void Check(benchmark::State& state) const { event_.Check(state); }

 private:
  bench::LargestEvent event_;
  std::filesystem::path folder_;
};

NamedEvent& Event() {
  static NamedEvent event;
  return event;
}

void RanksReport(benchmark::State& state, int format, const char* name) {
  Workspace& ws = Event().ws();
  RankRequest rq;
  rq.path = ws.startup.ReportsFolder + name;
  rq.format = format;
  rq.options.match_scores = true;
  rq.options.tie_break = true;
  rq.options.wins_draws = true;
  for (auto _ : state) benchmark::DoNotOptimize(ReportRanks(ws, rq));
  Event().Check(state);
}

void BM_ReportRanks_Text(benchmark::State& state) { RanksReport(state, kFormatText, "Ranks1.txt"); }
BENCHMARK(BM_ReportRanks_Text)->Unit(benchmark::kMillisecond);

void BM_ReportRanks_Html(benchmark::State& state) { RanksReport(state, kFormatHtml, "Ranks1.htm"); }
BENCHMARK(BM_ReportRanks_Html)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace swiss
