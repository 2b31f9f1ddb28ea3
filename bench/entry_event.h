// An event of `sections` sections of primary + mirror with `tables` tables each, 20 rounds of 3
// boards (the rounds and board set of largest_event.h), every board scored with a seeded mix of
// scores, saved in a temporary data folder with the score-entry screen open on it.
#pragma once

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <random>

#include "app/scripted_ui.h"
#include "entry/scores_screen.h"
#include "largest_event.h"
#include "store/lifecycle.h"

namespace swiss::bench {

namespace fs = std::filesystem;

class BenchEvent {
 public:
  BenchEvent(int sections, int tables)
      : folder_(fs::temp_directory_path() /
                ("swissteams-entry-bench-" + std::to_string(::getpid()) + "-" +
                 std::to_string(sections))) {
    fs::create_directories(folder_);
    ws_.startup.DataFolder = folder_.string();
    ws_.startup.EventsFilePath = (folder_ / "STEvents.dat").string();
    ws_.startup.BoardsFilePath = (folder_ / "STBoards.dat").string();
    ws_.startup.ContractsFilePath = (folder_ / "STContracts.dat").string();
    ws_.startup.NamesFilePath = (folder_ / "STNames.dat").string();

    std::mt19937 gen(2026);
    const int16_t scores[] = {-1430, -650, -620, -200, -100, -50, 0,   50,  90,
                              110,   140,  170,  420,  450,  620, 650, 1430};
    std::uniform_int_distribution<int> pick(0, std::size(scores) - 1);
    EventRecord& c = ws_.image.Event(kControl);
    auto common = [&](EventRecord& ev, int slot) {
      ev.SlotNumber = static_cast<int16_t>(slot);
      ev.EventName = "Largest Swiss";
      ev.SectionName = "S" + std::to_string((slot) / 2);
      ev.PartCount = 1;
      ev.PartNumber = 1;
      ev.FirstRound = 1;
      ev.LastRound = kRounds;
      ev.RoundCount = kRounds;
      ev.BoardSet = kBoardSet;
      ev.VPScale = 7;
    };
    common(c, kControl);
    c.EventKind = kKindMultiSection;
    c.SectionSlotCount = static_cast<uint8_t>(2 * sections);
    c.TeamSlots = static_cast<int16_t>(2 * sections * tables);
    for (int i = 1; i <= 2 * sections; ++i) {
      c.SectionSlots(i) = static_cast<uint8_t>(i + 1);
      EventRecord& sec = ws_.image.Event(i + 1);
      common(sec, i + 1);
      sec.EventKind = kKindComponent;
      sec.TeamSlots = static_cast<int16_t>(tables);
      sec.TripleStyle = i % 2 == 1 ? 1 : 2;
    }
    for (int s = 0; s < sections; ++s) {
      int primary = 2 * s + 2, mirror = primary + 1;
      int base = s * 2 * tables;
      for (int r = 1; r <= kRounds; ++r) {
        for (int t = 1; t <= tables; ++t) {
          auto h = static_cast<int16_t>(base + t);
          auto a = static_cast<int16_t>(base + tables + (t - 1 + r - 1) % tables + 1);
          auto first = static_cast<int16_t>((r - 1) * kBoardSet + 1);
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
    BackupEvent(ws_, kControl);
    screen_ = std::make_unique<ScoresScreen>(ws_);
    screen_->Form_Load();
    screen_->cboRound_Click(0);
  }
  ~BenchEvent() {
    std::error_code ec;
    fs::remove_all(folder_, ec);
  }

  ScoresScreen& screen() { return *screen_; }
  // The data files the event was saved to, for a workspace that loads it as the program does.
  const StartupState& startup() const { return ws_.startup; }
  // A fault or a refused entry shows a message; the figures are then meaningless.
  void Check(benchmark::State& state) const {
    if (!ui_.messages().empty()) state.SkipWithError(ui_.LastMessage().c_str());
  }

 private:
  fs::path folder_;
  ScriptedUi ui_;
  SettingsStore settings_ = SettingsStore::InMemory();
  FixedClock clock_{DateTime{2026, 12, 13, 19, 30, 0}};
  Workspace ws_{ui_, settings_, clock_};
  std::unique_ptr<ScoresScreen> screen_;
};

}  // namespace swiss::bench
