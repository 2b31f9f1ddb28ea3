// The machine's running processes, read from /proc: used to find a second running copy of the
// program and the table-scorer control program.
#pragma once

#include <string>
#include <vector>

namespace swiss {

struct ProcessInfo {
  int pid = 0;
  std::string name;  // file name of the executable (the kernel's command name when unreadable)
};

std::vector<ProcessInfo> ListProcesses();

// The file name of this program's executable, e.g. "swissteams".
std::string OwnProgramName();

// True when a process other than this one runs an executable of that file name.
bool OtherProcessNamed(const std::string& name);

}  // namespace swiss
