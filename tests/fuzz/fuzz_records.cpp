// The record checks and everything that runs on records that pass them. The input is a list of
// patches on the records of a played event (6 bytes each: file, offset, value); the patched
// records are written to the data files and the event is opened as any run opens it, then its
// totals, ranking and ranks report are made.
#include <fcntl.h>

#include <algorithm>
#include <array>
#include <memory>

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

// One data file cut to the event's three records. Each input patches the demo's bytes and
// writes back only the range that differs from the file as the last input left it.
class PatchedFile {
 public:
  explicit PatchedFile(DataFile file) : base_(DataRecordLength(file) * kEventSlots, 0) {
    const std::string& path = PathOf(Event().startup, file);
    fd_ = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
    if (fd_ < 0 || ::pread(fd_, base_.data(), base_.size(), 0) < 0 ||
        ::ftruncate(fd_, static_cast<off_t>(base_.size())) != 0) {
      std::abort();
    }
    now_ = base_;
    Write(0, base_.size());
  }
  PatchedFile(const PatchedFile&) = delete;
  PatchedFile& operator=(const PatchedFile&) = delete;

  size_t size() const { return base_.size(); }

  // Back to the demo's bytes; the range the last input changed is written by Flush.
  void Reset() {
    if (lo_ < hi_) {
      std::copy(base_.begin() + static_cast<long>(lo_), base_.begin() + static_cast<long>(hi_),
                now_.begin() + static_cast<long>(lo_));
    }
    stale_lo_ = lo_;
    stale_hi_ = hi_;
    lo_ = base_.size();
    hi_ = 0;
  }

  void Set(size_t at, uint8_t value) {
    now_[at] = value;
    lo_ = std::min(lo_, at);
    hi_ = std::max(hi_, at + 1);
  }

  void Flush() {
    size_t lo = std::min(lo_, stale_lo_), hi = std::max(hi_, stale_hi_);
    if (lo < hi) Write(lo, hi);
  }

 private:
  void Write(size_t lo, size_t hi) {
    if (::pwrite(fd_, now_.data() + lo, hi - lo, static_cast<off_t>(lo)) !=
        static_cast<ssize_t>(hi - lo)) {
      std::abort();
    }
  }

  Bytes base_, now_;
  int fd_ = -1;
  size_t lo_ = 0, hi_ = 0;              // changed by this input
  size_t stale_lo_ = 0, stale_hi_ = 0;  // changed by the last input
};

std::array<std::unique_ptr<PatchedFile>, kDataFileCount>& Files() {
  static auto files = [] {
    std::array<std::unique_ptr<PatchedFile>, kDataFileCount> f;
    for (DataFile file : kAllDataFiles) {
      f[static_cast<size_t>(file)] = std::make_unique<PatchedFile>(file);
    }
    return f;
  }();
  return files;
}

}  // namespace
}  // namespace swiss::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace swiss;
  using namespace swiss::fuzz;
  auto& files = Files();
  for (auto& f : files) f->Reset();
  // Patch: the file in bits 0-1 of byte 0, bit 7 set for a two-byte value; the offset in bytes
  // 1-3 (anywhere in the three records, little-endian); the value in bytes 4-5.
  for (size_t i = 0; i + 6 <= size; i += 6) {
    const uint8_t* p = data + i;
    PatchedFile& f = *files[p[0] & 3];
    size_t at = (p[1] | (p[2] << 8) | (static_cast<size_t>(p[3]) << 16)) % f.size();
    f.Set(at, p[4]);
    if ((p[0] & 0x80) && at + 1 < f.size()) f.Set(at + 1, p[5]);
  }
  for (auto& f : files) f->Flush();

  Workspace& ws = SharedWorkspace().ws;
  ws.startup = Event().startup;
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
