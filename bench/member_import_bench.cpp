// Importing a national member list of 350,000 lines (number, first name, surname, county, rank):
//  - BM_ImportIntoEmpty: into an empty player database (every line added).
//  - BM_ImportIntoFull: into a database that already holds the same 350,000 players (every line's
//    membership number is found, so every line is checked, reported and skipped).
// Each iteration starts from a fresh copy of the database file; the copy is not timed.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/clock.h"
#include "app/scripted_ui.h"
#include "app/settings_store.h"
#include "app/workspace.h"
#include "members/member_exchange.h"
#include "members/member_index.h"

namespace swiss {
namespace {
namespace fs = std::filesystem;

constexpr int kLines = 350000;

struct Fixture {
  Fixture() {
    folder = fs::temp_directory_path() / ("swissteams-import-bench-" + std::to_string(::getpid()));
    fs::create_directories(folder / "Reports");
    ws = std::make_unique<Workspace>(ui, settings, clock);
    ws->startup.DataFolder = folder.string();
    ws->startup.ReportsFolder = (folder / "Reports").string() + "/";
    ws->startup.MembersFilePath = (folder / "STMembers.dat").string();
    csv = "NBONO,FIRSTNAME,SURNAME,COUNTY,MPRANK\r\n";
    for (int n = 1; n <= kLines; ++n) {
      csv += std::to_string(10000000 + n) + ",First" + std::to_string(n % 3000) + ",Surname" +
             std::to_string(n) + ",KEN," + std::to_string(17000 - n % 5 * 1000) + "\r\n";
    }
    full = (folder / "full.dat").string();
    ws->startup.MembersFilePath = full;
    ImportCSV(*ws, csv);
  }
  ~Fixture() {
    std::error_code ec;
    fs::remove_all(folder, ec);
  }
  // Points the workspace at a fresh database: empty, or a copy of the full one.
  void Reset(bool filled) {
    const std::string path = (folder / "STMembers.dat").string();
    fs::remove(path);
    if (filled) fs::copy_file(full, path);
    ws->startup.MembersFilePath = path;
    MemberIndexOf(*ws).Invalidate();
  }

  fs::path folder;
  ScriptedUi ui;
  SettingsStore settings = SettingsStore::InMemory();
  FixedClock clock{DateTime{2026, 12, 13, 19, 30, 0}};
  std::unique_ptr<Workspace> ws;
  std::string csv, full;
};

Fixture& Shared() {
  static Fixture f;
  return f;
}

void Run(benchmark::State& state, bool filled) {
  Fixture& f = Shared();
  for (auto _ : state) {
    state.PauseTiming();
    f.Reset(filled);
    state.ResumeTiming();
    MemberImportResult r = ImportCSV(*f.ws, f.csv);
    benchmark::DoNotOptimize(r);
    if (r.added + r.skipped != kLines) state.SkipWithError("unexpected counts");
  }
  state.SetItemsProcessed(state.iterations() * kLines);
}

void BM_ImportIntoEmpty(benchmark::State& state) { Run(state, false); }
void BM_ImportIntoFull(benchmark::State& state) { Run(state, true); }

BENCHMARK(BM_ImportIntoEmpty)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ImportIntoFull)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace swiss
