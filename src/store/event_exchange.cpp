/*
 * Reads another data set's four files as its program would see them after recovery, by laying the
 * journal's committed writes over the records in the files, and copies events from it into this
 * workspace. Planning picks free target slots for each event and, for multi-section or
 * multi-session control events, first for each of its component slots. MoveEvents reads all source
 * records, rewrites each slot number and component reference to the new slots, puts the records in
 * the image and saves them. When the save throws, it puts back the image's previous bytes.
 */
#include "store/event_exchange.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "app/error.h"
#include "store/image_records.h"
#include "store/record_codec.h"

namespace swiss {
namespace fs = std::filesystem;
namespace {

bool IsControl(const EventRecord& ev) {
  return ev.EventKind == kKindMultiSection || ev.EventKind == kKindMultiSession;
}

std::vector<int> ComponentsOf(const EventRecord& ev) {
  std::vector<int> comps;
  if (!IsControl(ev)) return comps;
  // The count is capped at kMaxComponents and slot numbers outside 1..kMaxSlots are dropped.
  const int count = std::min<int>(ev.SectionSlotCount, kMaxComponents);
  for (int j = 1; j <= count; ++j) {
    const int c = ev.SectionSlots(j);
    if (c >= 1 && c <= kMaxSlots) comps.push_back(c);
  }
  return comps;
}

// Takes the first slot not in `in_use` (and marks it taken); 0 when all 250 are.
int TakeFreeSlot(std::vector<int>& in_use) {
  // A linear search through the taken slots, so the lowest free slot is chosen.
  for (int s = 1; s <= kMaxSlots; ++s) {
    if (std::find(in_use.begin(), in_use.end(), s) == in_use.end()) {
      in_use.push_back(s);
      return s;
    }
  }
  return 0;
}

// Adds the components of a control event at `slot` to `moves`, each to a free slot.
bool PlanComponents(const DataSetReader& source, int slot, std::vector<int>& in_use,
                    std::vector<EventMove>& moves) {
  for (int c : ComponentsOf(source.Event(slot))) {
    const int to = TakeFreeSlot(in_use);
    // With no free slot the caller gives up on the whole plan; the moves already added are
    // discarded with it.
    if (to == 0) return false;
    moves.push_back({c, to});
  }
  return true;
}

}  // namespace

std::string DataSetFileList() {
  std::string list;
  for (const char* name : kDataSetFileNames) {
    if (!list.empty()) list += ", ";
    list += name;
  }
  return list;
}

std::array<std::string, kDataFileCount> DataSetPaths(const std::string& folder) {
  std::array<std::string, kDataFileCount> paths;
  for (size_t i = 0; i < paths.size(); ++i) {
    paths[i] = (fs::path(folder) / kDataSetFileNames[i]).string();
  }
  return paths;
}

bool HasDataSetFiles(const std::string& folder) {
  std::error_code ec;
  for (const auto& path : DataSetPaths(folder)) {
    // A missing file, or an error reported through ec, makes the folder count as lacking the data
    // set.
    if (!fs::is_regular_file(path, ec)) return false;
  }
  return true;
}

DataSetReader::DataSetReader(const std::array<std::string, kDataFileCount>& paths) : paths_(paths) {
  // Each committed write patches the record as it stands after the ones before it.
  for (auto& r : ReadCommittedJournal(paths_[0] + ".journal")) {
    // Record looks in committed_ first, so a second journal write to the same record patches the
    // result of the first.
    std::vector<uint8_t> record = Record(r.file, r.slot);
    std::copy(r.bytes.begin(), r.bytes.end(), record.begin() + static_cast<long>(r.offset));
    committed_[{static_cast<int>(r.file), r.slot}] = std::move(record);
  }
}

DataSetReader DataSetReader::OfWorkspace(const Workspace& ws) {
  std::array<std::string, kDataFileCount> paths;
  for (DataFile f : kAllDataFiles) paths[static_cast<size_t>(f)] = DataFilePath(ws, f);
  return DataSetReader(paths);
}

std::vector<uint8_t> DataSetReader::Record(DataFile file, int slot) const {
  // Journal bytes take precedence over the file's.
  if (auto it = committed_.find({static_cast<int>(file), slot}); it != committed_.end()) {
    return it->second;
  }
  const size_t len = DataRecordLength(file);
  std::vector<uint8_t> bytes(len, 0);
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> f(
      std::fopen(paths_[static_cast<size_t>(file)].c_str(), "rb"), &std::fclose);
  if (!f) {
    // A missing file reads as zeros, the same as a record past the end.
    if (errno == ENOENT) return bytes;
    throw AppError(errno, "Cannot open " + paths_[static_cast<size_t>(file)]);
  }
  const std::string& path = paths_[static_cast<size_t>(file)];
  // Slot 1 starts at offset 0, so slot 3 of a file whose records are L bytes long starts at 2L.
  if (std::fseek(f.get(), static_cast<long>((slot - 1) * len), SEEK_SET) != 0) {
    throw AppError(errno, "Cannot read " + path);
  }
  const size_t got = std::fread(bytes.data(), 1, len, f.get());
  // A short read at the end of the file is not an error; the bytes not read stay zero.
  if (got < len && std::ferror(f.get())) throw AppError(errno, "Cannot read " + path);
  return bytes;
}

EventRecord DataSetReader::Event(int slot) const {
  auto rec = std::make_unique<EventRecord>();
  DecodeRecord(*rec, Record(DataFile::kEvents, slot).data());
  return *rec;
}

void DataSetReader::ScanEvents(const std::function<void(int, const EventRecord&)>& fn) const {
  std::error_code ec;
  const auto size = fs::file_size(paths_[0], ec);
  // The record count comes from the file size, raised to the highest events slot the journal wrote
  // and capped at kMaxSlots: a three-record file plus a journal write to slot 5 scans slots 1 to
  // 5.
  int records = ec ? 0 : static_cast<int>(size / kEventRecordLength);
  for (const auto& [key, bytes] : committed_) {
    if (key.first == static_cast<int>(DataFile::kEvents)) records = std::max(records, key.second);
  }
  auto rec = std::make_unique<EventRecord>();
  for (int slot = 1; slot <= std::min(records, kMaxSlots); ++slot) {
    DecodeRecord(*rec, Record(DataFile::kEvents, slot).data());
    fn(slot, *rec);
  }
}

std::vector<int> DataSetReader::SlotsInUse() const {
  std::vector<int> slots;
  ScanEvents([&](int slot, const EventRecord& ev) {
    // A nonzero SlotNumber marks a slot in use.
    if (ev.SlotNumber != 0) slots.push_back(slot);
  });
  return slots;
}

std::optional<std::vector<EventMove>> PlanAddEvents(const DataSetReader& source,
                                                    const std::vector<int>& slots,
                                                    std::vector<int> in_use) {
  const std::vector<int> available = source.SlotsInUse();
  std::vector<EventMove> moves;
  for (int slot : slots) {
    // Requested slots that are not in use in the source are skipped without error.
    if (std::find(available.begin(), available.end(), slot) == available.end()) continue;
    // Components are placed before their control event, so they take the lower free slots: with 1
    // and 2 in use, a control event at 7 with components 8 and 9 plans 8 to 3, 9 to 4 and 7 to 5.
    if (!PlanComponents(source, slot, in_use, moves)) return std::nullopt;
    const int to = TakeFreeSlot(in_use);
    if (to == 0) return std::nullopt;
    moves.push_back({slot, to});
  }
  return moves;
}

std::optional<std::vector<EventMove>> PlanReplaceEvent(const DataSetReader& source, int slot,
                                                       int target, std::vector<int> in_use) {
  // The target counts as taken, so no component lands on it; an event already there is
  // overwritten.
  if (std::find(in_use.begin(), in_use.end(), target) == in_use.end()) in_use.push_back(target);
  std::vector<EventMove> moves;
  if (!PlanComponents(source, slot, in_use, moves)) return std::nullopt;
  moves.push_back({slot, target});
  return moves;
}

void MoveEvents(Workspace& ws, const DataSetReader& source, const std::vector<EventMove>& moves) {
  // Everything is read before anything changes.
  std::vector<std::array<std::vector<uint8_t>, kDataFileCount>> records;
  for (const EventMove& m : moves) {
    std::array<std::vector<uint8_t>, kDataFileCount> r;
    for (DataFile f : kAllDataFiles) r[static_cast<size_t>(f)] = source.Record(f, m.from);
    auto ev = std::make_unique<EventRecord>();
    DecodeRecord(*ev, r[0].data());
    ev->SlotNumber = static_cast<int16_t>(m.to);
    if (IsControl(*ev)) {
      // Each component reference that matches a planned move's source is rewritten to that move's
      // target; references with no match stay as they were.
      for (int j = 1; j <= kMaxComponents; ++j) {
        for (const EventMove& c : moves) {
          if (ev->SectionSlots(j) == c.from) {
            ev->SectionSlots(j) = static_cast<uint8_t>(c.to);
            break;
          }
        }
      }
    } else {
      // An ordinary event records its own slot as its first section slot.
      ev->SectionSlots(1) = static_cast<uint8_t>(m.to);
    }
    r[0] = EncodeRecord(*ev, kEventRecordLength);
    records.push_back(std::move(r));
  }

  std::vector<int> targets;
  std::vector<std::array<std::vector<uint8_t>, kDataFileCount>> before;
  for (const EventMove& m : moves) {
    targets.push_back(m.to);
    std::array<std::vector<uint8_t>, kDataFileCount> b;
    // The image's current bytes of each target are kept so that a failed save can put them back.
    for (DataFile f : kAllDataFiles) b[static_cast<size_t>(f)] = ImageRecordBytes(ws, f, m.to);
    before.push_back(std::move(b));
  }
  auto put = [&](const auto& all) {
    for (size_t i = 0; i < moves.size(); ++i) {
      for (DataFile f : kAllDataFiles) {
        SetImageRecordBytes(ws, f, moves[i].to, all[i][static_cast<size_t>(f)].data());
      }
    }
  };
  put(records);
  try {
    // On failure the image gets its previous bytes back and the error propagates.
    SaveSlots(ws, targets);
  } catch (...) {
    put(before);
    throw;
  }
  // Target slots are marked in use only after the save has succeeded.
  for (const EventMove& m : moves) ws.image.SlotInUse(m.to) = static_cast<int16_t>(m.to);
}

std::unique_ptr<Workspace> DataSetWorkspace(Workspace& ws, const std::string& folder) {
  // The new workspace shares ui, settings and clock with ws, and its four data-file paths point at
  // the folder's files in kDataSetFileNames order.
  auto other = std::make_unique<Workspace>(ws.ui, ws.settings, ws.clock);
  other->startup = ws.startup;
  other->startup.DataFolder = folder;
  const auto paths = DataSetPaths(folder);
  other->startup.EventsFilePath = paths[0];
  other->startup.BoardsFilePath = paths[1];
  other->startup.ContractsFilePath = paths[2];
  other->startup.NamesFilePath = paths[3];
  return other;
}

}  // namespace swiss
