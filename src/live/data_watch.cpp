/*
 * Watches the data files and the journal through their stat stamps. The constructor fixes the list
 * of paths and takes a first reading, and each call to Changed compares a fresh reading with the
 * last one, keeping the new one whenever they differ.
 */
#include "live/data_watch.h"

#include <sys/stat.h>

#include "store/data_files.h"

namespace swiss {

DataSetWatch::DataSetWatch(const Workspace& ws) {
  for (DataFile f : kAllDataFiles) paths_.push_back(DataFilePath(ws, f));
  paths_.push_back(JournalPath(ws));
  stamps_ = Read();
}

std::vector<DataSetWatch::Stamp> DataSetWatch::Read() const {
  std::vector<Stamp> out;
  for (const auto& p : paths_) {
    Stamp s;
    struct stat st {};
    // A file that is missing or cannot be stat'ed keeps the default stamp with size −1, so its
    // appearing or vanishing also counts as a change.
    if (::stat(p.c_str(), &st) == 0) {
      s = {static_cast<long long>(st.st_size), static_cast<long long>(st.st_mtim.tv_sec),
           static_cast<long long>(st.st_mtim.tv_nsec), static_cast<long long>(st.st_ino)};
    }
    out.push_back(s);
  }
  return out;
}

bool DataSetWatch::Changed() {
  std::vector<Stamp> now = Read();
  if (now == stamps_) return false;
  stamps_ = std::move(now);
  return true;
}

}  // namespace swiss
