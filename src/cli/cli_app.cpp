/*
 * Parses the swissteams-cli command line with CLI11 and then runs the chosen command against a
 * fresh Workspace. Command groups register themselves into a static registry. Each group adds
 * subcommands to the app and may set the Action to run. After parsing, IsReadOnly decides whether
 * CommonInitialise takes the data set as reader or writer. ExitStatus merges the worst failure the
 * Ui saw with the command's own status.
 */
#include "cli/cli_app.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <sstream>

#include "app/error.h"
#include "app/failure.h"
#include "app/startup.h"
#include "app/version.h"
#include "cli/cli_docs.h"
#include "masterpoints/mp_ranks.h"

namespace swiss::cli {
namespace {

// A function-local static is built on first call, so RegisterCommands objects constructed during
// static initialization can add to it regardless of translation-unit order.
std::vector<std::pair<int, Registrar>>& Registry() {
  static std::vector<std::pair<int, Registrar>> registry;
  return registry;
}

// Commands that take the data set only to read: they still read while another program holds
// it. A command with a flag qualifies only with that flag. The demo's steps lock on their own.
constexpr std::pair<const char*, const char*> kReadOnly[] = {
    {"demo", ""},        {"calc", ""},         {"card", ""},         {"missing-scores", ""},
    {"events", ""},      {"event show", ""},   {"members list", ""}, {"assigns", ""},
    {"status", ""},      {"results", ""},      {"names", "--list"},  {"lineup", "--list"},
    {"props", "--list"}, {"prizes", "--list"},
    {"members export", ""}, {"members import", "--report-only"},
    {"settings list", ""},
};

// Follows the first used subcommand at each level to build a path; e.g. "members import
// --report-only" yields "members import" with the flag counted, so it reads, while "names" without
// --list is a writer.
bool IsReadOnly(const CLI::App& app) {
  std::string path;
  const CLI::App* sub = &app;
  for (;;) {
    auto used = sub->get_subcommands();
    if (used.empty()) break;
    sub = used.front();
    path += (path.empty() ? "" : " ") + sub->get_name();
  }
  for (const auto& [command, flag] : kReadOnly) {
    if (path == command && (*flag == '\0' || sub->count(flag) > 0)) return true;
  }
  return false;
}

// The exit status: the most serious failure shown during the run, else the command's own.
int ExitStatus(const FailureSink& ui, int command_status) {
  switch (ui.failure()) {
    case Failure::kSaveFailed:
      return kExitSaveFailed;
    case Failure::kInternal:
      return kExitInternal;
    case Failure::kBusy:
      return kExitBusy;
    // A refusal keeps the command's own nonzero status, so only a command that returned 0 is
    // turned into kExitRefused.
    case Failure::kRefused:
      return command_status != kExitOk ? command_status : kExitRefused;
    case Failure::kNone:
      break;
  }
  return command_status;
}

constexpr const char* kExitCodes =
    "Exit status: 0 done; 1 refused (the message says why); 2 wrong command line; 3 the data set "
    "is in use by another program (writers wait up to SWISSTEAMS_LOCK_WAIT seconds, default 10); "
    "4 a save failed (nothing of it was stored); 5 a question needed --yes or --no; 70 a run-time "
    "fault (\"Error N (...) in procedure ...\").";

std::chrono::milliseconds LockWait() {
  const char* env = std::getenv("SWISSTEAMS_LOCK_WAIT");
  if (env == nullptr || *env == '\0') return std::chrono::seconds(10);
  char* end = nullptr;
  double seconds = std::strtod(env, &end);
  // The negated comparison also rejects NaN, and trailing text such as "5s" falls back to 10 s;
  // "2.5" gives 2500 ms.
  if (*end != '\0' || !(seconds >= 0) || seconds > 3600) return std::chrono::seconds(10);
  return std::chrono::milliseconds(static_cast<long>(seconds * 1000));
}

// The command line's Ui keeps the most serious failure shown, for the exit status.
class CliUi : public ConsoleUi, public FailureSink {
 public:
  using ConsoleUi::ConsoleUi;
};

}  // namespace

RegisterCommands::RegisterCommands(int order, Registrar registrar) {
  Registry().emplace_back(order, registrar);
}

int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
           std::istream& in, bool interactive) {
  CLI::App app{"SwissTeams: scoring of Swiss teams bridge events", "swissteams-cli"};
  app.require_subcommand(1);
  app.footer(kExitCodes);
  std::string data;
  bool yes = false, no = false;
  app.add_option("--data", data, "Data folder (created when missing)");
  auto* yes_flag = app.add_flag("--yes", yes, "Answer every question Yes / OK");
  app.add_flag("--no", no, "Answer every question No / Cancel")->excludes(yes_flag);

  Action chosen;
  // Sorting a copy leaves the static registry untouched, and stable_sort keeps registration order
  // among equal orders.
  auto registry = Registry();
  std::stable_sort(registry.begin(), registry.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (auto& [order, registrar] : registry) registrar(app, chosen);

  app.set_version_flag("--version", std::string("swissteams-cli ") + kVersionText);
  // Hidden: the build writes the manual page and the shell completion from the command tree.
  if (args.size() == 1 && args[0] == "--man-page") {
    out << ManPage(app, kVersionText);
    return kExitOk;
  }
  if (args.size() == 1 && args[0] == "--bash-completion") {
    out << BashCompletion(app);
    return kExitOk;
  }

  // CLI11's vector overload of parse consumes arguments from the back, so they are passed in
  // reverse.
  std::vector<std::string> reversed(args.rbegin(), args.rend());
  try {
    app.parse(reversed);
  } catch (const CLI::CallForHelp& e) {
    out << app.help();
    return kExitOk;
  } catch (const CLI::CallForAllHelp& e) {
    out << app.help("", CLI::AppFormatMode::All);
    return kExitOk;
  } catch (const CLI::ParseError& e) {
    // Subcommand help arrives as a parse error carrying the help text.
    std::ostringstream o, er;
    int code = app.exit(e, o, er);
    out << o.str();
    err << er.str();
    return code == 0 ? kExitOk : kExitUsage;
  }
  // Parsing can succeed without any registrar setting an action; that is treated as a usage error.
  if (!chosen) {
    err << app.help();
    return kExitUsage;
  }

  CliUi ui(err, in, interactive);
  ui.SetPreset(yes ? ConsoleUi::Preset::kYes : no ? ConsoleUi::Preset::kNo : ConsoleUi::Preset::kAsk);
  SettingsStore settings(SettingsStore::DefaultPath());
  SystemClock clock;
  Workspace ws(ui, settings, clock);
  CliContext ctx{ws, ui, out, err};
  try {
    StartupOptions options;
    options.data_folder = data;
    options.access = IsReadOnly(app) ? DataSetAccess::kReader : DataSetAccess::kWriter;
    options.program = "swissteams-cli";
    options.lock_wait = LockWait();
    // A busy data set was already noted on the Ui, so ExitStatus turns this into kExitBusy. The
    // Workspace's end at return is what ends a writer's hold.
    if (!CommonInitialise(ws, options)) return ExitStatus(ui, kExitRefused);
    InitialiseMPRanks(ws);
    return ExitStatus(ui, chosen(ctx));
  } catch (const UnansweredQuestion& q) {
    err << q.what() << '\n';
    return kExitUnanswered;
  } catch (...) {
    ReportCurrentError(ui, "RunCli", "swissteams-cli");
    return ExitStatus(ui, kExitInternal);
  }
}

}  // namespace swiss::cli
