// "calc": direct access to the scoring rules, one verb per rule, or many lines through --stdin.
#include <iostream>
#include <map>
#include <sstream>

#include "cli/calc_verbs.h"
#include "cli/cli_app.h"

namespace swiss::cli {
namespace {

struct VerbInfo {
  std::string usage;
  CalcVerb verb;
};

// A function-local static, so RegisterCalcVerb objects in other files can fill it during static
// initialisation whatever the order across files. Being a std::map keyed by name, the footer lists
// the usages alphabetically by verb.
std::map<std::string, VerbInfo>& Verbs() {
  static std::map<std::string, VerbInfo> verbs;
  return verbs;
}

std::vector<std::string> Words(const std::string& line) {
  std::vector<std::string> words;
  std::istringstream in(line);
  std::string w;
  while (in >> w) words.push_back(w);
  return words;
}

// Runs one verb per non-blank line from std::cin; blank lines get no answer line. Each verb's
// error text goes straight to ctx.err, while answers are buffered and flushed once the buffer
// exceeds 65536 bytes (1 << 16), and again at the end.
int RunStdin(CliContext& ctx) {
  std::string line;
  int worst = kExitOk;
  std::ostringstream buffer;
  while (std::getline(std::cin, line)) {
    auto words = Words(line);
    if (words.empty()) continue;
    int rc = RunCalcVerb(ctx.ws, words, buffer, ctx.err);
    if (rc != kExitOk) {
      buffer << "ERROR\n";  // keeps one answer line per input line
      // The highest code wins, e.g. one line refused (1) and another with bad usage (2) give 2.
      worst = std::max(worst, rc);
    }
    if (buffer.tellp() > (1 << 16)) {
      ctx.out << buffer.str();
      buffer.str({});
    }
  }
  ctx.out << buffer.str();
  return worst;
}

void Register(CLI::App& root, Action& chosen) {
  auto* calc = root.add_subcommand("calc", "Scoring rules: calc VERB ARGS... or calc --stdin");
  static bool from_stdin = false;
  static std::vector<std::string> words;
  from_stdin = false;  // RunCli may run several times in one process (tests)
  words.clear();
  calc->add_flag("--stdin", from_stdin, "Read one verb line per input line");
  // With prefix_command, everything from the first unrecognised word on lands in remaining()
  // unparsed, so verb options such as --bam reach the verb instead of CLI11.
  calc->allow_extras();
  calc->prefix_command();
  std::string footer = "Verbs:";
  // The footer is built from the registry at registration time, so it lists every verb whose
  // RegisterCalcVerb has already run.
  for (auto& [name, info] : Verbs()) footer += "\n  " + info.usage;
  calc->footer(footer);
  calc->callback([calc, &chosen] {
    if (from_stdin) {
      chosen = RunStdin;
      return;
    }
    // Copied into a static because the action runs after this callback has returned.
    words = calc->remaining();
    chosen = [](CliContext& ctx) {
      if (words.empty()) {
        ctx.err << "calc: a verb is needed (see calc --help)\n";
        return kExitUsage;
      }
      return RunCalcVerb(ctx.ws, words, ctx.out, ctx.err);
    };
  });
}

const RegisterCommands kRegister(20, Register);

}  // namespace

// Registering a name twice keeps the later verb.
RegisterCalcVerb::RegisterCalcVerb(const char* name, const char* usage, CalcVerb verb) {
  Verbs()[name] = {usage, verb};
}

int RunCalcVerb(Workspace& ws, const std::vector<std::string>& words, std::ostream& out,
                std::ostream& err) {
  // Requires words to be non-empty; RunStdin skips empty lines and the calc action checks for
  // emptiness before calling.
  auto it = Verbs().find(words[0]);
  if (it == Verbs().end()) {
    err << "calc: unknown verb " << words[0] << '\n';
    return kExitUsage;
  }
  std::vector<std::string> args(words.begin() + 1, words.end());
  return it->second.verb(ws, args, out, err);
}

}  // namespace swiss::cli
