// Notices when another program (the desktop program, a command-line "enter", the table-scorer
// processing) has stored something in the data set, by the data files' and the journal's sizes
// and modification times.
#pragma once

#include <string>
#include <vector>

#include "app/workspace.h"

namespace swiss {

class DataSetWatch {
 public:
  explicit DataSetWatch(const Workspace& ws);
  // True when any of the files changed since the last call (or since construction).
  bool Changed();

 private:
  struct Stamp {
    long long size = -1, seconds = 0, nanoseconds = 0, inode = 0;
    bool operator==(const Stamp&) const = default;
  };
  std::vector<std::string> paths_;
  std::vector<Stamp> stamps_;
  std::vector<Stamp> Read() const;
};

}  // namespace swiss
