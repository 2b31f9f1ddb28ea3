/*
 * Lists running processes by walking the numeric entries of /proc and naming each one by its
 * executable, falling back to other sources when the exe link cannot be read. OwnProgramName names
 * /proc/self the same way, so OtherProcessNamed compares like with like and skips only its own pid
 * when it looks for a second copy.
 */
#include "app/process_list.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "app/text.h"

namespace swiss {
namespace fs = std::filesystem;
namespace {

// Tries the exe link first, then the first NUL-ended argument of cmdline, then comm; an empty
// result means none of them gave a name.
std::string ExecutableName(const fs::path& proc_dir) {
  std::error_code ec;
  const fs::path exe = fs::read_symlink(proc_dir / "exe", ec);
  if (!ec) {
    std::string name = exe.filename().string();
    // An executable replaced on disk reads as "name (deleted)".
    if (const auto p = name.find(" (deleted)"); p != std::string::npos) name.erase(p);
    return name;
  }
  // Another user's process: its first argument names the program (the kernel's command name is
  // cut to 15 characters).
  std::ifstream cmdline(proc_dir / "cmdline", std::ios::binary);
  std::string argv0;
  std::getline(cmdline, argv0, '\0');
  if (!argv0.empty()) return fs::path(argv0).filename().string();
  std::ifstream in(proc_dir / "comm");
  std::string comm;
  std::getline(in, comm);
  return Trim(comm);
}

}  // namespace

std::vector<ProcessInfo> ListProcesses() {
  std::vector<ProcessInfo> list;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator("/proc", ec)) {
    const std::string dir = entry.path().filename().string();
    // Skips entries such as "self" that are not process ids.
    if (dir.empty() || dir.find_first_not_of("0123456789") != std::string::npos) continue;
    ProcessInfo info;
    info.pid = std::atoi(dir.c_str());
    info.name = ExecutableName(entry.path());
    // A process that yields no name is left out of the list.
    if (!info.name.empty()) list.push_back(std::move(info));
  }
  return list;
}

std::string OwnProgramName() { return ExecutableName("/proc/self"); }

bool OtherProcessNamed(const std::string& name) {
  const int self = static_cast<int>(::getpid());
  for (const auto& p : ListProcesses()) {
    if (p.pid != self && p.name == name) return true;
  }
  return false;
}

}  // namespace swiss
