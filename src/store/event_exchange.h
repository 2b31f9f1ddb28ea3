// Moving events between data sets. A data set is a folder holding the four data files under their
// default names. Another data set is only ever read (its journal's committed saves included), and
// the events copied into a data set are written with one atomic save, so a failure part-way
// leaves it as it was. Whole records are copied; only the slot numbers change: an event's own
// SlotNumber and, for a control event, the components it lists, which come along.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/workspace.h"
#include "store/data_files.h"

namespace swiss {

inline constexpr std::array<const char*, kDataFileCount> kDataSetFileNames = {
    "STEvents.dat", "STBoards.dat", "STContracts.dat", "STNames.dat"};
// "STEvents.dat, STBoards.dat, STContracts.dat, STNames.dat"
std::string DataSetFileList();
// True when the folder holds all four files.
bool HasDataSetFiles(const std::string& folder);
// The four paths of a data set folder.
std::array<std::string, kDataFileCount> DataSetPaths(const std::string& folder);

// Reads the records of a data set as its program sees them: the files, with the saves its journal
// has committed laid over them. Nothing is written.
class DataSetReader {
 public:
  explicit DataSetReader(const std::array<std::string, kDataFileCount>& paths);
  static DataSetReader OfWorkspace(const Workspace& ws);

  // The record's bytes (zeros past the end of the file).
  std::vector<uint8_t> Record(DataFile file, int slot) const;
  EventRecord Event(int slot) const;
  // Slots 1..250 until the end of the events file.
  void ScanEvents(const std::function<void(int slot, const EventRecord&)>& fn) const;
  // The slots whose SlotNumber is not 0.
  std::vector<int> SlotsInUse() const;

 private:
  std::array<std::string, kDataFileCount> paths_;
  std::map<std::pair<int, int>, std::vector<uint8_t>> committed_;  // (file, slot) -> bytes
};

// One event copied: its slot in the data set read and in the data set written.
struct EventMove {
  int from = 0;
  int to = 0;
};

// Where the events `slots` of `source` go when added to a data set whose slots `in_use` are taken:
// each to the first free slot, a control event's components before the control event. nullopt
// when there is not room for all of them. A slot that is not in use in `source` is left out.
std::optional<std::vector<EventMove>> PlanAddEvents(const DataSetReader& source,
                                                    const std::vector<int>& slots,
                                                    std::vector<int> in_use);
// The same for one event replacing slot `target` (a control event's components go to free slots).
std::optional<std::vector<EventMove>> PlanReplaceEvent(const DataSetReader& source, int slot,
                                                       int target, std::vector<int> in_use);

// Copies the planned events of `source` into ws's data set with one atomic save; the image holds
// the new records afterwards. On a failure the image is put back and the error goes on up.
void MoveEvents(Workspace& ws, const DataSetReader& source, const std::vector<EventMove>& moves);

// A workspace over another data set (same services, its own image and journal state).
std::unique_ptr<Workspace> DataSetWorkspace(Workspace& ws, const std::string& folder);

}  // namespace swiss
