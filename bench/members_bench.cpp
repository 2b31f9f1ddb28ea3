// Player database lookups at the largest size the member file allows (350,000 players):
//  - BM_BuildMemberIndex: reading the whole file and building the four lookup maps (SetDictPDList).
//    The first build in a process also pays for its fresh memory; run with
//    --benchmark_min_time=0.001 to time that one build alone.
//  - BM_DecodeName: one typed entry decoded on the names screen, cycling through a player number,
//    a membership number, a tag, a typed name and an unknown number, with the index built.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/clock.h"
#include "app/scripted_ui.h"
#include "app/settings_store.h"
#include "app/workspace.h"
#include "members/member_index.h"
#include "members/member_record.h"
#include "setup/names.h"
#include "store/record_codec.h"

namespace swiss {
namespace {
namespace fs = std::filesystem;

constexpr int kPlayers = kMemberLimit;

// One workspace over a generated member file, shared by the benchmarks of this program.
struct Fixture {
  Fixture() {
    folder = fs::temp_directory_path() / ("swissteams-bench-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    ws = std::make_unique<Workspace>(ui, settings, clock);
    ws->startup.DataFolder = folder.string();
    ws->startup.MembersFilePath = (folder / "STMembers.dat").string();
    WriteFile(ws->startup.MembersFilePath);
  }
  ~Fixture() {
    std::error_code ec;
    fs::remove_all(folder, ec);
  }

  static void WriteFile(const std::string& path) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    std::vector<uint8_t> buf(kMemberRecordLength);
    for (int n = 1; n <= kPlayers; ++n) {
      MemberRecord rec;
      InitialiseMember(rec);
      rec.Deleted = n % 50 == 0 ? "Y" : "N";
      rec.PID = n;
      rec.FirstName = "First" + std::to_string(n % 3000);
      rec.Surname = "Surname" + std::to_string(n);
      rec.NBONo = std::to_string(10000000 + n);
      rec.Tag = "T" + std::to_string(n % 9000);
      EncodeRecord(rec, buf.data(), buf.size());
      std::fwrite(buf.data(), 1, buf.size(), f);
    }
    std::fclose(f);
  }

  fs::path folder;
  ScriptedUi ui;
  SettingsStore settings = SettingsStore::InMemory();
  FixedClock clock{DateTime{2026, 12, 13, 19, 30, 0}};
  std::unique_ptr<Workspace> ws;
};

Fixture& Shared() {
  static Fixture fixture;
  return fixture;
}

void BM_BuildMemberIndex(benchmark::State& state) {
  Workspace& ws = *Shared().ws;
  for (auto _ : state) {
    SetDictPDList(ws);
    benchmark::DoNotOptimize(MemberIndexOf(ws).count());
  }
  state.SetItemsProcessed(state.iterations() * kPlayers);
}
BENCHMARK(BM_BuildMemberIndex)->Unit(benchmark::kMillisecond);

void BM_DecodeName(benchmark::State& state) {
  Workspace& ws = *Shared().ws;
  MemberLookup(ws);
  const std::vector<std::string> entries = {"123457", "10200001", "t77", "john o'neill",
                                            "99999999999"};
  size_t i = 0;
  for (auto _ : state) {
    DecodedName d = DecodeName(ws, entries[i], true, false);
    benchmark::DoNotOptimize(d);
    i = (i + 1) % entries.size();
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DecodeName)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace swiss
