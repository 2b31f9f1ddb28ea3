// Opening the score-entry and match-results screens on the largest event (20 rounds of 3 boards,
// every board scored): from the event loaded from its data files into a fresh workspace, as the
// event menu has it when the scorer clicks, to the first card shown (the screen model built and
// its Form_Load, which is all the model work the view does before it draws). Two shapes:
// 70Components is 35 sections of primary + mirror with 7 tables each (490 teams), 10Components 5
// sections of 50 tables (500 teams).
//   OpenScores/...        the score-entry screen: lists filled, the first table's boards
//                         rescored over every section, its card and match summary drawn
//   OpenMatchResults/...  the same event taking entered match IMPs, every match of the 20 rounds
//                         entered: the event saved, round 20 shown with everyone's running totals
//   Reopen.../...         the screen opened again in the same workspace, for comparison
// Each timed open starts with the memory of the previous one handed back to the system, as in a
// program that opens the screen for the first time: its tables cost their first-touch page faults.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <memory>
#include <random>

#include "entry/match_results_screen.h"
#include "entry_event.h"
#include "store/data_files.h"

namespace swiss {
namespace {

using bench::BenchEvent;

struct Shape {
  int sections;
  int tables;
};
constexpr Shape k70Components{35, 7};
constexpr Shape k10Components{5, 50};
constexpr int kImpsEntered = 1;  // ResultsMode: the captains report match IMPs

// A workspace started on the data folder that has loaded the control event from the files, as
// the event list does.
class LoadedEvent {
 public:
  explicit LoadedEvent(const StartupState& startup) {
    ws_.startup = startup;
    RecoverInterruptedSave(ws_);
    LoadNewEvent(ws_, bench::kControl);
  }
  Workspace& ws() { return ws_; }
  // A fault or a refusal shows a message; the figures are then meaningless.
  bool Failed(benchmark::State& state) const {
    if (ui_.messages().empty()) return false;
    state.SkipWithError(ui_.LastMessage().c_str());
    return true;
  }

 private:
  ScriptedUi ui_;
  SettingsStore settings_ = SettingsStore::InMemory();
  FixedClock clock_{DateTime{2026, 12, 13, 19, 30, 0}};
  Workspace ws_{ui_, settings_, clock_};
};

// Turns the saved event into one that takes match IMPs, with a result for every match.
void EnterMatchResults(const StartupState& startup, int tables) {
  LoadedEvent event(startup);
  Workspace& ws = event.ws();
  EventRecord& control = ws.Current();
  control.ResultsMode = kImpsEntered;
  control.LastAssignedRound = bench::kRounds;
  control.TeamCount = control.TeamSlots;
  std::mt19937 gen(2026);
  std::uniform_int_distribution<int> imps(-60, 60);
  for (int pos = 1; pos < control.SectionSlotCount; pos += 2) {
    EventRecord& primary = ws.image.Event(control.SectionSlots(pos));
    EventRecord& mirror = ws.image.Event(control.SectionSlots(pos + 1));
    for (int r = 1; r <= bench::kRounds; ++r) {
      for (int t = 1; t <= tables; ++t) {
        auto home = static_cast<int16_t>(imps(gen));
        primary.MatchIMPs(t, r) = home;
        mirror.MatchIMPs(t, r) = static_cast<int16_t>(-home);
      }
    }
  }
  BackupEvent(ws, bench::kControl);
}

template <class Screen>
bool OpenScreen(Workspace& ws) {
  Screen screen(ws);
  bool loaded = screen.Form_Load();
  benchmark::DoNotOptimize(screen);
  return loaded;
}

// The data files of the event, taking board scores or entered match IMPs.
class EventFiles {
 public:
  EventFiles(Shape shape, bool match_results) : files_(shape.sections, shape.tables) {
    if (match_results) EnterMatchResults(files_.startup(), shape.tables);
  }
  const StartupState& startup() const { return files_.startup(); }

 private:
  BenchEvent files_;
};

// Each iteration opens the screen on an event freshly loaded from the files (not timed).
template <class Screen>
void Open(benchmark::State& state, Shape shape, bool match_results) {
  EventFiles files(shape, match_results);
  for (auto _ : state) {
    state.PauseTiming();
    auto event = std::make_unique<LoadedEvent>(files.startup());
    state.ResumeTiming();
    bool loaded = OpenScreen<Screen>(event->ws());
    state.PauseTiming();
    bool failed = event->Failed(state);
    if (!loaded && !failed) state.SkipWithError("nothing to show");
    event.reset();
    malloc_trim(0);
    state.ResumeTiming();
    if (failed || !loaded) break;
  }
}

template <class Screen>
void Reopen(benchmark::State& state, Shape shape, bool match_results) {
  EventFiles files(shape, match_results);
  LoadedEvent event(files.startup());
  for (auto _ : state) benchmark::DoNotOptimize(OpenScreen<Screen>(event.ws()));
  event.Failed(state);
}

void OpenScores(benchmark::State& state, Shape shape) { Open<ScoresScreen>(state, shape, false); }
void OpenMatchResults(benchmark::State& state, Shape shape) {
  Open<MatchResultsScreen>(state, shape, true);
}
void ReopenScores(benchmark::State& state, Shape shape) {
  Reopen<ScoresScreen>(state, shape, false);
}
void ReopenMatchResults(benchmark::State& state, Shape shape) {
  Reopen<MatchResultsScreen>(state, shape, true);
}
BENCHMARK_CAPTURE(OpenScores, 70Components, k70Components)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenScores, 10Components, k10Components)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenMatchResults, 70Components, k70Components)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenMatchResults, 10Components, k10Components)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReopenScores, 70Components, k70Components)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReopenMatchResults, 70Components, k70Components)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace swiss
