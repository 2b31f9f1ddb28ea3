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
#include "scoring/match_scoring.h"

namespace swiss {
namespace {

constexpr int kControl = 1;
constexpr int kSections = 5;
constexpr int kTables = 50;
constexpr int kRounds = 20;
constexpr int kBoardSet = 3;

class LargestEvent {
 public:
  explicit LargestEvent(unsigned seed = 2026)
      : settings_("/nonexistent/bench-settings.ini"), ws_(ui_, settings_, clock_) {
    std::mt19937 gen(seed);
    const int16_t scores[] = {-1430, -650, -620, -200, -100, -50, 0,   50,  90,
                              110,   140,  170,  420,  450,  620, 650, 1430};
    std::uniform_int_distribution<int> pick(0, std::size(scores) - 1);
    EventRecord& c = ws_.image.Event(kControl);
    c.EventKind = kKindMultiSection;
    c.SectionSlotCount = 2 * kSections;
    c.BoardSet = kBoardSet;
    c.VPScale = 7;
    c.TeamSlots = 2 * kSections * kTables;
    for (int i = 1; i <= 2 * kSections; ++i) {
      c.SectionSlots(i) = static_cast<uint8_t>(i + 1);
      EventRecord& sec = ws_.image.Event(i + 1);
      sec.EventKind = kKindComponent;
      sec.TeamSlots = kTables;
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
  }
  Workspace& ws() { return ws_; }
  // A scoring fault shows a message; the figures are then meaningless.
  void Check(benchmark::State& state) const {
    if (!ui_.messages().empty()) state.SkipWithError(ui_.LastMessage().c_str());
  }

 private:
  ScriptedUi ui_;
  SettingsStore settings_;
  FixedClock clock_{DateTime{}};
  Workspace ws_;
};

LargestEvent& Event() {
  static LargestEvent event;
  return event;
}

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
