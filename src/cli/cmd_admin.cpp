// "backup", "restore BACKUP_DIR", "compress" and "settings list [--changed] | reset": the
// administration tasks on the command line. The command itself is the operator's go-ahead, so
// none asks the screen's confirmation; compress always backs up first.
#include <ostream>
#include <set>
#include <string>
#include <tuple>

#include "admin/admin_screen.h"
#include "admin/data_maintenance.h"
#include "admin/settings_catalogue.h"
#include "cli/cli_app.h"

namespace swiss::cli {
namespace {

// Prints the folder BackupData returns on a single line, so a script can capture it.
int Backup(CliContext& ctx) {
  ctx.out << BackupData(ctx.ws) << '\n';
  return kExitOk;
}

// Nothing is touched when the folder fails IsBackupFolder; the command returns kExitRefused after
// the message.
int Restore(CliContext& ctx, const std::string& folder) {
  if (!IsBackupFolder(folder)) {
    ctx.ws.ui.Message("Selected Backup Folder does not contain all the backup files?");
    return kExitRefused;
  }
  // RestoreData returns the folder where the replaced files were put, and that folder is named in
  // the message.
  const std::string old_set = RestoreData(ctx.ws, folder);
  ctx.ws.ui.Message("Backup Files now restored and old Event Files stored in " + old_set);
  return kExitOk;
}

int Compress(CliContext& ctx) {
  // The backup is taken before any renumbering, and its folder is passed on to CompressEventData.
  const std::string backup = BackupData(ctx.ws);
  const auto moves = CompressEventData(ctx.ws, backup);
  // No moves means there were no events to renumber; this is reported but still exits with
  // kExitOk.
  if (moves.empty()) {
    ctx.ws.ui.Message("Event Data Empty");
    return kExitOk;
  }
  for (const auto& [from, to] : moves) {
    // Events already in their place come back with from equal to to and are not printed.
    if (from != to) ctx.out << from << '|' << to << '\n';
  }
  ctx.ws.ui.Message("Compression complete. Backup in " + backup);
  return kExitOk;
}

// Every catalogue entry as APP|SECTION|KEY|VALUE|DEFAULT, then stored settings the catalogue does
// not know (with an empty default). --changed: only settings stored with a value other than the
// default.
int ListSettings(CliContext& ctx, bool changed_only) {
  const SettingsStore& s = ctx.ws.settings;
  // Collects the (app, section, key) of every catalogue entry, including those the --changed test
  // skips, so the second loop prints only settings the catalogue truly does not know.
  std::set<std::tuple<std::string, std::string, std::string>> known;
  auto print = [&](const std::string& app, const std::string& section, const std::string& key,
                   const std::string& value, const std::string& def) {
    ctx.out << app << '|' << section << '|' << key << '|' << value << '|' << def << '\n';
  };
  for (const SettingDef* d : SettingsCatalogue()) {
    const std::string app = s.AppOf(*d), def = s.DefaultOf(*d), value = s.Get(*d);
    known.emplace(app, d->section, d->key);
    // With --changed, an entry is printed only if it is stored and differs from its default; a
    // stored value equal to the default is left out.
    if (changed_only && (!s.Has(*d) || value == def)) continue;
    print(app, d->section, d->key, value, def);
  }
  for (const auto& [app, section, key, value] : s.All()) {
    // Unknown stored settings are printed whether or not --changed is given.
    if (!known.count({app, section, key})) print(app, section, key, value, "");
  }
  return kExitOk;
}

void Register(CLI::App& root, Action& chosen) {
  // Static because the parse callbacks and the chosen action read these after Register returns;
  // they are cleared on every call so a second run in the same process does not see the previous
  // values.
  static std::string folder;
  static bool changed = false;
  folder.clear();
  changed = false;

  root.add_subcommand("backup", "Back up the data files to a new dated folder; prints the folder")
      ->callback([&chosen] { chosen = Backup; });
  auto* restore = root.add_subcommand(
      "restore", "Restore the data files from a backup folder (the current ones are backed up)");
  restore->add_option("BACKUP_DIR", folder, "Backup folder")->required();
  // The inner lambda reads folder only when the action runs, after parsing has filled it.
  restore->callback([&chosen] { chosen = [](CliContext& ctx) { return Restore(ctx, folder); }; });
  root.add_subcommand("compress",
                      "Back up, then renumber the events in date order; prints OLD_SLOT|NEW_SLOT "
                      "for every event moved")
      ->callback([&chosen] { chosen = Compress; });

  auto* settings = root.add_subcommand("settings", "The program's settings");
  // Exactly one of list or reset must follow; "settings" on its own is a usage error.
  settings->require_subcommand(1);
  auto* list = settings->add_subcommand("list", "Print APP|SECTION|KEY|VALUE|DEFAULT per setting");
  list->add_flag("--changed", changed, "Only settings whose value is not the default");
  list->callback(
      [&chosen] { chosen = [](CliContext& ctx) { return ListSettings(ctx, changed); }; });
  settings->add_subcommand("reset", "Delete every setting, so each takes its default")
      ->callback([&chosen] {
        chosen = [](CliContext& ctx) {
          ResetAllSettings(ctx.ws);
          return kExitOk;
        };
      });
}

// Order 90 places these commands after families with lower numbers in --help.
const RegisterCommands kRegister(90, Register);

}  // namespace
}  // namespace swiss::cli
