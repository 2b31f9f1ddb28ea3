// The `event` command: one subcommand to which several command files add their verbs
// (show, delete, merge, combine here; create and set elsewhere).
#pragma once

#include <CLI/CLI.hpp>

namespace swiss::cli {

// The `event` subcommand of `root`, created on the first call; later calls return the same one.
CLI::App* EventCommand(CLI::App& root);

}  // namespace swiss::cli
