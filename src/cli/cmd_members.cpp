// "members": the player database from the command line (add, list, delete, import, export),
// through the same screen model and operations as the player-database screen.
#include <filesystem>
#include <iostream>

#include "app/error.h"
#include "app/safe_text.h"
#include "app/text.h"
#include "cli/cli_app.h"
#include "members/member_exchange.h"
#include "members/members.h"
#include "members/members_screen.h"

namespace swiss::cli {
namespace {

struct AddOptions {
  std::string first, surname, nbo, tag, email;
  int email_results = 0;
  bool club_member = false;
};

// Follows the screen's own steps. NewPlayer puts a new player number in the PID row; if that row
// is empty, no player can be added and nothing is typed.
int Add(CliContext& ctx, const AddOptions& o) {
  MembersScreen screen(ctx.ws);
  screen.Form_Load();
  screen.cmdNewPlayer_Click();
  if (Trim(screen.msgPlayer[MembersScreen::kRowPID]).empty()) return kExitRefused;
  screen.msgPlayer_SetText(MembersScreen::kRowFirstName, o.first);
  screen.msgPlayer_SetText(MembersScreen::kRowSurname, o.surname);
  screen.msgPlayer_SetText(MembersScreen::kRowNumber, o.nbo);
  screen.msgPlayer_SetText(MembersScreen::kRowTag, o.tag);
  screen.msgPlayer_SetText(MembersScreen::kRowEmail, o.email);
  screen.msgPlayer_SetChoice(MembersScreen::kRowEmailResults, o.email_results);
  // Clicked only when --club-member is given; otherwise the tick stays as the new-player step left
  // it.
  if (o.club_member) screen.msgPlayer_Click(MembersScreen::kRowClubMember);
  // SavePlayer shows its own message when it refuses, so nothing is printed and the exit is
  // refused.
  if (!screen.SavePlayer(false)) return kExitRefused;
  // The number printed is read back after saving, so it is the one the saved record holds.
  ctx.out << Trim(screen.msgPlayer[MembersScreen::kRowPID]) << '\n';
  return kExitOk;
}

// The letter is upper-cased, so "s" and "S" list the same players. The PID and CM fields are
// printed as stored; the text fields go through ListingField.
int List(CliContext& ctx, const std::string& letter) {
  MembersScreen screen(ctx.ws);
  screen.DisplayPlayers(0, ToUpper(letter));
  for (const auto& item : screen.lvwPlayers) {
    ctx.out << item.pid << '|' << ListingField(item.first) << '|' << ListingField(item.surname)
            << '|' << ListingField(item.tag) << '|' << ListingField(item.number) << '|' << item.cm
            << '\n';
  }
  return kExitOk;
}

int Delete(CliContext& ctx, int pid) {
  // pid < 1 is checked first, so GetMember is never asked for zero or a negative number.
  if (pid < 1 || !GetMember(ctx.ws, pid).InUse()) {
    ctx.ws.ui.Message("Player " + std::to_string(pid) + " is not in the Player Database");
    return kExitRefused;
  }
  DeleteMember(ctx.ws, pid);
  return kExitOk;
}

// csv or xml: as given, else by the file's extension.
std::string FormatOf(const std::string& file, const std::string& format) {
  // An explicit --format wins. Otherwise the extension is compared in lower case: "list.XML" is
  // xml, while "list.txt" or a name with no extension is csv.
  if (!format.empty()) return format;
  return ToLower(std::filesystem::path(file).extension().string()) == ".xml" ? "xml" : "csv";
}

struct ExchangeOptions {
  std::string file, format;
  bool report_only = false;
};

// The whole file is read before import; a read error becomes a message and a refused exit.
// report_only is passed to either importer. When nothing was imported, no count line is printed.
int Import(CliContext& ctx, const ExchangeOptions& o) {
  std::string bytes;
  try {
    bytes = ReadWholeFile(o.file);
  } catch (const AppError& e) {
    ctx.ws.ui.Message(e.what());
    return kExitRefused;
  }
  MemberImportOptions options;
  options.report_only = o.report_only;
  MemberImportResult r = FormatOf(o.file, o.format) == "xml"
                             ? ImportMemberXml(ctx.ws, bytes, options)
                             : ImportCSV(ctx.ws, bytes, options);
  if (!r.imported) return kExitRefused;
  // Prints two lines: the counts, then the path of the import report.
  ctx.out << "ADDED " << r.added << " UPDATED " << r.updated << " SKIPPED " << r.skipped << '\n'
          << r.report_path << '\n';
  return kExitOk;
}

// Both writers sit inside the try, so a write failure in either becomes a message and a refused
// exit instead of an escaping exception.
int Export(CliContext& ctx, const ExchangeOptions& o) {
  try {
    const int count = FormatOf(o.file, o.format) == "xml"
                          ? ExportMembersXml(ctx.ws, o.file, StoredClubIdentity(ctx.ws))
                          : ExportMembersCsv(ctx.ws, o.file);
    ctx.out << "EXPORTED " << count << '\n';
    return kExitOk;
  } catch (const AppError& e) {
    ctx.ws.ui.Message(e.what());
    return kExitRefused;
  }
}

void Register(CLI::App& root, Action& chosen) {
  auto* members = root.add_subcommand("members", "The player database: add, list, delete");
  // Exactly one of add, list, delete, import or export must be given.
  members->require_subcommand(1);

  // Static so the action lambdas, which capture nothing, can read the parsed values; reset so each
  // registration starts from defaults.
  static AddOptions add;
  add = AddOptions{};
  auto* add_cmd = members->add_subcommand("add", "Add a player; prints the new player number");
  add_cmd->add_option("--first", add.first, "First name")->required();
  add_cmd->add_option("--surname", add.surname, "Surname")->required();
  add_cmd->add_option("--nbo", add.nbo, "National membership number");
  add_cmd->add_option("--tag", add.tag, "Short tag for quick entry");
  add_cmd->add_flag("--club-member", add.club_member, "The player is a club member");
  add_cmd->add_option("--email", add.email, "E-mail address");
  add_cmd->add_option("--email-results", add.email_results,
                      "Results by e-mail: 0 only if played (default), 1 never, 2 always")
      ->check(CLI::Range(0, 2));
  add_cmd->callback([&chosen] { chosen = [](CliContext& ctx) { return Add(ctx, add); }; });

  static std::string letter;
  letter.clear();
  auto* list_cmd =
      members->add_subcommand("list", "One line per player: PID|Forename|Surname|Tag|NBONo|CM");
  list_cmd->add_option("--letter", letter, "Only surnames beginning with this letter");
  list_cmd->callback([&chosen] { chosen = [](CliContext& ctx) { return List(ctx, letter); }; });

  static int pid = 0;
  pid = 0;
  auto* delete_cmd = members->add_subcommand("delete", "Delete a player by player number");
  delete_cmd->add_option("PID", pid, "Player number")->required();
  delete_cmd->callback([&chosen] { chosen = [](CliContext& ctx) { return Delete(ctx, pid); }; });

  // Import and export share one options object; only one subcommand runs per call.
  static ExchangeOptions exchange;
  exchange = ExchangeOptions{};
  auto* import_cmd = members->add_subcommand(
      "import",
      "Import a member list (CSV or member XML); prints ADDED n UPDATED n SKIPPED n "
      "and the report's path");
  import_cmd->add_option("FILE", exchange.file, "The file to read")->required();
  import_cmd->add_option("--format", exchange.format, "csv or xml (default: by extension)")
      ->check(CLI::IsMember({"csv", "xml"}));
  import_cmd->add_flag("--report-only", exchange.report_only,
                       "Change nothing; only write the report of what the import would do");
  import_cmd->callback(
      [&chosen] { chosen = [](CliContext& ctx) { return Import(ctx, exchange); }; });

  auto* export_cmd =
      members->add_subcommand("export", "Write the player database as CSV or member XML");
  export_cmd->add_option("FILE", exchange.file, "The file to write")->required();
  export_cmd->add_option("--format", exchange.format, "csv or xml (default: by extension)")
      ->check(CLI::IsMember({"csv", "xml"}));
  export_cmd->callback(
      [&chosen] { chosen = [](CliContext& ctx) { return Export(ctx, exchange); }; });
}

const RegisterCommands kRegister(60, Register);

}  // namespace
}  // namespace swiss::cli
