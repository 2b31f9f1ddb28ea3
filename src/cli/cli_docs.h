// The manual page and the bash completion of swissteams-cli, written from the command tree that
// --help shows, so neither can drift from the program.
#pragma once

#include <CLI/CLI.hpp>
#include <string>

namespace swiss::cli {

// A roff manual page (section 1) for the program whose top-level App is `app`.
std::string ManPage(const CLI::App& app, const std::string& version);
// A bash completion script for the program's commands and options.
std::string BashCompletion(const CLI::App& app);

}  // namespace swiss::cli
