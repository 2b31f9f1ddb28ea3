// Running the outside programs that check our output files (qpdf, pdftotext, chromium). Where a
// tool is missing a test skips with a clear message, except in CI (CI=true) where it fails.
#pragma once

#include <string>

namespace swiss::testing {

struct ToolResult {
  int status = -1;  // exit status, -1 when the command could not run
  std::string out;  // standard output
};

// Runs a shell command line and collects its standard output.
ToolResult RunTool(const std::string& command);
// The argument in single quotes for the shell.
std::string ShellQuote(const std::string& arg);
// Whether `name` is a program on PATH.
bool HaveTool(const std::string& name);
// Empty when every tool is on PATH, else what is missing.
std::string MissingTools(std::initializer_list<const char*> names);
// Whether a missing tool must fail the test rather than skip it.
bool ToolsRequired();

}  // namespace swiss::testing

// Skips (or in CI fails) the current test unless the tools are installed.
#define SWISS_REQUIRE_TOOLS(...)                                                         \
  do {                                                                                   \
    std::string missing_ = ::swiss::testing::MissingTools({__VA_ARGS__});                \
    if (!missing_.empty()) {                                                             \
      if (::swiss::testing::ToolsRequired()) FAIL() << "missing tool:" << missing_;      \
      GTEST_SKIP() << "not installed:" << missing_ << " (scripts/install-deps adds it)"; \
    }                                                                                    \
  } while (0)
