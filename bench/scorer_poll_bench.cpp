// One tick of the table-scorer results timer on the largest event (500 teams, 10 components of
// 50 tables, 20 rounds of 3 boards): 400 new rows of the scorer database (round 20, every table
// of the first four components and its three boards, less a few) are read, written into their
// score cells, the touched boards and matches rescored, the event saved durably in a temporary
// data folder, and the rows marked processed. The rows are put back unprocessed between
// iterations, outside the timing.
//   ResultsTick/400Results   the target is under 50 ms
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "largest_event.h"
#include "scorer/scorer_database.h"
#include "scorer/scorer_db.h"
#include "scorer/scorer_receiver.h"
#include "scorer/scorer_schema.h"
#include "store/lifecycle.h"

namespace swiss::bench {
namespace {

namespace fs = std::filesystem;

constexpr int kResults = 400;

void ResultsTick400(benchmark::State& state) {
  LargestEvent& event = Event();
  Workspace& ws = event.ws();
  const fs::path folder =
      fs::temp_directory_path() / ("swissteams-scorer-bench-" + std::to_string(::getpid()));
  fs::create_directories(folder);
  ws.startup.DataFolder = folder.string();
  ws.startup.EventsFilePath = (folder / "STEvents.dat").string();
  ws.startup.BoardsFilePath = (folder / "STBoards.dat").string();
  ws.startup.ContractsFilePath = (folder / "STContracts.dat").string();
  ws.startup.NamesFilePath = (folder / "STNames.dat").string();
  if (!BackupEvent(ws, kControl)) state.SkipWithError("the event could not be saved");
  const std::string db_path = (folder / "Event1.bws").string();
  fs::remove(db_path);
  ScorerDb::Create(db_path);
  {
    ScorerDb db = ScorerDb::Open(db_path);
    for (const TableDef& t : ScorerTables()) db.CreateTable(t);
    ScorerTransaction tx(db);
    Recordset rs = db.OpenTable("ReceivedData");
    const EventRecord& control = ws.Current();
    int n = 0;
    for (int pos = 1; pos <= 4 && n < kResults; ++pos) {
      const EventRecord& sec = ws.image.Event(control.SectionSlots(pos));
      for (int t = 1; t <= kTables && n < kResults; ++t) {
        for (int k = 0; k < kBoardSet && n < kResults; ++k, ++n) {
          const int board = sec.Assigns(t, kRounds, 3) + k;
          rs.AddNew();
          const std::pair<const char*, DbValue> values[] = {
              {"Section", pos}, {"Table", t}, {"Round", kRounds}, {"Board", board},
              {"PairNS", static_cast<int>(sec.Assigns(t, kRounds, 1))},
              {"PairEW", static_cast<int>(sec.Assigns(t, kRounds, 2))},
              {"NS/EW", "N"}, {"Contract", "4 S"}, {"Result", k == 0 ? "=" : "-1"},
              {"Processed", false}, {"Erased", false}};
          for (const auto& [c, v] : values) rs.Set(c, v);
          rs.Update();
        }
      }
    }
    tx.Commit();
  }
  ws.Module<ScorerState>().ScorerDatabasePath = db_path;
  for (auto _ : state) {
    state.PauseTiming();
    ScorerDb::Open(db_path).Execute("UPDATE ReceivedData SET Processed = 0");
    state.ResumeTiming();
    const TickOutcome t = ResultsTick(ws, false);
    if (static_cast<int>(t.results.applied.size()) != kResults) {
      state.SkipWithError("not every result was applied");
      break;
    }
  }
  event.Check(state);
  fs::remove_all(folder);
}
BENCHMARK(ResultsTick400)->Name("ResultsTick/400Results")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace swiss::bench
