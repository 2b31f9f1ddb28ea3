#include "cli/cli_app.h"

#include <algorithm>
#include <iostream>
#include <sstream>

#include "app/error.h"
#include "app/startup.h"
#include "masterpoints/mp_ranks.h"

namespace swiss::cli {
namespace {

std::vector<std::pair<int, Registrar>>& Registry() {
  static std::vector<std::pair<int, Registrar>> registry;
  return registry;
}

}  // namespace

RegisterCommands::RegisterCommands(int order, Registrar registrar) {
  Registry().emplace_back(order, registrar);
}

int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
           std::istream& in, bool interactive) {
  CLI::App app{"SwissTeams: scoring of Swiss teams bridge events", "swissteams-cli"};
  app.require_subcommand(1);
  std::string data;
  bool yes = false, no = false;
  app.add_option("--data", data, "Data folder (created when missing)");
  auto* yes_flag = app.add_flag("--yes", yes, "Answer every question Yes / OK");
  app.add_flag("--no", no, "Answer every question No / Cancel")->excludes(yes_flag);

  Action chosen;
  auto registry = Registry();
  std::stable_sort(registry.begin(), registry.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (auto& [order, registrar] : registry) registrar(app, chosen);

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
  if (!chosen) {
    err << app.help();
    return kExitUsage;
  }

  ConsoleUi ui(err, in, interactive);
  ui.SetPreset(yes ? ConsoleUi::Preset::kYes : no ? ConsoleUi::Preset::kNo : ConsoleUi::Preset::kAsk);
  SettingsStore settings(SettingsStore::DefaultPath());
  SystemClock clock;
  Workspace ws(ui, settings, clock);
  CliContext ctx{ws, ui, out, err};
  try {
    StartupOptions options;
    options.data_folder = data;
    if (!CommonInitialise(ws, options)) return kExitRefused;
    InitialiseMPRanks(ws);
    return chosen(ctx);
  } catch (const UnansweredQuestion& q) {
    err << q.what() << '\n';
    return kExitUnanswered;
  } catch (...) {
    ReportCurrentError(ui, "RunCli", "swissteams-cli");
    return kExitRefused;
  }
}

}  // namespace swiss::cli
