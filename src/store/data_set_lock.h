// One writer at a time on a data set: an advisory lock on a file in the data folder, held by the
// desktop program for its lifetime and by each command-line run that may write. The system drops
// the lock when the holder ends in any way, so a crash never leaves the data set locked.
#pragma once

#include <chrono>
#include <string>

namespace swiss {

// Name of the lock file in the data folder.
inline constexpr const char* kLockFileName = "STData.lock";

class DataSetLock {
 public:
  DataSetLock() = default;
  DataSetLock(const DataSetLock&) = delete;
  DataSetLock& operator=(const DataSetLock&) = delete;
  ~DataSetLock() { Release(); }

  // Takes the lock of `folder`, trying again until `wait` has passed. On success the lock file
  // names this process (`program`, process id) for anyone who finds it busy. False when another
  // process holds it; holder() then describes that process.
  bool Acquire(const std::string& folder, const std::string& program,
               std::chrono::milliseconds wait);
  void Release();
  bool held() const { return fd_ >= 0; }
  // "swissteams-cli (process 1234)" as the holder wrote it; "another program" when unknown.
  const std::string& holder() const { return holder_; }

 private:
  int fd_ = -1;
  std::string holder_;
};

// The message for a data set held by `holder`.
std::string DataSetBusyText(const std::string& folder, const std::string& holder);

}  // namespace swiss
