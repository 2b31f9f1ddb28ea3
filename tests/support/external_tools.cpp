/*
 * Runs shell commands for tests. RunTool captures standard output and exit status, ShellQuote
 * makes an argument literal to the shell, and HaveTool and MissingTools use both to probe PATH
 * through `command -v`.
 */
#include "support/external_tools.h"

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>

namespace swiss::testing {

ToolResult RunTool(const std::string& command) {
  ToolResult r;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return r;
  char buf[4096];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, pipe)) > 0) r.out.append(buf, n);
  int status = ::pclose(pipe);
  // A child ended by a signal also reports −1.
  r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

std::string ShellQuote(const std::string& arg) {
  std::string q = "'";
  for (char ch : arg) {
    if (ch == '\'') {
      // An embedded quote closes the quoting, adds an escaped quote and reopens, so it's becomes
      // 'it'\''s'.
      q += "'\\''";
    } else {
      q += ch;
    }
  }
  return q + "'";
}

bool HaveTool(const std::string& name) {
  return RunTool("command -v " + ShellQuote(name) + " >/dev/null 2>&1").status == 0;
}

std::string MissingTools(std::initializer_list<const char*> names) {
  std::string missing;
  for (const char* n : names) {
    if (!HaveTool(n)) missing += std::string(" ") + n;
  }
  return missing;
}

bool ToolsRequired() {
  const char* ci = std::getenv("CI");
  return ci && std::string(ci) == "true";
}

}  // namespace swiss::testing
