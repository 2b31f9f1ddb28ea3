// The record checks and everything that runs on records that pass them. The input is a list of
// patches on the records of a played event (6 bytes each: file, offset, value); the
// patched records are written to the data files and the event is opened as any run opens it, then
// its totals, ranking and ranks report are made.
#include <array>

#include "fuzz_event.h"
#include "reports/paginate.h"
#include "reports/ranking.h"
#include "reports/report_run.h"
#include "reports/totals.h"
#include "store/data_files.h"
#include "store/lifecycle.h"

namespace swiss::fuzz {
namespace {

using Bytes = std::vector<uint8_t>;

const std::string& PathOf(const StartupState& st, DataFile file) {
  static constexpr std::array kPaths = {
      &StartupState::EventsFilePath, &StartupState::BoardsFilePath,
      &StartupState::ContractsFilePath, &StartupState::NamesFilePath};
  return st.*kPaths[static_cast<size_t>(file)];
}

// The event's records as the demo left them, one file image each (slots 1..3).
const std::array<Bytes, kDataFileCount>& Baseline() {
  static const auto baseline = [] {
    std::array<Bytes, kDataFileCount> b;
    for (DataFile file : kAllDataFiles) {
      Bytes& bytes = b[static_cast<size_t>(file)];
      bytes.assign(DataRecordLength(file) * kEventSlots, 0);
      std::ifstream in(PathOf(Event().startup, file), std::ios::binary);
      in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    return b;
  }();
  return baseline;
}

void WriteFile(const std::string& path, const Bytes& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

}  // namespace
}  // namespace swiss::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace swiss;
  using namespace swiss::fuzz;
  const FuzzEvent& event = Event();
  std::array<Bytes, kDataFileCount> files = Baseline();
  // Patch: the file in bits 0-1 of byte 0, bit 7 set for a two-byte value; the offset in bytes
  // 1-3 (anywhere in the three records, little-endian); the value in bytes 4-5.
  for (size_t i = 0; i + 6 <= size; i += 6) {
    const uint8_t* p = data + i;
    Bytes& bytes = files[p[0] & 3];
    size_t at = (p[1] | (p[2] << 8) | (static_cast<size_t>(p[3]) << 16)) % bytes.size();
    bytes[at] = p[4];
    if ((p[0] & 0x80) && at + 1 < bytes.size()) bytes[at + 1] = p[5];
  }
  for (DataFile file : kAllDataFiles) {
    WriteFile(PathOf(event.startup, file), files[static_cast<size_t>(file)]);
  }

  // One program-wide workspace, as in the program: its tables are sized for the largest event,
  // too costly to build afresh for every input.
  static Services s(event.settings_path);
  static Workspace ws(s.ui, s.settings, s.clock);
  s.sink.str("");
  ws.startup = event.startup;
  if (!LoadNewEvent(ws, kControlSlot)) return 0;
  const EventRecord& control = ws.Current();
  if (control.EventKind != kKindMultiSection && control.EventKind != kKindMultiSession) return 0;
  GetTotals(ws, 1, control.LastAssignedRound, false, true);
  GetRanks(ws, 1, control.TeamCount);
  ReportRun run;
  run.hand_on = false;
  run.ranks.match_scores = true;
  FixedLinesPerPage lines;
  ProduceReport(ws, run, lines);
  return 0;
}
