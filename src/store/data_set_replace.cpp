/*
 * Replaces the four data files by writing each new content durably to a staged path, then commits
 * by writing and renaming a plan file that lists the staged and target pairs and ends with a hash
 * of its body. The renames follow, and then the plan is removed. At start-up FinishDataFileReplace
 * reads the plan: a whole plan means any renames still pending are done, and a missing or torn one
 * means the staged copies are deleted. A per-workspace hook receives a rising step number before
 * each step, letting tests stop a replace at any point.
 */
#include "store/data_set_replace.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "app/error.h"

namespace swiss {
namespace {

namespace fs = std::filesystem;

constexpr const char* kPlanMagic = "SwissTeams replace 1";

struct ReplaceState {
  std::function<void(int)> hook;
};

ReplaceState& State(Workspace& ws) { return ws.Module<ReplaceState>(); }

[[noreturn]] void Fail(const std::string& what, const std::string& path) {
  // errno is captured first because building the message can change it.
  const int err = errno;
  throw AppError(err, what + " " + path + ": " + std::strerror(err));
}

// Syncing the folder makes a rename or removal in it survive a crash, not only the file contents.
void SyncFolderOf(const std::string& path) {
  fs::path folder = fs::path(path).parent_path();
  if (folder.empty()) folder = fs::current_path();
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;  // some file systems refuse; the files themselves are synced
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

void WriteFileDurably(const std::string& path, const std::string& bytes) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) Fail("Cannot open", path);
  size_t done = 0;
  // write may store fewer bytes than asked, so the loop resumes where it stopped and retries on
  // EINTR.
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      const int err = errno;
      ::close(fd);
      // errno is put back after close because Fail reads it for the message.
      errno = err;
      Fail("Cannot write", path);
    }
    done += static_cast<size_t>(n);
  }
  // The function returns only once fsync has succeeded, which the staged files and the plan commit
  // depend on.
  if (::fsync(fd) != 0) {
    const int err = errno;
    ::close(fd);
    errno = err;
    Fail("Cannot write", path);
  }
  if (::close(fd) != 0) Fail("Cannot write", path);
}

std::string ReadFileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) Fail("Cannot open", path);
  std::ostringstream out;
  out << in.rdbuf();
  // Only badbit on the input stream counts as a read error; an empty file yields an empty string.
  if (in.bad()) Fail("Cannot read", path);
  return out.str();
}

namespace {

void RenameDurably(const std::string& from, const std::string& to) {
  // rename replaces the target in one step, and the folder sync makes the new name durable.
  if (::rename(from.c_str(), to.c_str()) != 0) Fail("Cannot rename", from);
  SyncFolderOf(to);
}

uint64_t Fnv1a(const std::string& s) {
  uint64_t h = 1469598103934665603ULL;
  for (unsigned char c : s) {
    h ^= c;
    h *= 1099511628211ULL;
  }
  return h;
}

std::string StagedPath(const std::string& target) { return target + ".new"; }

struct Swap {
  std::string staged, target;
};

std::string EncodePlan(const std::vector<Swap>& swaps) {
  std::string body = std::string(kPlanMagic) + "\n";
  for (const auto& s : swaps) body += s.staged + "\t" + s.target + "\n";
  // The hash covers the magic line and every swap line, so a plan cut short or altered fails the
  // check in ReadPlan and counts as no plan.
  return body + "end " + std::to_string(Fnv1a(body)) + "\n";
}

// The swaps of a complete plan; empty when the file is missing or not whole.
std::vector<Swap> ReadPlan(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return {};
  std::string line, body;
  if (!std::getline(in, line) || line != kPlanMagic) return {};
  body = line + "\n";
  std::vector<Swap> swaps;
  while (std::getline(in, line)) {
    // The "end " line closes the plan; its number must equal the hash of the body rebuilt from the
    // lines read so far.
    if (line.rfind("end ", 0) == 0) {
      return line.substr(4) == std::to_string(Fnv1a(body)) ? swaps : std::vector<Swap>{};
    }
    const size_t tab = line.find('\t');
    // A line with no tab means a torn plan, which is treated as no plan.
    if (tab == std::string::npos) return {};
    swaps.push_back({line.substr(0, tab), line.substr(tab + 1)});
    body += line + "\n";
  }
  // Reaching the end of the file without an "end " line means the plan was never committed.
  return {};
}

void Step(Workspace& ws, int& step) {
  // The hook sees the number before it is incremented: staged writes are steps 0 to 3, the plan
  // write is 4, the renames are 5 to 8, and the plan removal is 9.
  if (auto& hook = State(ws).hook) hook(step);
  ++step;
}

void RemoveQuietly(const std::string& path) {
  std::error_code ec;
  fs::remove(path, ec);
}

}  // namespace

std::string ReplacePlanPath(const Workspace& ws) {
  return ws.startup.EventsFilePath + ".replace";
}

void ReplaceDataFiles(Workspace& ws, const DataFileContents& contents) {
  int step = 0;
  std::vector<Swap> swaps;
  for (DataFile file : kAllDataFiles) {
    const std::string& target = DataFilePath(ws, file);
    swaps.push_back({StagedPath(target), target});
    Step(ws, step);
    WriteFileDurably(swaps.back().staged, contents[static_cast<size_t>(file)]);
  }
  const std::string plan = ReplacePlanPath(ws);
  Step(ws, step);
  WriteFileDurably(plan + ".tmp", EncodePlan(swaps));
  // Until this rename the plan name does not exist, so a crash leaves the old set; the .tmp name
  // keeps a partly written plan from ever being read.
  RenameDurably(plan + ".tmp", plan);  // the commit
  for (const auto& s : swaps) {
    Step(ws, step);
    RenameDurably(s.staged, s.target);
  }
  Step(ws, step);
  RemoveQuietly(plan);
  SyncFolderOf(plan);
  // The files' contents are no longer what the save logic last saw, so the next save writes every
  // record.
  ForgetKnownRecords(ws);
}

void FinishDataFileReplace(Workspace& ws) {
  const std::string plan = ReplacePlanPath(ws);
  const std::vector<Swap> swaps = ReadPlan(plan);
  for (const auto& s : swaps) {
    // Staged files already renamed before a crash are skipped, so a finish that is cut short
    // itself can run again and only does what remains.
    if (fs::exists(s.staged)) RenameDurably(s.staged, s.target);
  }
  if (swaps.empty()) {
    // Not committed: the old files stand and the staged copies go.
    for (DataFile file : kAllDataFiles) RemoveQuietly(StagedPath(DataFilePath(ws, file)));
  }
  // A .tmp plan left by a crash before the commit is removed too.
  RemoveQuietly(plan + ".tmp");
  RemoveQuietly(plan);
  SyncFolderOf(plan);
}

void SetReplaceFaultHook(Workspace& ws, std::function<void(int step)> hook) {
  State(ws).hook = std::move(hook);
}

}  // namespace swiss
