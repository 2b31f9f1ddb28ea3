// The command-line program's frame: global options, the Workspace, and commands that register
// themselves from their own files (one file per command family).
#pragma once

#include <CLI/CLI.hpp>
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "app/console_ui.h"
#include "app/workspace.h"

namespace swiss::cli {

// Exit codes (listed in --help).
inline constexpr int kExitOk = 0;
inline constexpr int kExitRefused = 1;     // bad input or a check failed; the message says why
inline constexpr int kExitUsage = 2;       // the command line itself is wrong
inline constexpr int kExitBusy = 3;        // another program is writing to the data set
inline constexpr int kExitSaveFailed = 4;  // a save failed; nothing of that save was stored
inline constexpr int kExitUnanswered = 5;  // a question needed --yes or --no
inline constexpr int kExitInternal = 70;   // a run-time fault ("Error N (...) in procedure ...")

struct CliContext {
  Workspace& ws;
  ConsoleUi& ui;
  std::ostream& out;
  std::ostream& err;
};

using Action = std::function<int(CliContext&)>;
// Adds subcommands to `root`; a subcommand's callback stores what to run in `chosen`.
using Registrar = void (*)(CLI::App& root, Action& chosen);

// Registers a command family; `order` sorts them in --help.
struct RegisterCommands {
  RegisterCommands(int order, Registrar registrar);
};

// Runs the program with the given arguments (argv[0] excluded). Used by main and by tests.
int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
           std::istream& in, bool interactive);

}  // namespace swiss::cli
