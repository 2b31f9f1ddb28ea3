/*
 * Rewrites a whole file so that a crash leaves either the old contents or the new ones.
 * WriteFileAtomically writes the data under the name from TempPathFor, then syncs and closes that
 * file. ReplaceWithFile then syncs it, renames it over the target and syncs the folder that holds
 * it. Each failure is thrown as an AppError that carries errno and names the path, and the
 * temporary file is deleted when writing or replacing fails.
 */
#include "app/atomic_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "app/error.h"

namespace swiss {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void Fail(const std::string& what, const std::string& path) {
  // errno is saved before the message is built, because the string operations may change it.
  int err = errno;
  throw AppError(err, what + " " + path + ": " + std::strerror(err));
}

void SyncPath(const std::string& path, int flags) {
  int fd = ::open(path.c_str(), flags | O_CLOEXEC);
  if (fd < 0) Fail("Cannot open", path);
  int rc = ::fsync(fd);
  // Some file systems cannot sync a folder; the file itself was synced.
  if (rc != 0 && !(flags & O_DIRECTORY && (errno == EINVAL || errno == EBADF))) {
    // close() may overwrite errno, so it is saved and restored and the reported cause stays the
    // fsync failure.
    int err = errno;
    ::close(fd);
    errno = err;
    Fail("Cannot write", path);
  }
  ::close(fd);
}

std::string FolderOf(const std::string& path) {
  fs::path folder = fs::path(path).parent_path();
  // A bare name such as "events.dat" has an empty parent, so the current folder "." is synced
  // instead.
  return folder.empty() ? std::string(".") : folder.string();
}

}  // namespace

std::string TempPathFor(const std::string& path) {
  // The process id keeps two running copies from sharing a temporary file: "events.dat" in process
  // 4321 uses "events.dat.new4321".
  return path + ".new" + std::to_string(::getpid());
}

void ReplaceWithFile(const std::string& temp, const std::string& path) {
  SyncPath(temp, O_RDONLY);
  if (std::rename(temp.c_str(), path.c_str()) != 0) Fail("Cannot replace", path);
  // Syncing the folder makes the rename itself survive a crash, not only the file's data.
  SyncPath(FolderOf(path), O_RDONLY | O_DIRECTORY);
}

void WriteFileAtomically(const std::string& path, std::string_view contents) {
  const std::string temp = TempPathFor(path);
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) Fail("Cannot write", temp);
  size_t done = 0;
  while (done < contents.size()) {
    ssize_t n = ::write(fd, contents.data() + done, contents.size() - done);
    // A write interrupted by a signal before it wrote anything is simply retried.
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      int err = errno;
      ::close(fd);
      ::unlink(temp.c_str());
      errno = err;
      Fail("Cannot write", path);
    }
    // write() may store fewer bytes than asked, so the loop continues from the count it reports.
    done += static_cast<size_t>(n);
  }
  // The data must reach disk before the rename makes it visible under the target name.
  if (::fsync(fd) != 0 || ::close(fd) != 0) {
    int err = errno;
    ::unlink(temp.c_str());
    errno = err;
    Fail("Cannot write", path);
  }
  // A sync or rename failure deletes the temporary file and passes the same exception on.
  try {
    ReplaceWithFile(temp, path);
  } catch (...) {
    ::unlink(temp.c_str());
    throw;
  }
}

}  // namespace swiss
