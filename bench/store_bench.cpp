// Event store timings on a full data set (250 slots in each of the four files, written once into a
// temporary folder):
//  - LoadAll250Slots: LoadEvent of every slot into a fresh workspace (about 32 MB read and
//    decoded, 1000 file opens).
//  - SaveControlWith70Components: BackupEvent of a control event over 70 components after one
//    score cell changed: 284 records encoded and compared, one record appended to the journal
//    and synced (the commit), then written to its file.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

#include "app/scripted_ui.h"
#include "store/data_files.h"
#include "store/lifecycle.h"
#include "store/record_values.h"

namespace swiss {
namespace {

namespace fs = std::filesystem;

constexpr int kComponents = 70;
constexpr int kControl = kComponents + 1;

struct BenchWorkspace {
  ScriptedUi ui;
  SettingsStore settings = SettingsStore::InMemory();
  FixedClock clock{DateTime{2026, 1, 1, 12, 0, 0}};
  Workspace ws{ui, settings, clock};

  explicit BenchWorkspace(const fs::path& folder) {
    ws.startup.DataFolder = folder.string();
    ws.startup.EventsFilePath = (folder / "STEvents.dat").string();
    ws.startup.BoardsFilePath = (folder / "STBoards.dat").string();
    ws.startup.ContractsFilePath = (folder / "STContracts.dat").string();
    ws.startup.NamesFilePath = (folder / "STNames.dat").string();
  }
};

// Slots 1..70 are components of the control event in slot 71; the rest are single components.
const fs::path& DataSet() {
  static const fs::path folder = [] {
    fs::path dir = fs::temp_directory_path() / ("swissteams-bench-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    BenchWorkspace b(dir);
    auto& ws = b.ws;
    std::vector<int> all;
    for (int slot = 1; slot <= kMaxSlots; ++slot) {
      SetCreationValues(ws, slot);
      SetMovementSetUpValues(ws, slot);
      auto& ev = ws.image.Event(slot);
      ev.SlotNumber = static_cast<int16_t>(slot);
      ev.EventName = "Bench event " + std::to_string(slot);
      ev.TeamSlots = 15;
      ev.RoundCount = 7;
      ev.BoardSet = 8;
      ev.SessionBoards = 56;
      for (int t = 1; t <= 15; ++t) ws.image.Names(slot).TeamName(t) = "Team " + std::to_string(t);
      all.push_back(slot);
    }
    auto& control = ws.image.Event(kControl);
    control.EventKind = kKindMultiSection;
    control.SectionSlotCount = kComponents;
    for (int j = 1; j <= kComponents; ++j) control.SectionSlots(j) = static_cast<uint8_t>(j);
    SaveSlots(ws, all);
    return dir;
  }();
  return folder;
}

void LoadAll250Slots(benchmark::State& state) {
  const fs::path& folder = DataSet();
  for (auto _ : state) {
    BenchWorkspace b(folder);
    for (int slot = 1; slot <= kMaxSlots; ++slot) LoadEvent(b.ws, slot);
    benchmark::DoNotOptimize(b.ws.image.Event(kMaxSlots).SlotNumber);
  }
}
BENCHMARK(LoadAll250Slots)->Unit(benchmark::kMillisecond);

void SaveControlWith70Components(benchmark::State& state) {
  BenchWorkspace b(DataSet());
  LoadEvent(b.ws, kControl);
  int16_t score = 100;
  for (auto _ : state) {
    score = static_cast<int16_t>(score == 100 ? 420 : 100);
    b.ws.image.Contracts(35).Cell(3, 2).Score = score;
    BackupEvent(b.ws, kControl);
  }
}
BENCHMARK(SaveControlWith70Components)->Unit(benchmark::kMillisecond);

struct RemoveDataSet {
  ~RemoveDataSet() {
    std::error_code ec;
    fs::remove_all(fs::temp_directory_path() / ("swissteams-bench-" + std::to_string(::getpid())),
                   ec);
  }
} const kRemoveDataSet;

}  // namespace
}  // namespace swiss
