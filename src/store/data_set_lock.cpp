/*
 * Takes an exclusive advisory flock on the lock file in a data folder, polling without blocking
 * every 50 ms until a deadline. The winner keeps the descriptor open, because closing it drops the
 * lock, and writes its program name and process id into the file. A process that gives up reads
 * that text back to describe the holder in the busy message. Release closes the descriptor.
 */
#include "store/data_set_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <thread>

#include "app/error.h"
#include "app/text.h"

namespace swiss {
namespace {

std::string LockPath(const std::string& folder) { return folder + "/" + kLockFileName; }

// "program pid" as written by the holder, shown as "program (process pid)".
std::string ReadHolder(int fd) {
  char buf[256];
  // Reads at most 255 bytes from offset 0; a read error or an empty file gives an empty text and
  // so "another program".
  ssize_t n = ::pread(fd, buf, sizeof buf - 1, 0);
  std::string text = n > 0 ? std::string(buf, static_cast<size_t>(n)) : std::string();
  text = Trim(text);
  // The process id is split off at the last space, so a program name containing spaces stays
  // whole: "swissteams-cli 1234" gives "swissteams-cli (process 1234)".
  size_t space = text.rfind(' ');
  if (text.empty() || space == std::string::npos) return "another program";
  std::string program = Trim(text.substr(0, space));
  for (char& c : program) {
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
  }
  return program + " (process " + text.substr(space + 1) + ")";
}

void WriteHolder(int fd, const std::string& program) {
  std::string text = program + " " + std::to_string(::getpid()) + "\n";
  // Truncating first keeps a shorter line from leaving the tail of a previous holder's longer
  // line.
  if (::ftruncate(fd, 0) != 0) return;  // only a courtesy for whoever waits
  [[maybe_unused]] ssize_t n = ::pwrite(fd, text.data(), text.size(), 0);
}

}  // namespace

bool DataSetLock::Acquire(const std::string& folder, const std::string& program,
                          std::chrono::milliseconds wait) {
  // A lock this object already holds is reported as taken without opening the file again.
  if (held()) return true;
  const std::string path = LockPath(folder);
  int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) {
    int err = errno;
    throw AppError(err, "Cannot open " + path + ": " + std::strerror(err));
  }
  const auto deadline = std::chrono::steady_clock::now() + wait;
  for (;;) {
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) break;
    // EWOULDBLOCK means another process holds the lock and EINTR an interrupted call; both lead to
    // another try, and any other error closes and throws.
    if (errno != EWOULDBLOCK && errno != EINTR) {
      int err = errno;
      ::close(fd);
      throw AppError(err, "Cannot lock " + path + ": " + std::strerror(err));
    }
    // The deadline is checked only after a failed attempt, so a wait of zero still tries once.
    if (std::chrono::steady_clock::now() >= deadline) {
      holder_ = ReadHolder(fd);
      ::close(fd);
      return false;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  fd_ = fd;
  holder_.clear();
  // The holder text is written only after the lock is won, so the file names a waiting process
  // only if a previous holder left its line behind.
  WriteHolder(fd_, program);
  return true;
}

void DataSetLock::Release() {
  if (fd_ < 0) return;
  ::close(fd_);  // closing drops the lock
  fd_ = -1;
}

std::string DataSetBusyText(const std::string& folder, const std::string& holder) {
  return "The data set in " + folder + " is in use by " + holder +
         ". Try again when it has finished.";
}

}  // namespace swiss
