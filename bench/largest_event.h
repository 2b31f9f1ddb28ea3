// The largest event the benchmarks run on: 500 teams in 5 sections of 50 tables (10 components),
// 20 rounds of 3 boards, every board scored with a seeded mix of scores, built directly in memory.
#pragma once

#include <benchmark/benchmark.h>

#include <random>

#include "app/scripted_ui.h"
#include "app/settings_store.h"
#include "app/workspace.h"

namespace swiss::bench {

// Event slot 1 holds the control record; the ten component records take slots 2 through 11 (slot i
// + 1 for i = 1..10).
constexpr int kControl = 1;
constexpr int kSections = 5;
constexpr int kTables = 50;
constexpr int kRounds = 20;
constexpr int kBoardSet = 3;

class LargestEvent {
 public:
  explicit LargestEvent(unsigned seed = 2026)
      : settings_("/nonexistent/bench-settings.ini"), ws_(ui_, settings_, clock_) {
    // A fixed seed gives the same score mix on every run.
    std::mt19937 gen(seed);
    const int16_t scores[] = {-1430, -650, -620, -200, -100, -50, 0,   50,  90,
                              110,   140,  170,  420,  450,  620, 650, 1430};
    std::uniform_int_distribution<int> pick(0, std::size(scores) - 1);
    EventRecord& c = ws_.image.Event(kControl);
    c.EventKind = kKindMultiSection;
    c.PartNumber = 1;
    c.PartCount = 1;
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
      sec.SectionName = std::string(1, static_cast<char>('A' + i - 1));
      sec.TeamSlots = kTables;
      sec.FirstRound = 1;
      sec.LastRound = kRounds;
      sec.RoundCount = kRounds;
      sec.BoardSet = kBoardSet;
      sec.SessionBoards = kRounds * kBoardSet;
      // A primary and its mirror share table numbers: i = 1, 2 start at table 1, i = 3, 4 at 51,
      // up to i = 9, 10 at 201.
      sec.FirstTable = static_cast<int16_t>((i - 1) / 2 * kTables + 1);
    }
    for (int s = 0; s < kSections; ++s) {
      int primary = 2 * s + 2, mirror = primary + 1;
      // Section s has teams base + 1..base + 50 at home and base + 51..base + 100 away.
      int base = s * 2 * kTables;
      for (int r = 1; r <= kRounds; ++r) {
        for (int t = 1; t <= kTables; ++t) {
          int16_t h = static_cast<int16_t>(base + t);
          // The away team moves one table per round: for s = 0, r = 2, table 1 meets team 52 and
          // table 50 wraps round to team 51. With 20 rounds and 50 tables, no pair meets twice.
          int16_t a = static_cast<int16_t>(base + kTables + (t - 1 + r - 1) % kTables + 1);
          // Round r plays boards 3r - 2 to 3r, so round 20 plays boards 58 to 60.
          int16_t first = static_cast<int16_t>((r - 1) * kBoardSet + 1);
          for (int slot : {primary, mirror}) {
            bool m = slot == mirror;
            EventRecord& sec = ws_.image.Event(slot);
            sec.Assigns(t, r, 1) = m ? a : h;
            sec.Assigns(t, r, 2) = m ? h : a;
            sec.Assigns(t, r, 3) = first;
            for (int b = first; b < first + kBoardSet; ++b) {
              ws_.image.Boards(slot).Cell(b, t) = BoardCell{m ? a : h, m ? h : a, 0};
              // Primary and mirror each draw their own score.
              ws_.image.Contracts(slot).Cell(b, t).Score = scores[pick(gen)];
            }
          }
        }
      }
    }
    ws_.CurrentEvent = kControl;
  }
  Workspace& ws() { return ws_; }
  // A fault shows a message; the figures are then meaningless.
  void Check(benchmark::State& state) const {
    if (!ui_.messages().empty()) state.SkipWithError(ui_.LastMessage().c_str());
  }

 private:
  ScriptedUi ui_;
  SettingsStore settings_;
  FixedClock clock_{DateTime{}};
  Workspace ws_;
};

inline LargestEvent& Event() {
  // The event is built once, on first use, and shared by every benchmark in the process, so each
  // one sees whatever earlier benchmarks left in it.
  static LargestEvent event;
  return event;
}

}  // namespace swiss::bench
