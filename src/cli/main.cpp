// swissteams-cli: scripted scoring, batch reports and checks on a data folder.
#include <unistd.h>

#include <iostream>

#include "cli/cli_app.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  return swiss::cli::RunCli(args, std::cout, std::cerr, std::cin, isatty(0) != 0);
}
