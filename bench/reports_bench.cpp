// The ranking report on the largest event: 500 teams in 5 sections of 50 tables (10 components),
// 20 rounds of 3 boards, every board scored, named teams of four players.
//   ReportRanks/Text   the whole report as text: totals recomputed from the board scores,
//                      ranking, match-score columns for 20 rounds, tie-break and wins/draws
//   ReportRanks/Html   the same report as HTML
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>

#include "app/scripted_ui.h"
#include "app/settings_store.h"
#include "app/workspace.h"
#include "reports/rank_report.h"
#include "reports/report_files.h"
#include "reports/report_text.h"

namespace swiss {
namespace {

constexpr int kControl = 1;
constexpr int kSections = 5;
constexpr int kTables = 50;
constexpr int kRounds = 20;
constexpr int kBoardSet = 3;

class LargestEvent {
 public:
  LargestEvent() : settings_(SettingsStore::InMemory()), ws_(ui_, settings_, clock_) {
    std::mt19937 gen(2026);
    const int16_t scores[] = {-1430, -650, -620, -200, -100, -50, 0,   50,  90,
                              110,   140,  170,  420,  450,  620, 650, 1430};
    std::uniform_int_distribution<int> pick(0, std::size(scores) - 1);
    EventRecord& c = ws_.image.Event(kControl);
    c.EventKind = kKindMultiSection;
    c.PartCount = 1;
    c.PartNumber = 1;
    c.SectionSlotCount = 2 * kSections;
    c.BoardSet = kBoardSet;
    c.VPScale = 7;
    c.RoundCount = kRounds;
    c.LastAssignedRound = kRounds;
    c.TeamSlots = 2 * kSections * kTables;
    c.TeamCount = c.TeamSlots;
    for (int i = 1; i <= 2 * kSections; ++i) {
      c.SectionSlots(i) = static_cast<uint8_t>(i + 1);
      EventRecord& sec = ws_.image.Event(i + 1);
      sec.EventKind = kKindComponent;
      sec.PartNumber = 1;
      sec.TeamSlots = kTables;
      sec.FirstRound = 1;
      sec.LastRound = kRounds;
      sec.RoundCount = kRounds;
      sec.BoardSet = kBoardSet;
      sec.SessionBoards = kRounds * kBoardSet;
      sec.FirstTable = static_cast<int16_t>((i - 1) / 2 * kTables + 1);
      sec.SectionName = std::string(1, static_cast<char>('A' + i - 1));
    }
    for (int s = 0; s < kSections; ++s) {
      int primary = 2 * s + 2, mirror = primary + 1;
      int base = s * 2 * kTables;
      for (int r = 1; r <= kRounds; ++r) {
        for (int t = 1; t <= kTables; ++t) {
          int16_t h = static_cast<int16_t>(base + t);
          int16_t a = static_cast<int16_t>(base + kTables + (t - 1 + r - 1) % kTables + 1);
          int16_t first = static_cast<int16_t>((r - 1) * kBoardSet + 1);
          for (int slot : {primary, mirror}) {
            bool m = slot == mirror;
            EventRecord& sec = ws_.image.Event(slot);
            sec.Assigns(t, r, 1) = m ? a : h;
            sec.Assigns(t, r, 2) = m ? h : a;
            sec.Assigns(t, r, 3) = first;
            for (int b = first; b < first + kBoardSet; ++b) {
              ws_.image.Boards(slot).Cell(b, t) = BoardCell{m ? a : h, m ? h : a, 0};
              ws_.image.Contracts(slot).Cell(b, t).Score = scores[pick(gen)];
            }
          }
        }
      }
    }
    ws_.CurrentEvent = kControl;
    for (int team = 1; team <= c.TeamCount; ++team) {
      TeamSlotRef ref = FindTeamSlot(ws_, team);
      NamesRecord& n = ws_.image.Names(ref.component);
      n.TeamName(ref.slot) = "Team " + std::to_string(team);
      for (int p = 1; p <= 4; ++p) {
        n.PlayerName(ref.slot, p) = "Player " + std::to_string(p) + " of " + std::to_string(team);
      }
    }
    ws_.EventHeading = "Bench Club Largest Event 01/01/2026";
    folder_ = std::filesystem::temp_directory_path() / "swissteams-reports-bench";
    std::filesystem::create_directories(folder_);
    ws_.startup.ReportsFolder = folder_.string() + "/";
  }
  ~LargestEvent() { std::filesystem::remove_all(folder_); }
  Workspace& ws() { return ws_; }
  void Check(benchmark::State& state) const {
    if (!ui_.messages().empty()) state.SkipWithError(ui_.LastMessage().c_str());
  }

 private:
  ScriptedUi ui_;
  SettingsStore settings_;
  FixedClock clock_{DateTime{}};
  Workspace ws_;
  std::filesystem::path folder_;
};

LargestEvent& Event() {
  static LargestEvent event;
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
